// MIDI nodes are not offered by this library; clients without MIDI only pass the type around.
#pragma once

class AAX_IMIDINode;

// Native-platform utilities: nothing is needed on this platform.
#pragma once

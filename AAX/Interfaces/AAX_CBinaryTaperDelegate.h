// Binary taper delegate: not offered by this library (parameters use the linear taper).
#pragma once

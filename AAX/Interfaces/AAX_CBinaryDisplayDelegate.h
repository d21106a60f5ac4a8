// Binary display delegate: not offered by this library (parameters use the number display).
#pragma once

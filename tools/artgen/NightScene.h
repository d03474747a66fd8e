#pragma once

#include "Canvas.h"

// The moonlit crate hills behind the board, 7.5 x 12 units: the first stage's backdrop; without
// its moon for the sides of wide windows.
Canvas DrawNightScene(bool withMoon = true);

#pragma once
#include "Canvas.h"

// The plain tile and the empty space it lies on, for the contrast check as well as the assets.
inline constexpr int kBaseTileLooks = 4;
Canvas DrawBaseTile(int variant);
Canvas DrawEmptySpace();

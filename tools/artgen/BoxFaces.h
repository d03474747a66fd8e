#pragma once

#include "BoxLayout.h"
#include "Canvas.h"

#include "game/common/BoxTiers.h"

// The whole, resting look of a box of one tier: planks, brushed steel, red lacquer or a cut gem,
// with a dark label panel where the game writes the value.
Canvas DrawBoxFace(const BoxLayout& box, BoxTierId tier);

#pragma once
#include "Canvas.h"
#include "game/common/TileTints.h"

// The plain tile and the empty space it lies on, for the contrast check as well as the assets.
inline constexpr int kBaseTileLooks = 4;
Canvas DrawBaseTile(int variant);
Canvas DrawEmptySpace();

// Part of a face, drawn untinted over a tile of that tint: the tint's own hue at a fixed share
// over the body, and a gloss. A dark tint multiplies the body's shading down to near black; with
// the glaze a body shows 0.35 hue + 0.65 tint, which keeps the values' hue and order and lifts
// the darkest into a coloured tile.
void DrawTileGlaze(Canvas& c, TileTints::Tint tint);

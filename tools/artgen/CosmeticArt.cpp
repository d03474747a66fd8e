#include <cmath>

#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "ShapeOps.h"
#include "Style.h"
#include "Units.h"
#include "game/common/AssetNames.h"
#include "game/common/CosmeticLayout.h"

// The cosmetics preview panel: a night-purple board with a recessed well behind each look's
// square of previews, so tiles, faces and spaces read against the same dark ground as in play.
using namespace palette;

namespace {

constexpr float Px(float units) { return units * kPixelsPerUnit; }

Canvas CosmeticShowPanel()
{
    using namespace CosmeticLayout;
    const int w = int(std::lround(Px(kPanelWidth))), h = int(std::lround(Px(kPanelHeight)));
    Canvas c(w, h);
    const float inset = 12.0f;
    const Shape body = RoundRectEdges(inset, inset, float(w) - inset, float(h) - inset, 40.0f);
    DrawPanel(c, body, {.top = kPanelTop,
                        .bottom = kPanel,
                        .rim = kGoldDeep,
                        .rimWidth = 6.0f,
                        .light = WithAlpha(kWhite, 0.18f),
                        .shade = WithAlpha(kInk, 0.4f),
                        .bevel = 9.0f,
                        .shadow = WithAlpha(kBlack, 0.55f),
                        .shadowOffset = {0.0f, 5.0f},
                        .shadowBlur = 9.0f});
    c.Fill(Subtract(Grow(body, -14.0f), Grow(body, -17.0f)), Solid(WithAlpha(kGold, 0.5f)));
    // Each well hugs its square of four previews with a little room round them.
    const float half = Px(kWellHalf);
    for (float row : {kTilesRow, kValuesRow, kSpacesRow}) {
        const float cx = float(w) * 0.5f, cy = float(h) * 0.5f - Px(row);
        const Shape well = RoundRectEdges(cx - half, cy - half, cx + half, cy + half, 22.0f);
        DrawRecess(c, well,
                   {.top = WithAlpha(kWell, 0.95f),
                    .bottom = WithAlpha(kWellLow, 0.95f),
                    .shadow = WithAlpha(kInk, 0.75f),
                    .depth = 9.0f,
                    .lip = WithAlpha(kRimLight, 0.55f),
                    .lipWidth = 2.0f});
    }
    // Small gold sparkles between the wells mark the panel as the cosmetics one.
    for (float row : {(kTilesRow + kValuesRow) * 0.5f, (kValuesRow + kSpacesRow) * 0.5f})
        c.Fill(Sparkle({float(w) * 0.5f, float(h) * 0.5f - Px(row)}, 12.0f, 2.8f), Solid(kGold));
    return c;
}

} // namespace

void DrawCosmeticArt(AssetWriter& out) { out.Sprite(AssetNames::Sprites::CosmeticShowPanel, CosmeticShowPanel()); }

#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Style.h"
#include "game/common/AssetNames.h"

// The name-entry screen: a raised panel, a recessed text field and a gold confirm button. All
// three are 9-sliced, so the scene sizes them freely.
using namespace palette;

namespace {

constexpr int kSide = 184;  // one world unit
constexpr int kCorner = 48;
constexpr SpriteMeta::Border kSlice{.left = kCorner, .bottom = kCorner, .right = kCorner, .top = kCorner};
constexpr float kInset = 12.0f;  // room for the drop shadow

Shape Body() { return RoundRectEdges(kInset, kInset, kSide - kInset, kSide - kInset, 30.0f); }

Canvas Panel()
{
    Canvas c(kSide, kSide);
    DrawPanel(c, Body(), {.top = kPanelTop,
                          .bottom = kPanel,
                          .rim = kRimLight,
                          .rimWidth = 5.0f,
                          .light = WithAlpha(kWhite, 0.18f),
                          .shade = WithAlpha(kInk, 0.35f),
                          .bevel = 8.0f,
                          .shadow = WithAlpha(kBlack, 0.5f),
                          .shadowOffset = {0.0f, 4.0f},
                          .shadowBlur = 8.0f});
    return c;
}

Canvas Field()
{
    Canvas c(kSide, kSide);
    DrawRecess(c, Body(), {.top = kWell, .bottom = kWellLow, .shadow = WithAlpha(kInk, 0.8f), .depth = 9.0f,
                           .lip = WithAlpha(kRimLight, 0.7f), .lipWidth = 3.0f});
    return c;
}

Canvas Button()
{
    Canvas c(kSide, kSide);
    DrawPanel(c, Body(), {.top = kGoldLight,
                          .bottom = kGoldDeep,
                          .rim = Hex(0x8A5A10),
                          .rimWidth = 4.0f,
                          .light = WithAlpha(kWhite, 0.5f),
                          .shade = WithAlpha(Hex(0x8A5A10), 0.4f),
                          .bevel = 7.0f,
                          .shadow = WithAlpha(kBlack, 0.45f),
                          .shadowOffset = {0.0f, 4.0f},
                          .shadowBlur = 8.0f});
    return c;
}

} // namespace

void DrawNameEntryArt(AssetWriter& out)
{
    out.Sprite(AssetNames::Sprites::NameEntryPanel, Panel(), {.border = kSlice});
    out.Sprite(AssetNames::Sprites::NameEntryField, Field(), {.border = kSlice});
    out.Sprite(AssetNames::Sprites::NameEntryButton, Button(), {.border = kSlice});
}

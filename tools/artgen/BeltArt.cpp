#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Style.h"
#include "Units.h"
#include "game/common/AssetNames.h"

using namespace palette;

namespace {

float L(float units) { return WorldFrame::L(units); }

// ---- Conveyor boxes: crates half a grid step wide, in the catalogue's look order. ----

constexpr int kCratePixels = 64;
constexpr float kCrateHalf = 28.0f;

struct CrateLook {
    Color top, bottom, plank, band;
    bool bands;
    enum class Emblem { None, Skull, Star } emblem;
    Color emblemColour;
};

const CrateLook kCrates[7] = {
    {Hex(0xF2D9A6), Hex(0xD9B57A), Hex(0xB88F55), {}, false, CrateLook::Emblem::None, {}},            // light
    {Hex(0xE0A95E), Hex(0xB97A38), Hex(0x8A5526), {}, false, CrateLook::Emblem::None, {}},            // medium
    {Hex(0xC98A4A), Hex(0x9A5E2C), Hex(0x6E3E1A), Hex(0xB9C2D6), true, CrateLook::Emblem::None, {}},  // heavy
    {Hex(0xE2645A), Hex(0xA83340), Hex(0x7A1F2C), kGold, true, CrateLook::Emblem::None, {}},          // heaviest
    {Hex(0x57507E), Hex(0x2F2A52), Hex(0x1E1A3A), Hex(0x8E80E0), true, CrateLook::Emblem::Skull, Hex(0xEDE8FF)},
    {Hex(0xE4E8F2), Hex(0xA9B1C6), Hex(0x7E869C), kWhite, true, CrateLook::Emblem::Star, kWhite},
    {kGoldLight, kGold, kGoldDeep, Hex(0xFFF6D8), true, CrateLook::Emblem::Star, Hex(0xFFF6D8)},
};

Shape SkullShape(Vec2 c)
{
    const Shape head = Union(Circle({c.x, c.y - 3.0f}, 11.0f), RoundRect({c.x, c.y + 7.0f}, {7.0f, 5.0f}, 2.0f));
    const Shape eyes = Union(Circle({c.x - 4.5f, c.y - 3.0f}, 3.4f), Circle({c.x + 4.5f, c.y - 3.0f}, 3.4f));
    return Subtract(Subtract(head, eyes), Polygon({{c.x, c.y + 1.0f}, {c.x - 2.0f, c.y + 5.0f}, {c.x + 2.0f, c.y + 5.0f}}));
}

Canvas Crate(const CrateLook& look)
{
    Canvas c(kCratePixels, kCratePixels);
    const Vec2 centre{32.0f, 32.0f};
    const Shape box = RoundRect(centre, {kCrateHalf, kCrateHalf}, 6.0f);
    c.Fill(Move(box, {0.0f, 3.0f}), Solid(WithAlpha(kInk, 0.55f)), 5.0f);
    c.Fill(box, Solid(look.plank));
    const Shape face = Grow(box, -2.5f);
    c.Fill(face, VerticalGradient(face, look.top, look.bottom));
    // Plank seams and a frame of battens.
    for (float y : {23.0f, 41.0f})
        c.Fill(Stroke({{8.0f, y}, {56.0f, y}}, 0.9f), Solid(WithAlpha(look.plank, 0.8f)));
    c.Fill(InnerBand(Grow(face, -1.0f), 5.0f), Solid(WithAlpha(look.plank, 0.55f)));
    c.InnerEdge(face, {0.0f, 3.0f}, 3.0f, WithAlpha(kWhite, 0.55f));
    if (look.bands) {
        for (float x : {17.0f, 47.0f}) {
            const Shape band = RoundRect({x, 32.0f}, {3.0f, kCrateHalf - 0.5f}, 1.5f);
            c.Fill(band, VerticalGradient(band, Mix(look.band, kWhite, 0.4f), Mix(look.band, kBlack, 0.25f)));
        }
    } else {
        c.Fill(Stroke({{12.0f, 50.0f}, {52.0f, 14.0f}}, 3.0f), Solid(WithAlpha(look.plank, 0.7f)));
    }
    if (look.emblem != CrateLook::Emblem::None) {
        const Shape emblem = look.emblem == CrateLook::Emblem::Star ? Star(centre, 15.0f, 6.5f) : SkullShape(centre);
        c.Fill(Move(Grow(emblem, 2.0f), {0.0f, 1.5f}), Solid(WithAlpha(kInk, 0.7f)), 2.0f);
        c.Fill(emblem, Solid(look.emblemColour));
    }
    return c;
}

// ---- The belt: slats that run left, one slat pitch (half a grid step) per pass. ----

constexpr int kBeltFrames = 8;
constexpr float kBeltLeft = -0.12f, kBeltRight = 4.02f; // belt-local units
constexpr float kBeltHeight = 0.46f;
constexpr float kSlatPitch = 64.0f;                     // pixels

Canvas BeltFrame(int frame)
{
    const int w = int(std::lround(L(kBeltRight - kBeltLeft)));
    const int h = int(std::lround(L(kBeltHeight)));
    Canvas c(w, h);
    const Shape belt = RoundRectEdges(2.0f, 4.0f, float(w) - 2.0f, float(h) - 4.0f, 18.0f);
    c.Fill(belt, VerticalGradient(belt, Hex(0x2C2660), Hex(0x1A163E)));
    const float shift = -kSlatPitch * float(frame) / float(kBeltFrames);
    for (float x = shift - kSlatPitch; x < float(w) + kSlatPitch; x += kSlatPitch) {
        const Shape slat = Subtract(RoundRectEdges(x + 6.0f, 10.0f, x + kSlatPitch - 6.0f, float(h) - 10.0f, 7.0f),
                                    Grow(Subtract(RoundRectEdges(-100.0f, -100.0f, float(w) + 100.0f, float(h) + 100.0f, 0.0f), belt), 6.0f));
        c.Fill(slat, VerticalGradient(slat, Hex(0x463D8C), Hex(0x2E2766)));
        c.InnerEdge(slat, {0.0f, 3.0f}, 3.0f, WithAlpha(kRimLight, 0.45f));
    }
    // Rollers at both ends, and a lit top lip so boxes read as sitting on the belt.
    for (float x : {24.0f, float(w) - 24.0f}) {
        const Shape roller = Circle({x, float(h) * 0.5f}, 16.0f);
        c.Fill(roller, VerticalGradient(roller, Hex(0x7565D0), Hex(0x2A2457)));
        c.Fill(Circle({x, float(h) * 0.5f}, 5.0f), Solid(Hex(0x15122F)));
    }
    c.InnerEdge(belt, {0.0f, 4.0f}, 4.0f, WithAlpha(kRimLight, 0.5f));
    c.InnerEdge(belt, {0.0f, -5.0f}, 6.0f, WithAlpha(kInk, 0.6f));
    return c;
}

// ---- Warning light: a coral beacon with an exclamation mark, one flash cycle. ----

constexpr int kWarningFrames = 8;
constexpr int kWarningPixels = 112;

Canvas WarningFrame(int frame)
{
    const float glow = 0.5f + 0.5f * std::cos(2.0f * kPi * float(frame) / float(kWarningFrames));
    Canvas c(kWarningPixels, kWarningPixels);
    const Vec2 centre{56.0f, 56.0f};
    c.Fill(Circle(centre, 55.0f), Radial(centre, 55.0f, WithAlpha(kCoral, 0.75f * glow), WithAlpha(kCoral, 0.0f)));
    const Shape lamp = Circle(centre, 36.0f);
    c.Fill(lamp, Solid(kCoralDeep));
    const Shape lens = Grow(lamp, -4.0f);
    c.Fill(lens, Radial({centre.x, centre.y - 10.0f}, 40.0f, Mix(kCoralDeep, Mix(kCoralLight, kWhite, 0.4f), glow), Mix(Hex(0x7A1F2C), kCoral, glow)));
    c.InnerEdge(lens, {0.0f, 5.0f}, 5.0f, WithAlpha(kWhite, 0.5f));
    const Shape mark = Union(Stroke({{56.0f, 36.0f}, {56.0f, 62.0f}}, 6.0f), Circle({56.0f, 76.0f}, 6.0f));
    c.Fill(Move(mark, {0.0f, 2.0f}), Solid(WithAlpha(kCoralDeep, 0.8f)), 2.0f);
    c.Fill(mark, Solid(kWhite));
    return c;
}

// ---- Rotation touch areas: the press glow over the board art's rotate buttons. ----

Canvas RotateArea(float halfWidthUnits)
{
    constexpr float kHalfHeight = 1.3913044f * 0.5f - 0.035f;
    const int w = int(std::lround(L(2.0f * halfWidthUnits))) + 16;
    const int h = int(std::lround(L(2.0f * kHalfHeight))) + 16;
    Canvas c(w, h);
    const Shape pad = RoundRectEdges(8.0f, 8.0f, float(w) - 8.0f, float(h) - 8.0f, L(0.16f));
    c.Fill(Grow(pad, 2.0f), Solid(WithAlpha(kRimLight, 0.35f)), 10.0f);
    c.Fill(pad, VerticalGradient(pad, WithAlpha(kWhite, 0.28f), WithAlpha(kRimLight, 0.12f)));
    c.Fill(InnerBand(pad, 4.0f), Solid(WithAlpha(kWhite, 0.55f)));
    return c;
}

} // namespace

void DrawBeltArt(AssetWriter& out)
{
    std::vector<Canvas> crates;
    for (const CrateLook& look : kCrates)
        crates.push_back(Crate(look));
    out.SpriteSet(AssetNames::SpriteSets::ConveyorBoxSprites, crates);

    std::vector<Canvas> belt;
    for (int i = 0; i < kBeltFrames; ++i)
        belt.push_back(BeltFrame(i));
    // Pivot on the belt's own origin, which sits just inside the left end.
    SpriteMeta beltMeta;
    beltMeta.pivotX = -kBeltLeft / (kBeltRight - kBeltLeft);
    beltMeta.pivotY = 0.0f;
    out.SpriteSet(AssetNames::SpriteSets::ConveyorBeltSprites, belt, beltMeta);

    std::vector<Canvas> warning;
    for (int i = 0; i < kWarningFrames; ++i)
        warning.push_back(WarningFrame(i));
    out.SpriteSet(AssetNames::SpriteSets::WarningSprites, warning);

    out.Sprite(AssetNames::Sprites::RotateAreaSingle, RotateArea(1.3913044f * 0.5f - 0.035f));
    out.Sprite(AssetNames::Sprites::RotateAreaDouble, RotateArea(0.325f));
}

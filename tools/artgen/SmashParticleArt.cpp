#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Style.h"
#include "game/common/AssetNames.h"

// Debris of the box smashes, one folder per tier, plus the triple merge's flash and the skull
// box's puff. Drawn in their own colours: the effects should tint them white.
using namespace palette;

namespace {

// A filled outline with a lit top edge and a shaded lower one.
Canvas Chip(int size, const std::vector<Vec2>& outline, Color top, Color bottom, Color edge)
{
    Canvas c(size, size);
    const Shape s = Polygon(outline);
    c.Fill(s, Solid(edge));
    const Shape face = Grow(s, -2.0f);
    c.Fill(face, VerticalGradient(face, top, bottom));
    c.InnerEdge(face, {0.0f, 3.0f}, 3.0f, WithAlpha(kWhite, 0.6f));
    return c;
}

Canvas WoodSplinter()
{
    Canvas c = Chip(64, {{4, 30}, {22, 24}, {44, 22}, {60, 26}, {46, 34}, {24, 40}}, Hex(0xF6C477), Hex(0xC98442),
                    Hex(0x6E3D17));
    c.Fill(Stroke({{14, 31}, {48, 27}}, 1.2f), Solid(WithAlpha(Hex(0x6E3D17), 0.4f)));
    return c;
}

Canvas WoodPlank()
{
    Canvas c = Chip(64, {{6, 20}, {50, 14}, {58, 22}, {52, 30}, {56, 40}, {10, 46}}, Hex(0xE9A95E), Hex(0xB46C30),
                    Hex(0x6E3D17));
    c.Fill(Circle({16, 33}, 3.5f), Solid(Hex(0x5B5B63)));
    return c;
}

Canvas Nail()
{
    Canvas c(48, 48);
    c.Fill(Stroke({{12, 12}, {36, 36}}, 2.6f), Linear({12, 12}, {36, 36}, Hex(0xE0E2EA), Hex(0x7A7C88)));
    c.Fill(Circle({12, 12}, 6.0f), Radial({10, 10}, 8.0f, Hex(0xF4F5F9), Hex(0x6A6C78)));
    return c;
}

Canvas SteelShard()
{
    Canvas c = Chip(64, {{8, 14}, {52, 8}, {56, 30}, {30, 56}, {12, 40}}, Hex(0xF2F5F8), Hex(0x95A2B1), Hex(0x4E5A68));
    c.Fill(Stroke({{14, 24}, {48, 16}}, 2.0f), Solid(WithAlpha(kWhite, 0.7f)));
    return c;
}

Canvas SteelRivet()
{
    Canvas c(40, 40);
    c.Fill(Circle({20, 20}, 16.0f), Solid(Hex(0x4E5A68)));
    c.Fill(Circle({20, 20}, 14.0f), Radial({15, 14}, 20.0f, Hex(0xFFFFFF), Hex(0x7D8997)));
    return c;
}

Canvas LacquerChip()
{
    Canvas c = Chip(64, {{10, 12}, {40, 8}, {58, 28}, {44, 52}, {14, 46}, {6, 28}}, Hex(0xFF5A6C), Hex(0xA10E27),
                    kGoldDeep);
    c.Fill(Stroke({{16, 20}, {36, 16}}, 3.0f), Solid(WithAlpha(kWhite, 0.6f)), 3.0f);
    return c;
}

Canvas GoldFleck()
{
    Canvas c(48, 48);
    const Shape s = Polygon({{24, 4}, {34, 20}, {44, 24}, {32, 30}, {24, 44}, {16, 30}, {4, 24}, {14, 20}});
    c.Fill(s, VerticalGradient(s, kGoldLight, kGoldDeep));
    c.Fill(Sparkle({24, 24}, 10.0f, 2.0f), Solid(kWhite));
    return c;
}

Canvas GemShard()
{
    Canvas c(64, 64);
    const Vec2 top{30, 4}, left{8, 26}, right{56, 22}, tip{34, 60}, mid{30, 28};
    const struct { std::vector<Vec2> tri; Color colour; } facets[] = {
        {{top, left, mid}, Hex(0xFFFFFF)}, {{top, mid, right}, Hex(0xBFEFFF)},
        {{left, tip, mid}, Hex(0x8FD3FF)}, {{mid, tip, right}, Hex(0x6FA8F0)}};
    c.Fill(Grow(Polygon({top, right, tip, left}), 1.5f), Solid(Hex(0xE8FBFF)));
    for (const auto& f : facets)
        c.Fill(Polygon(f.tri), Solid(f.colour));
    return c;
}

Canvas GemSparkle()
{
    Canvas c(64, 64);
    const Vec2 centre{32, 32};
    c.Fill(Circle(centre, 22.0f), Radial(centre, 22.0f, WithAlpha(Hex(0xBFF3FF), 0.8f), WithAlpha(Hex(0xBFF3FF), 0.0f)));
    c.Fill(Sparkle(centre, 30.0f, 4.0f), Solid(kWhite), 1.5f);
    c.Fill(Sparkle(centre, 14.0f, 3.0f), Solid(Hex(0xE8FBFF)));
    return c;
}

// Triple merge: a bright tile-shaped flash and small plus sparks.
Canvas MergeFlash()
{
    Canvas c(160, 160);
    const Shape tile = RoundRect({80, 80}, {58, 58}, 22.0f);
    c.Fill(InnerBand(Grow(tile, 10.0f), 22.0f), Solid(WithAlpha(kGold, 0.45f)), 14.0f);
    c.Fill(tile, Radial({80, 80}, 70.0f, WithAlpha(kGoldLight, 0.0f), WithAlpha(kGoldLight, 0.45f)));
    c.Fill(InnerBand(tile, 6.0f), Solid(kWhite), 2.0f);
    for (Vec2 p : {Vec2{22, 22}, Vec2{138, 22}, Vec2{22, 138}, Vec2{138, 138}})
        c.Fill(Sparkle(p, 18.0f, 3.0f), Solid(kWhite));
    return c;
}

Canvas MergePlus()
{
    Canvas c(48, 48);
    const Shape plus = Union(Stroke({{24, 8}, {24, 40}}, 5.0f), Stroke({{8, 24}, {40, 24}}, 5.0f));
    c.Fill(Grow(plus, 3.0f), Solid(WithAlpha(kGoldDeep, 0.8f)));
    c.Fill(plus, VerticalGradient(plus, kWhite, kGoldLight));
    return c;
}

// A little grey skull, for the puff round the belt's skull box.
Canvas Skull()
{
    Canvas c(64, 64);
    const Shape head = Union(Circle({32, 28}, 20.0f), RoundRect({32, 46}, {12, 9}, 4.0f));
    c.Fill(Grow(head, 2.5f), Solid(Hex(0x2A2457)));
    c.Fill(head, VerticalGradient(head, Hex(0xF4F2FA), Hex(0xBEB8D4)));
    for (float x : {24.0f, 40.0f})
        c.Fill(Circle({x, 30}, 6.0f), Solid(Hex(0x2A2457)));
    c.Fill(Polygon({{32, 36}, {29, 42}, {35, 42}}), Solid(Hex(0x2A2457)));
    for (float x : {27.0f, 32.0f, 37.0f})
        c.Fill(Stroke({{x, 47}, {x, 54}}, 1.3f), Solid(Hex(0x6A6490)));
    return c;
}

Canvas Bubble()
{
    Canvas c(48, 48);
    const Shape b = Circle({24, 24}, 20.0f);
    c.Fill(b, Solid(WithAlpha(kWhite, 0.18f)));
    c.Fill(InnerBand(b, 2.5f), Solid(WithAlpha(kWhite, 0.9f)));
    c.Fill(Circle({17, 17}, 5.0f), Solid(kWhite));
    return c;
}

} // namespace

void DrawSmashParticleArt(AssetWriter& out)
{
    out.Sprite(AssetNames::Sprites::WoodenSplinter, WoodSplinter());
    out.Sprite(AssetNames::Sprites::WoodenPlank, WoodPlank());
    out.Sprite(AssetNames::Sprites::WoodenNail, Nail());
    out.Sprite(AssetNames::Sprites::SteelShard, SteelShard());
    out.Sprite(AssetNames::Sprites::SteelRivet, SteelRivet());
    out.Sprite(AssetNames::Sprites::RedChip, LacquerChip());
    out.Sprite(AssetNames::Sprites::RedGoldFleck, GoldFleck());
    out.Sprite(AssetNames::Sprites::DiamondShard, GemShard());
    out.Sprite(AssetNames::Sprites::DiamondSparkle, GemSparkle());
    out.Sprite(AssetNames::Sprites::MergeFlash, MergeFlash());
    out.Sprite(AssetNames::Sprites::MergePlus, MergePlus());
    out.Sprite(AssetNames::Sprites::Skull, Skull());
    out.Sprite(AssetNames::Sprites::Bubble, Bubble());
}

#include "AssetWriter.h"
#include "Families.h"
#include "Palette.h"
#include "Parallel.h"
#include "Picture.h"
#include "ShapeOps.h"
#include "StrokeFont.h"
#include "Style.h"
#include "TitleLettering.h"
#include "Units.h"
#include "game/common/AssetNames.h"

#include <cmath>
#include <functional>
#include <string>

// The game-over screen (white panels the game tints, the title with its shine, the two big
// buttons), the continue offer shown over the board, and the test-mode stand-in for a video ad.
using namespace palette;

namespace {

constexpr float kDeg = kPi / 180.0f;
constexpr int Px(float units) { return int(units * kPixelsPerUnit + 0.5f); }

// Greys for art the game tints; the cap greys match the pause menu's buttons. They run from white
// to a deep grey, so a pure tint still shows the cap's curve and its gloss.
const Color kCapTop = Hex(0xF2F2F6);
const Color kCapLow = Hex(0x8A8A98);
const Color kCapTopDown = Hex(0xCACAD2);
const Color kCapLowDown = Hex(0x70707E);
const Color kIconInk = Hex(0x2E2E36);
// Captions on the white panels: the night sky's ink, so the text belongs to the game.
const Color kTextTop = Hex(0x3A3180);
const Color kTextLow = kSkyTop;

// ---- Game-over panel ----------------------------------------------------------------------

constexpr int kTabSide = Px(1.0f);
constexpr SpriteMeta::Border kTabSlice{.left = 40, .bottom = 40, .right = 40, .top = 40};

// A card in the night sky's colours: a purple rim, a lavender-white face that deepens towards the
// foot and a lit inner line. Corners, rim and lines live inside the 40 px border; the face's
// gradient runs on through the stretched middle, so any size reads the same.
Canvas Tab()
{
    Canvas c(kTabSide, kTabSide);
    const Shape body = RoundRectEdges(1.0f, 1.0f, kTabSide - 1.0f, kTabSide - 1.0f, 30.0f);
    c.Fill(body, VerticalGradient(body, Hex(0x5A4FB4), Hex(0x2E2672)));
    const Shape face = Grow(body, -6.0f);
    c.Fill(face, VerticalGradient(face, kWhite, Hex(0xE4DEFF)));
    c.InnerEdge(face, {0.0f, 6.0f}, 6.0f, WithAlpha(Hex(0xB8ACF2), 0.55f));
    c.InnerEdge(face, {0.0f, -8.0f}, 12.0f, WithAlpha(Hex(0xB4A8EE), 0.7f));
    c.Fill(InnerBand(Grow(face, -7.0f), 2.0f), Solid(WithAlpha(Hex(0xC9BEFA), 0.8f)));
    return c;
}

// ---- Title --------------------------------------------------------------------------------

constexpr WorldFrame kTitleFrame{1.9f, 0.5f};
constexpr int kShineFrames = 8;

std::vector<Canvas> TitleFrames()
{
    const int w = kTitleFrame.PixelWidth();
    const int h = kTitleFrame.PixelHeight();
    const float height = 84.0f;
    const Vec2 centre{float(w) * 0.5f, float(h) * 0.5f + 8.0f};
    const Rect area{0.0f, 0.0f, float(w), float(h)};
    const Shape letters = Baked(ArchedTitle("CRATELUNE", centre, height, height * 0.115f, 0.28f, 14.0f), area);
    const Shape gold = Grow(letters, 7.0f);
    const Shape edge = Grow(letters, 10.0f);

    Canvas base(w, h);
    base.Fill(Move(edge, {0.0f, 7.0f}), Solid(WithAlpha(kPanel, 0.35f)), 10.0f);
    base.Fill(edge, Solid(kPanel));
    base.Fill(gold, VerticalGradient(gold, kGoldLight, kGoldDeep));
    base.InnerEdge(gold, {0.0f, -2.0f}, 3.0f, WithAlpha(Hex(0x8A5A10), 0.7f));
    base.Fill(letters, VerticalGradient(letters, Hex(0x4B3F9A), kSkyTop));
    base.InnerEdge(letters, {0.0f, 5.0f}, 5.0f, WithAlpha(kRimLight, 0.8f));
    base.InnerEdge(letters, {0.0f, -4.0f}, 5.0f, WithAlpha(kInk, 0.5f));

    // The shine: a slanted band crossing left to right, brightest along its middle line.
    const float slope = std::tan(24.0f * kDeg);
    const float left = gold.bounds.x0 + 40.0f, right = gold.bounds.x1 + 10.0f;
    std::vector<Canvas> frames;
    for (int i = 0; i < kShineFrames; ++i) {
        Canvas c = base;
        if (i > 0) {
            const float x = Lerp(left, right, float(i - 1) / float(kShineFrames - 2));
            const float halfBand = 30.0f;
            auto across = [=](Vec2 p) { return p.x - x + (p.y - centre.y) * slope; };
            const Shape band = Polygon({{x - halfBand + centre.y * slope, 0.0f},
                                        {x + halfBand + centre.y * slope, 0.0f},
                                        {x + halfBand - (float(h) - centre.y) * slope, float(h)},
                                        {x - halfBand - (float(h) - centre.y) * slope, float(h)}});
            c.Fill(Within(gold, band), [=](Vec2 p) {
                const float d = std::abs(across(p));
                const float glow = 1.0f - SmoothStep(0.0f, halfBand, d);
                const float core = 1.0f - SmoothStep(4.0f, 9.0f, std::abs(across(p) + 14.0f));
                return WithAlpha(kWhite, std::min(1.0f, 0.6f * glow + 0.4f * core));
            });
        }
        // A glint where the shine leaves the word.
        if (i >= kShineFrames - 2) {
            const float k = i == kShineFrames - 2 ? 0.7f : 1.0f;
            const Vec2 at{gold.bounds.x1 - 14.0f, gold.bounds.y0 + 26.0f};
            c.Fill(Circle(at, 26.0f * k), Radial(at, 26.0f * k, WithAlpha(kGoldLight, 0.7f), WithAlpha(kGoldLight, 0.0f)));
            c.Fill(Sparkle(at, 22.0f * k, 4.0f * k), Solid(kWhite));
        }
        frames.push_back(std::move(c));
    }
    return frames;
}

// ---- "YOUR SCORE" -------------------------------------------------------------------------

Canvas YourScore()
{
    Canvas c(Px(2.6f), Px(0.42f));
    const Vec2 centre{float(c.Width()) * 0.5f, float(c.Height()) * 0.5f - 1.0f};
    const float height = 44.0f;
    constexpr float kGap = 0.26f;
    const Shape text = CompactTextShape("YOUR SCORE", centre, height, height * 0.115f, kGap);
    c.Fill(Move(text, {0.0f, 3.0f}), Solid(WithAlpha(kPanel, 0.2f)), 4.0f);
    c.Fill(text, VerticalGradient(text, kTextTop, kTextLow));
    const float reach = CompactTextWidth("YOUR SCORE", height, kGap) * 0.5f + 26.0f;
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 at{centre.x + side * reach, centre.y};
        c.Fill(Move(Sparkle(at, 13.0f, 3.0f), {0.0f, 2.0f}), Solid(WithAlpha(kGoldDeep, 0.5f)), 2.0f);
        c.Fill(Sparkle(at, 13.0f, 3.0f), Solid(kGold));
    }
    return c;
}

// ---- Game-over buttons --------------------------------------------------------------------

constexpr int kWideWidth = Px(3.4f);
constexpr int kWideHeight = Px(1.25f);
constexpr float kWideSink = 7.0f;
// The cap's centre line and the icon's place on it, before any press.
constexpr float kWideMidY = 108.0f;
constexpr float kIconX = 116.0f;
constexpr float kCaptionX = 374.0f;

// A clockwise arrow around a circle: play the same game again.
Shape ReplayIcon(Vec2 centre, float r)
{
    const float a0 = 140.0f * kDeg, a1 = -150.0f * kDeg;
    const Shape ring = Stroke(ArcPoints(centre, {r, r}, a0, a1, 36), r * 0.26f);
    const Vec2 end{centre.x + std::cos(a1) * r, centre.y - std::sin(a1) * r};
    const Vec2 dir{std::sin(a1), std::cos(a1)}; // clockwise tangent on screen
    const Vec2 side{-dir.y, dir.x};
    const float head = r * 0.62f;
    const Shape arrow = Grow(Polygon({end + dir * (head * 0.95f), end + side * head - dir * (head * 0.15f),
                                      end - side * head - dir * (head * 0.15f)}),
                             2.0f);
    return Union(ring, arrow);
}

// A house with a chimney: back to the main menu.
Shape HouseIcon(Vec2 centre, float size)
{
    const float s = size * 0.5f;
    const Shape roof = Grow(Polygon({{centre.x - s, centre.y - s * 0.02f}, {centre.x, centre.y - s * 0.95f},
                                     {centre.x + s, centre.y - s * 0.02f}}),
                            2.0f);
    const Shape chimney = RoundRectEdges(centre.x + s * 0.42f, centre.y - s * 0.86f, centre.x + s * 0.66f,
                                         centre.y - s * 0.3f, 3.0f);
    const Shape body = RoundRectEdges(centre.x - s * 0.7f, centre.y - s * 0.1f, centre.x + s * 0.7f, centre.y + s, 6.0f);
    const Shape door = RoundRectEdges(centre.x - s * 0.2f, centre.y + s * 0.38f, centre.x + s * 0.2f,
                                      centre.y + s + 4.0f, 5.0f);
    return Subtract(Union(Union(roof, chimney), body), door);
}

// The game tints these (play again yellow, menu red), so the art is greys with dark ink.
Canvas WideButton(bool pressed, const Shape& icon, const Shape& caption)
{
    Canvas c(kWideWidth, kWideHeight);
    const float sink = pressed ? kWideSink : 0.0f;
    const float x0 = 16.0f, x1 = float(kWideWidth) - 16.0f;
    const Shape base = RoundRectEdges(x0, 22.0f, x1, float(kWideHeight) - 12.0f, 54.0f);
    c.Fill(Move(base, {0.0f, 6.0f}), Solid(WithAlpha(kBlack, 0.42f)), 14.0f);
    c.Fill(base, VerticalGradient(base, Hex(0x5C5C68), Hex(0x34343E)));
    const Shape cap = Move(RoundRectEdges(x0, 12.0f, x1, 204.0f, 52.0f), {0.0f, sink});
    c.Fill(cap, Solid(Hex(0x3C3C48)));
    const Shape capFace = Grow(cap, -4.0f);
    c.Fill(capFace, VerticalGradient(capFace, pressed ? kCapTopDown : kCapTop, pressed ? kCapLowDown : kCapLow));
    c.InnerEdge(capFace, {0.0f, 8.0f}, 9.0f, WithAlpha(kWhite, pressed ? 0.6f : 0.95f));
    c.InnerEdge(capFace, {0.0f, -9.0f}, 12.0f, WithAlpha(Hex(0x4A4A58), 0.6f));
    // A soft sheen over the top half, as on glossy store buttons.
    const float sheenLow = kWideMidY + sink - 8.0f;
    const Shape sheen = Within(Grow(cap, -10.0f), RoundRectEdges(x0, 0.0f, x1, sheenLow, 0.0f));
    c.Fill(sheen, Linear({0.0f, cap.bounds.y0}, {0.0f, sheenLow}, WithAlpha(kWhite, pressed ? 0.2f : 0.45f),
                         WithAlpha(kWhite, 0.0f)));

    for (const Shape& part : {icon, caption}) {
        const Shape placed = Move(part, {0.0f, sink});
        c.Fill(Move(placed, {0.0f, 4.0f}), Solid(WithAlpha(kWhite, 0.85f)), 2.0f);
        c.Fill(placed, Solid(kIconInk));
        c.InnerEdge(placed, {0.0f, -3.0f}, 3.0f, WithAlpha(kBlack, 0.35f));
    }
    return c;
}

std::vector<Canvas> WideButtonFrames(const Shape& icon, const char* words)
{
    const float height = 46.0f;
    const Rect area{0.0f, 0.0f, float(kWideWidth), float(kWideHeight)};
    const Shape caption = Baked(CompactTextShape(words, {kCaptionX, kWideMidY}, height, height * 0.115f, 0.32f), area);
    return {WideButton(false, icon, caption), WideButton(true, icon, caption)};
}

// ---- Continue offer -----------------------------------------------------------------------

constexpr int kSquare = Px(1.4f);
constexpr float kSquareSink = 8.0f;
constexpr float kSquareMidY = kSquare * 0.5f - 7.0f;

// The pause menu's square button, scaled up; `cap` colours the cap, `ink` the icon.
struct SquareLook {
    Color capTop, capLow, capTopDown, capLowDown;
    Color light, shade;
    Color ink, inkShadow;
};

Canvas SquareButton(bool pressed, const Shape& icon, const SquareLook& look)
{
    Canvas c(kSquare, kSquare);
    const float side = float(kSquare);
    const float sink = pressed ? kSquareSink : 0.0f;
    const Shape base = RoundRectEdges(15.0f, 22.0f, side - 15.0f, side - 12.0f, 46.0f);
    c.Fill(Move(base, {0.0f, 6.0f}), Solid(WithAlpha(kBlack, 0.45f)), 14.0f);
    c.Fill(base, VerticalGradient(base, Hex(0x7A7A84), Hex(0x55555F)));
    const Shape cap = Move(RoundRectEdges(15.0f, 12.0f, side - 15.0f, side - 26.0f, 44.0f), {0.0f, sink});
    c.Fill(cap, VerticalGradient(cap, pressed ? look.capTopDown : look.capTop, pressed ? look.capLowDown : look.capLow));
    c.InnerEdge(cap, {0.0f, 8.0f}, 9.0f, WithAlpha(look.light, pressed ? 0.55f : 0.9f));
    c.InnerEdge(cap, {0.0f, -7.0f}, 9.0f, look.shade);
    const float sheenLow = kSquareMidY + sink - 14.0f;
    const Shape sheen = Within(Grow(cap, -10.0f), RoundRectEdges(0.0f, 0.0f, side, sheenLow, 0.0f));
    c.Fill(sheen, Linear({0.0f, cap.bounds.y0}, {0.0f, sheenLow}, WithAlpha(kWhite, pressed ? 0.15f : 0.35f),
                         WithAlpha(kWhite, 0.0f)));
    const Shape placed = Move(icon, {0.0f, sink});
    c.Fill(Move(placed, {0.0f, 5.0f}), Solid(look.inkShadow), 3.0f);
    c.Fill(placed, Solid(look.ink));
    return c;
}

// A play triangle in a ring: watch a video to carry on.
Shape PlayVideoIcon(Vec2 centre, float r)
{
    const Shape ring = InnerBand(Circle(centre, r), r * 0.16f);
    const float t = r * 0.5f;
    const Shape triangle = Grow(Polygon({{centre.x - t * 0.62f, centre.y - t}, {centre.x + t * 1.05f, centre.y},
                                         {centre.x - t * 0.62f, centre.y + t}}),
                                4.0f);
    return Union(ring, triangle);
}

Shape CrossIcon(Vec2 centre, float r)
{
    const float k = r * 0.72f;
    return Union(Stroke({{centre.x - k, centre.y - k}, {centre.x + k, centre.y + k}}, r * 0.2f),
                 Stroke({{centre.x + k, centre.y - k}, {centre.x - k, centre.y + k}}, r * 0.2f));
}

std::vector<Canvas> SquareFrames(const Shape& icon, const SquareLook& look)
{
    return {SquareButton(false, icon, look), SquareButton(true, icon, look)};
}

const SquareLook kContinueLook{.capTop = Mix(kMint, kMintLight, 0.35f),
                               .capLow = kMintDeep,
                               .capTopDown = kMint,
                               .capLowDown = Hex(0x1C8A5A),
                               .light = WithAlpha(kWhite, 1.0f),
                               .shade = WithAlpha(Hex(0x0E5A3A), 0.55f),
                               .ink = kWhite,
                               .inkShadow = WithAlpha(Hex(0x0E5A3A), 0.6f)};
const SquareLook kGiveUpLook{.capTop = kCapTop,
                             .capLow = kCapLow,
                             .capTopDown = kCapTopDown,
                             .capLowDown = kCapLowDown,
                             .light = kWhite,
                             .shade = WithAlpha(Hex(0x5A5A66), 0.45f),
                             .ink = kIconInk,
                             .inkShadow = WithAlpha(kWhite, 0.85f)};

// Like the pause menu's panel (the game halves it with a grey tint): a framed night sky, kept
// quiet in the middle where the buttons sit.
Canvas ContinuePanel()
{
    const float w = float(Px(4.6f)), h = float(Px(3.6f));
    Canvas c{int(w), int(h)};
    const Shape frame = RoundRectEdges(16.0f, 16.0f, w - 16.0f, h - 22.0f, 50.0f);
    DrawPanel(c, frame,
              {.top = Hex(0xA898FF), .bottom = Hex(0x7464D8), .rim = Hex(0xD0C8FF), .rimWidth = 6.0f,
               .light = WithAlpha(kWhite, 0.9f), .shade = WithAlpha(kSkyTop, 0.4f), .bevel = 8.0f,
               .shadow = WithAlpha(kBlack, 0.5f), .shadowOffset = {0.0f, 8.0f}, .shadowBlur = 16.0f});
    const Shape well = RoundRectEdges(50.0f, 50.0f, w - 50.0f, h - 58.0f, 32.0f);
    DrawRecess(c, well,
               {.top = Hex(0x3A2F9A), .bottom = Hex(0x6A58D0), .shadow = WithAlpha(kInk, 0.6f), .depth = 10.0f,
                .lip = WithAlpha(kWhite, 0.7f), .lipWidth = 3.0f});
    // A low glow along the horizon.
    const Shape hill = Ellipse({w * 0.5f, h - 30.0f}, {w * 0.62f, 190.0f});
    c.Fill(Within(hill, Grow(well, -3.0f)), [f = hill.dist](Vec2 p) {
        return WithAlpha(Hex(0xC8B8FF), 0.4f * SmoothStep(0.0f, 140.0f, -f(p)));
    });
    const Vec2 stars[] = {{120, 100}, {300, 88}, {560, 110}, {92, 300}, {760, 300},
                          {150, 520}, {700, 540}, {430, 560}, {640, 80}, {230, 420}};
    float r = 14.0f;
    for (Vec2 s : stars) {
        c.Fill(Sparkle(s, r, r * 0.3f), Solid(WithAlpha(kWhite, 0.85f)));
        r = r > 8.0f ? r - 2.0f : 14.0f;
    }
    const Vec2 dots[] = {{200, 180}, {480, 160}, {690, 190}, {130, 420}, {760, 440}, {360, 500}, {560, 480}};
    for (Vec2 d : dots)
        c.Fill(Circle(d, 3.0f), Solid(WithAlpha(kWhite, 0.6f)), 2.0f);
    const Shape moon = Subtract(Circle({744, 128}, 36.0f), Circle({760, 116}, 32.0f));
    c.Fill(Circle({744, 128}, 60.0f), Radial({744, 128}, 60.0f, WithAlpha(kMoon, 0.25f), WithAlpha(kMoon, 0.0f)));
    c.Fill(moon, Solid(WithAlpha(kWhite, 0.95f)));
    return c;
}

// A film-strip tag: the continue costs one video ad.
Canvas AdBadge()
{
    Canvas c(Px(0.6f), Px(0.36f));
    const float w = float(c.Width()), h = float(c.Height());
    const Shape strip = RoundRectEdges(4.0f, 3.0f, w - 4.0f, h - 6.0f, 9.0f);
    c.Fill(Move(strip, {0.0f, 3.0f}), Solid(WithAlpha(kBlack, 0.45f)), 5.0f);
    c.Fill(strip, VerticalGradient(strip, Hex(0x2E2864), Hex(0x15122F)));
    c.InnerEdge(strip, {0.0f, 2.0f}, 2.0f, WithAlpha(kRimLight, 0.8f));
    // Sprocket holes along both edges.
    constexpr int kHoles = 8;
    constexpr float kPitch = 11.5f, kHole = 6.0f;
    const float first = (w - (kPitch * float(kHoles - 1) + kHole)) * 0.5f;
    for (int i = 0; i < kHoles; ++i) {
        const float x = first + kPitch * float(i);
        c.Fill(RoundRectEdges(x, 7.0f, x + kHole, 12.0f, 1.5f), Solid(WithAlpha(kMoon, 0.8f)));
        c.Fill(RoundRectEdges(x, h - 15.0f, x + kHole, h - 10.0f, 1.5f), Solid(WithAlpha(kMoon, 0.8f)));
    }
    const Vec2 mid{w * 0.5f, (3.0f + h - 6.0f) * 0.5f};
    const Shape letters = CompactTextShape("AD", mid, 20.0f, 3.0f, 0.42f);
    c.Fill(Grow(letters, 2.0f), Solid(Hex(0x8A5A10)));
    c.Fill(letters, VerticalGradient(letters, kGoldLight, kGold));
    return c;
}

// ---- Test advertisement -------------------------------------------------------------------

constexpr float kAdPpu = 46.0f;

// Diagonal hazard stripes, anti-aliased along their edges.
Paint HazardStripes(float period, Color a, Color b)
{
    return [=](Vec2 p) {
        const float f = (p.x + p.y) / period - std::floor((p.x + p.y) / period);
        const float edge = std::min({f, std::abs(f - 0.5f), 1.0f - f}) * period * 0.7071f;
        const float k = Clamp01(edge + 0.5f);
        return Mix(b, a, f < 0.5f ? 0.5f + 0.5f * k : 0.5f - 0.5f * k);
    };
}

Canvas AdBackdrop()
{
    const int w = int(std::lround(5.625f * kAdPpu)), h = int(std::lround(10.0f * kAdPpu));
    Canvas c(w, h);
    const float fw = float(w), fh = float(h);
    const Shape all = RoundRectEdges(0.0f, 0.0f, fw, fh, 0.0f);
    c.Fill(all, HazardStripes(26.0f, Hex(0xB89A48), Hex(0x2A2A30)));
    constexpr float kBand = 18.0f;
    const Shape centre = RoundRectEdges(kBand, kBand, fw - kBand, fh - kBand, 6.0f);
    c.Fill(Grow(centre, 3.0f), Solid(Hex(0x18181E)));
    // Dithered: the game shows this at four times its size, where plain 8-bit steps would band.
    const Paint dark = Radial({fw * 0.5f, fh * 0.45f}, fh * 0.6f, Hex(0x2A2936), Hex(0x121117));
    c.Fill(centre, [dark](Vec2 p) {
        const uint32_t k = (uint32_t(p.x) * 73856093u) ^ (uint32_t(p.y) * 19349663u);
        const float n = (float((k * 2654435761u) >> 24) / 255.0f - 0.5f) / 255.0f;
        Color c = dark(p);
        c.r += n, c.g += n, c.b += n;
        return c;
    });
    c.InnerEdge(centre, {0.0f, 8.0f}, 12.0f, WithAlpha(kBlack, 0.6f));
    c.InnerEdge(centre, {0.0f, -2.0f}, 2.0f, WithAlpha(Hex(0x8A8A96), 0.5f));
    const Vec2 mid{fw * 0.5f, fh * 0.5f};
    const Shape word = CompactTextShape("TEST", {0.0f, 0.0f}, 76.0f, 9.0f, 0.24f);
    const Shape mark = Placed(word, {.from = {0.0f, 0.0f}, .to = mid, .angle = 60.0f * kDeg, .scale = 1.0f});
    c.Fill(Within(mark, centre), Solid(WithAlpha(kWhite, 0.08f)), 1.5f);
    return c;
}

constexpr int kPillWidth = Px(1.8f);
constexpr int kPillHeight = Px(0.7f);
constexpr float kPillRadius = 48.0f;
// Keeps the rounded ends and the shadow in the fixed borders.
constexpr SpriteMeta::Border kPillSlice{.left = 58, .bottom = 68, .right = 58, .top = 56};

Canvas AdButton()
{
    Canvas c(kPillWidth, kPillHeight);
    const Shape pill = RoundRectEdges(8.0f, 6.0f, float(kPillWidth) - 8.0f, 110.0f, kPillRadius);
    c.Fill(Move(pill, {0.0f, 6.0f}), Solid(WithAlpha(kBlack, 0.45f)), 10.0f);
    c.Fill(pill, Solid(Hex(0x9A9AA6)));
    const Shape face = Grow(pill, -3.0f);
    c.Fill(face, VerticalGradient(face, kWhite, Hex(0xCDCDD6)));
    c.InnerEdge(face, {0.0f, 6.0f}, 7.0f, WithAlpha(kWhite, 0.9f));
    c.InnerEdge(face, {0.0f, -6.0f}, 8.0f, WithAlpha(Hex(0x6E6E7A), 0.4f));
    return c;
}

} // namespace

void DrawGameOverArt(AssetWriter& out)
{
    const std::vector<std::function<void()>> jobs = {
        [&] {
            out.Sprite(AssetNames::Sprites::GameOverTab, Tab(), {.pivotX = 0.0f, .pivotY = 1.0f, .border = kTabSlice});
        },
        [&] { out.SpriteSet(AssetNames::SpriteSets::GameOverTitleSprites, TitleFrames()); },
        [&] { out.Sprite(AssetNames::Sprites::YourScore, YourScore()); },
        [&] {
            out.SpriteSet(AssetNames::SpriteSets::GameOverPlayAgainSprites,
                          WideButtonFrames(ReplayIcon({kIconX, kWideMidY}, 40.0f), "PLAY AGAIN"));
        },
        [&] {
            out.SpriteSet(AssetNames::SpriteSets::GameOverMenuSprites,
                          WideButtonFrames(HouseIcon({kIconX, kWideMidY + 2.0f}, 100.0f), "MENU"));
        },
        [&] { out.Sprite(AssetNames::Sprites::ContinueMenuPanel, ContinuePanel()); },
        [&] {
            out.SpriteSet(AssetNames::SpriteSets::ContinueButtonSprites,
                          SquareFrames(PlayVideoIcon({kSquare * 0.5f, kSquareMidY}, 66.0f), kContinueLook));
        },
        [&] {
            out.SpriteSet(AssetNames::SpriteSets::GiveUpButtonSprites,
                          SquareFrames(CrossIcon({kSquare * 0.5f, kSquareMidY}, 62.0f), kGiveUpLook));
        },
        [&] { out.Sprite(AssetNames::Sprites::ContinueAdBadge, AdBadge()); },
        [&] {
            out.Sprite(AssetNames::Sprites::TestAdBackdrop, AdBackdrop(),
                       {.ppu = kAdPpu, .pivotX = 0.5f, .pivotY = 0.5f, .border = std::nullopt});
        },
        [&] { out.Sprite(AssetNames::Sprites::TestAdButton, AdButton(), {.border = kPillSlice}); },
    };
    ParallelFor(int(jobs.size()), [&](int i) { jobs[size_t(i)](); });
}

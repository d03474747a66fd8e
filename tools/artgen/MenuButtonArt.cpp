/*
 * Builds the main menu's button images, the padlock frames and the hiscore plaque out of vector
 * shapes filled on canvases. FrameFor fixes where a button's face lies, an icon function returns a
 * shape or coloured Ink layers placed against that face, and Pair has CapButton draw them once
 * raised and once pressed. WordFrames does the same with a caption fitted to the face. The looks,
 * the cap functions and BackArrow sit outside the unnamed namespaces so that other art, such as
 * the leaderboard's, can call on them. DrawMenuButtonArt gathers everything as independent jobs,
 * each writing its own assets.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "AssetWriter.h"
#include "Families.h"
#include "MenuCaps.h"
#include "Palette.h"
#include "Parallel.h"
#include "Picture.h"
#include "ShapeOps.h"
#include "StrokeFont.h"
#include "Style.h"
#include "Units.h"
#include "game/common/AssetNames.h"
#include "game/common/MenuButtonSizes.h"

// The main menu's buttons, the cosmetics switches, the padlock of a locked button and the hiscore
// label's plaque. Unlike the in-game menus these are drawn in their own colours: the menu shows
// them untinted.
using namespace palette;

namespace {

// Turns degrees into the radians that std::cos, std::sin and the arc helpers below work in.
constexpr float kDeg = kPi / 180.0f;
constexpr int Px(float units) { return int(units * kPixelsPerUnit + 0.5f); }

// Sizes in world units, shared with the game's templates.
constexpr int kPlayWidth = Px(MenuButtonSizes::kPlayWidth);
constexpr int kPlayHeight = Px(MenuButtonSizes::kPlayHeight);
constexpr int kRound = Px(MenuButtonSizes::kRound);
constexpr int kModeWidth = Px(MenuButtonSizes::kModeWidth);
constexpr int kModeHeight = Px(MenuButtonSizes::kModeHeight);
constexpr int kSmall = Px(MenuButtonSizes::kSmall);
constexpr int kLeaderboard = Px(MenuButtonSizes::kLeaderboard);
// The one size here written as a literal rather than taken from MenuButtonSizes, so a change in
// that header does not reach the padlock.
constexpr int kLockSide = Px(0.7f);
constexpr int kHiscoreWidth = Px(MenuButtonSizes::kHiscoreWidth);
constexpr int kHiscoreHeight = Px(MenuButtonSizes::kHiscoreHeight);

} // namespace

// ---- The raised cap every button shares ---------------------------------------------------

const CapLook kNight{.top = Hex(0x5C52B8),
                     .low = kPanel,
                     .side = Hex(0x1E1948),
                     .sideLow = kInk,
                     .light = kRimLight,
                     .shade = WithAlpha(kInk, 0.55f),
                     .ink = kMoon,
                     .inkShadow = WithAlpha(kInk, 0.65f)};
// A const at namespace scope is private to its source file unless an earlier declaration says
// extern, so a look that other art uses needs such a declaration in a header included above.
const CapLook kMintLook{.top = Mix(kMint, kMintLight, 0.35f),
                        .low = kMintDeep,
                        .side = Hex(0x1C8A5A),
                        .sideLow = Hex(0x0E5A3A),
                        .light = kWhite,
                        .shade = WithAlpha(Hex(0x0E5A3A), 0.55f),
                        .ink = kWhite,
                        .inkShadow = WithAlpha(Hex(0x0E5A3A), 0.6f)};
// The mint, coral, sky and violet looks put white ink over a dark shadow. This one pairs kSkyTop
// ink with a kGoldLight shadow, so an icon or caption drawn with look.ink stands out by being
// darker than the cap.
const CapLook kGoldLook{.top = Mix(kGold, kGoldLight, 0.45f),
                        .low = kGoldDeep,
                        .side = Hex(0xA06A10),
                        .sideLow = Hex(0x6E4606),
                        .light = kWhite,
                        .shade = WithAlpha(Hex(0x7A4E08), 0.5f),
                        .ink = kSkyTop,
                        .inkShadow = WithAlpha(kGoldLight, 0.8f)};
const CapLook kCoralLook{.top = Mix(kCoral, kCoralLight, 0.3f),
                         .low = kCoralDeep,
                         .side = Hex(0x9A2636),
                         .sideLow = Hex(0x64141F),
                         .light = kWhite,
                         .shade = WithAlpha(Hex(0x64141F), 0.5f),
                         .ink = kWhite,
                         .inkShadow = WithAlpha(Hex(0x64141F), 0.6f)};
const CapLook kSkyLook{.top = Hex(0x8AD6FF),
                       .low = Hex(0x2E7FD0),
                       .side = Hex(0x22609E),
                       .sideLow = Hex(0x143C6A),
                       .light = kWhite,
                       .shade = WithAlpha(Hex(0x143C6A), 0.5f),
                       .ink = kWhite,
                       .inkShadow = WithAlpha(Hex(0x143C6A), 0.6f)};
const CapLook kVioletLook{.top = Hex(0xC2AEFF),
                          .low = Hex(0x6A4FD0),
                          .side = Hex(0x4A36A0),
                          .sideLow = Hex(0x2A1E66),
                          .light = kWhite,
                          .shade = WithAlpha(Hex(0x2A1E66), 0.5f),
                          .ink = kWhite,
                          .inkShadow = WithAlpha(Hex(0x2A1E66), 0.6f)};

// Lays out the raised face in pixels; the cap's side shows for `thick` pixels below it. Margins
// scale with the shorter side, so wide and round buttons of one height match. For 200 by 200: m is
// 12, thick 15, y0 7 and y1 200 - 12 - 15 = 173, the radius is half of min(176, 166), which is 83,
// and the side ends at 188, leaving 12 pixels for the shadow. Whoever places an icon must ask for
// the same w and h that the button is drawn with.
CapFrame FrameFor(int w, int h)
{
    const float s = float(std::min(w, h));
    const float m = std::round(s * 0.06f);
    const float thick = std::round(s * 0.075f);
    const float y0 = std::round(m * 0.6f), y1 = float(h) - m - thick;
    const float radius = 0.5f * std::min(float(w) - 2.0f * m, y1 - y0);
    return {m, y0, float(w) - m, y1, thick, radius};
}

// Paints from back to front: shadow, side, face, edge light and shade, gloss, ink shadows, ink.
// The icon is given in canvas coordinates for the raised face, and the pressed offset is added
// here, so callers never shift it themselves.
Canvas CapButton(int w, int h, bool pressed, const CapLook& look, const std::vector<Ink>& icon)
{
    Canvas c(w, h);
    const CapFrame f = FrameFor(w, h);
    const float s = float(std::min(w, h));
    // A pressed face drops by about two thirds of the side's height, never all of it, so a strip
    // of side stays visible: with thick 15 it sinks 10 and 5 remain.
    const float sink = pressed ? std::round(f.thick * 0.65f) : 0.0f;
    // The side is the face's own outline moved down by thick. It ignores sink, so the button's
    // foot and shadow stay put while only the face moves between the two frames.
    const Shape side = RoundRectEdges(f.x0, f.y0 + f.thick, f.x1, f.y1 + f.thick, f.radius);
    c.Fill(Move(side, {0.0f, s * 0.035f}), Solid(WithAlpha(kBlack, 0.45f)), s * 0.07f);
    c.Fill(side, VerticalGradient(side, look.side, look.sideLow));
    const Shape cap = Move(RoundRectEdges(f.x0, f.y0, f.x1, f.y1, f.radius), {0.0f, sink});
    // Pressing also darkens the face, by mixing each gradient end towards the next darker colour
    // of the look.
    const Color top = pressed ? Mix(look.top, look.low, 0.3f) : look.top;
    const Color low = pressed ? Mix(look.low, look.sideLow, 0.25f) : look.low;
    c.Fill(cap, VerticalGradient(cap, top, low));
    // The two edges use opposite vertical offsets, so light and shade fall on opposite rims of the
    // face. The light is weaker when pressed.
    c.InnerEdge(cap, {0.0f, s * 0.04f}, s * 0.045f, WithAlpha(look.light, pressed ? 0.5f : 0.9f));
    c.InnerEdge(cap, {0.0f, -s * 0.035f}, s * 0.045f, look.shade);
    // Gloss over the top half, as on store-bought buttons.
    const float sheenLow = f.Mid().y + sink - s * 0.04f;
    // The gloss is the face shrunk by 0.05 s, cut off at sheenLow by a plain rectangle as wide as
    // the canvas. Its gradient reaches zero alpha exactly at that cut, so no hard line shows
    // across the face.
    const Shape sheen = Within(Grow(cap, -s * 0.05f), RoundRectEdges(0.0f, 0.0f, float(w), sheenLow, 0.0f));
    c.Fill(sheen, Linear({0.0f, cap.bounds.y0}, {0.0f, sheenLow}, WithAlpha(kWhite, pressed ? 0.14f : 0.32f),
                         WithAlpha(kWhite, 0.0f)));
    // All shadows go down before any ink. In a single loop the shadow of a later part would darken
    // the parts already painted beneath it, such as the dots on the palette.
    for (const Ink& part : icon) c.Fill(Move(part.shape, {0.0f, sink + s * 0.025f}), Solid(look.inkShadow), s * 0.02f);
    for (const Ink& part : icon) c.Fill(Move(part.shape, {0.0f, sink}), Solid(part.colour));
    return c;
}

// The order is fixed: index 0 is raised and index 1 is pressed. DrawMenuButtonArt relies on it
// when it writes the eye button's two frames as separate sprites.
std::vector<Canvas> Pair(int w, int h, const CapLook& look, const std::vector<Ink>& icon)
{
    return {CapButton(w, h, false, look, icon), CapButton(w, h, true, look, icon)};
}

// Draws the word once, centred on the face in the look's ink colour, and shares that caption
// between both frames.
std::vector<Canvas> WordFrames(int w, int h, const char* word, const CapLook& look)
{
    const CapFrame f = FrameFor(w, h);
    const Rect area{0.0f, 0.0f, float(w), float(h)};
    // As big as fits between the rounded ends.
    const float room = (f.x1 - f.x0) - f.radius * 1.1f;
    // The width is measured at height 1 and taken to grow in step with the height, so the division
    // gives the tallest letters that fit. With 300 pixels of room, a word 8 wide at height 1 gets
    // 37.5, while a word 5 wide would get 60 and is held at 44. The 0.22 must match the one given
    // to CompactTextShape, or the measured width would belong to different text.
    const float height = std::min(44.0f, room / CompactTextWidth(word, 1.0f, 0.22f));
    const Shape caption = Baked(CompactTextShape(word, f.Mid(), height, height * 0.12f, 0.22f), area);
    return Pair(w, h, look, {{caption, look.ink}});
}

namespace {

// ---- Icons (centre and half-size in pixels) -----------------------------------------------

Shape PlayTriangle(Vec2 c, float s)
{
    // The points span -0.62 s to 0.9 s and the growth adds another 0.1 s all round, so the tip
    // ends near c.x + s.
    return Grow(
        Polygon({{c.x - s * 0.62f, c.y - s * 0.85f}, {c.x + s * 0.9f, c.y}, {c.x - s * 0.62f, c.y + s * 0.85f}}),
        s * 0.1f);
}

// Two beamed quavers.
Shape MusicNote(Vec2 c, float s)
{
    // The right head sits 0.14 s higher than the left, the same rise as between topLeft and
    // topRight below. Both stems therefore come out 1.07 s long and the beam runs parallel to the
    // heads. Change one of these pairs and the other has to follow.
    const Vec2 left{c.x - s * 0.42f, c.y + s * 0.5f}, right{c.x + s * 0.48f, c.y + s * 0.36f};
    const Vec2 radii{s * 0.27f, s * 0.2f};
    const float tilt = 22.0f * kDeg;
    // The ellipse is built at the origin and turned before being moved to its place, so it tilts
    // about its own centre.
    auto head = [&](Vec2 at) { return Placed(Ellipse({0.0f, 0.0f}, radii), {.from = {}, .to = at, .angle = tilt}); };
    const float stem = s * 0.085f;
    // The stems stand at 0.85 of the head's radius rather than at its full width, so they start
    // inside the tilted heads and leave no gap.
    const float leftX = left.x + radii.x * 0.85f, rightX = right.x + radii.x * 0.85f;
    const float topLeft = c.y - s * 0.62f, topRight = c.y - s * 0.76f;
    const Shape stems = Union(Stroke({{leftX, left.y - s * 0.05f}, {leftX, topLeft}}, stem),
                              Stroke({{rightX, right.y - s * 0.05f}, {rightX, topRight}}, stem));
    const Shape beam = Grow(Polygon({{leftX, topLeft - s * 0.02f},
                                     {rightX, topRight - s * 0.02f},
                                     {rightX, topRight + s * 0.26f},
                                     {leftX, topLeft + s * 0.26f}}),
                            s * 0.05f);
    return Union(Union(head(left), head(right)), Union(stems, beam));
}

// The box ends at -0.22 s and the cone begins at -0.3 s, so the two overlap and join without a
// seam. Shared by the sound-on icon and the muted one.
Shape SpeakerBody(Vec2 c, float s)
{
    const Shape box = RoundRectEdges(c.x - s * 0.62f, c.y - s * 0.28f, c.x - s * 0.22f, c.y + s * 0.28f, s * 0.08f);
    const Shape cone = Grow(Polygon({{c.x - s * 0.3f, c.y - s * 0.26f},
                                     {c.x + s * 0.12f, c.y - s * 0.66f},
                                     {c.x + s * 0.12f, c.y + s * 0.66f},
                                     {c.x - s * 0.3f, c.y + s * 0.26f}}),
                            s * 0.07f);
    return Union(box, cone);
}

// Angles are in radians, with zero to the right and positive angles going up the screen, so 0 to
// 180 degrees arches over the top.
Shape Arc(Vec2 c, float r, float a0, float a1, float halfWidth)
{
    return Stroke(ArcPoints(c, {r, r}, a0, a1, 20), halfWidth);
}

Shape SpeakerOn(Vec2 c, float s)
{
    // The waves are centred near the cone's mouth, while the body moves 0.12 s left to balance
    // them: the outer wave reaches 0.1 + 0.7 + 0.085 = 0.885 s to the right of c.
    const Vec2 mouth{c.x + s * 0.1f, c.y};
    return Union(SpeakerBody({c.x - s * 0.12f, c.y}, s),
                 Union(Arc(mouth, s * 0.38f, -45.0f * kDeg, 45.0f * kDeg, s * 0.085f),
                       Arc(mouth, s * 0.7f, -48.0f * kDeg, 48.0f * kDeg, s * 0.085f)));
}

// Here r is the reach along each axis, not the length of an arm, so the cross fills a square of
// side 2 r plus the stroke's width.
Shape Cross(Vec2 c, float r, float halfWidth)
{
    return Union(Stroke({{c.x - r, c.y - r}, {c.x + r, c.y + r}}, halfWidth),
                 Stroke({{c.x + r, c.y - r}, {c.x - r, c.y + r}}, halfWidth));
}

// An arc with a head at its end; angles anticlockwise on screen, the head points the way it runs.
Shape CurvedArrow(Vec2 c, float r, float a0, float a1, float halfWidth)
{
    const Shape ring = Arc(c, r, a0, a1, halfWidth);
    // The sine is subtracted because image y grows downwards while the angles run anticlockwise on
    // screen.
    const Vec2 end{c.x + std::cos(a1) * r, c.y - std::sin(a1) * r};
    const float way = a1 > a0 ? 1.0f : -1.0f;
    // The tangent of the arc at its end, turned round when the angles decrease. For an arc from 10
    // to 180 degrees, way is 1 and dir is (0, 1), straight down the screen; from 170 to 0 degrees,
    // way is -1 and dir is again (0, 1).
    const Vec2 dir{-std::sin(a1) * way, -std::cos(a1) * way};
    const Vec2 across{-dir.y, dir.x};
    const float head = halfWidth * 2.6f;
    // The back corners lie 0.2 head behind the arc's end, so the head overlaps the stroke instead
    // of just touching it.
    const Shape tip = Grow(Polygon({end + dir * (head * 1.05f), end + across * head - dir * (head * 0.2f),
                                    end - across * head - dir * (head * 0.2f)}),
                           halfWidth * 0.25f);
    return Union(ring, tip);
}

// One turning way: a single clockwise arrow.
Shape RotateOne(Vec2 c, float s) { return CurvedArrow(c, s * 0.58f, 150.0f * kDeg, -150.0f * kDeg, s * 0.13f); }

// Both turning ways, as the two areas under each slot: anticlockwise on the left, clockwise on
// the right, each arching over the top and ending pointing down.
Shape RotateBoth(Vec2 c, float s)
{
    // Each arc covers only the upper half of its circle, so the centres sit 0.18 s below c to
    // bring the drawing back to the middle. DrawMenuButtonArt uses this icon for the rotation-off
    // sprites and RotateOne for rotation-on.
    const float r = s * 0.36f, w = s * 0.11f;
    return Union(CurvedArrow({c.x - s * 0.43f, c.y + s * 0.18f}, r, 10.0f * kDeg, 180.0f * kDeg, w),
                 CurvedArrow({c.x + s * 0.43f, c.y + s * 0.18f}, r, 170.0f * kDeg, 0.0f, w));
}

Shape InfoLetter(Vec2 c, float s)
{
    const Shape dot = Circle({c.x, c.y - s * 0.55f}, s * 0.17f);
    const Shape stem = RoundRectEdges(c.x - s * 0.15f, c.y - s * 0.22f, c.x + s * 0.15f, c.y + s * 0.6f, s * 0.07f);
    // The flag and the foot are serifs that overlap the stem, so the four pieces read as one
    // letter with only the dot apart, 0.16 s above the stem.
    const Shape flag = RoundRectEdges(c.x - s * 0.34f, c.y - s * 0.22f, c.x, c.y - s * 0.06f, s * 0.06f);
    const Shape foot = RoundRectEdges(c.x - s * 0.34f, c.y + s * 0.46f, c.x + s * 0.34f, c.y + s * 0.66f, s * 0.07f);
    return Union(Union(dot, stem), Union(flag, foot));
}

std::vector<Ink> StarIcon(Vec2 c, float s)
{
    const Shape star = Grow(Star({c.x, c.y + s * 0.05f}, s * 0.78f, s * 0.34f), s * 0.06f);
    // CapButton paints the layers in list order: the grown star in a darker gold comes first and
    // shows as an outline 0.08 s wide, then the star itself, then a small highlight up and to the
    // left.
    return {{Grow(star, s * 0.08f), kGoldDeep},
            {star, kGold},
            {Grow(Star({c.x - s * 0.12f, c.y - s * 0.12f}, s * 0.26f, s * 0.11f), s * 0.02f),
             WithAlpha(kGoldLight, 0.9f)}};
}

std::vector<Ink> PaletteIcon(Vec2 c, float s)
{
    // The thumb hole and the bite at the lower right are cut out, not painted, so the cap's own
    // colour shows through them and the icon works on any look.
    const Shape board =
        Subtract(Subtract(Ellipse(c, {s * 0.82f, s * 0.66f}), Circle({c.x + s * 0.3f, c.y + s * 0.3f}, s * 0.15f)),
                 Circle({c.x + s * 0.72f, c.y + s * 0.62f}, s * 0.3f));
    std::vector<Ink> parts{{board, kMoon}};
    // Offsets from the centre in units of s. They pair by index with colours below, and the loop's
    // 4 must match both arrays.
    const Vec2 dots[] = {{-0.42f, 0.08f}, {-0.22f, -0.34f}, {0.18f, -0.38f}, {0.5f, -0.08f}};
    const Color colours[] = {kCoral, kGold, kMint, Hex(0x5AB4FF)};
    for (int i = 0; i < 4; ++i)
        parts.push_back({Circle({c.x + dots[i].x * s, c.y + dots[i].y * s}, s * 0.15f), colours[i]});
    return parts;
}

std::vector<Ink> TrophyIcon(Vec2 c, float s)
{
    const float rim = c.y - s * 0.66f;
    const Shape bowlTop = RoundRectEdges(c.x - s * 0.52f, rim, c.x + s * 0.52f, c.y - s * 0.1f, s * 0.06f);
    // Keeps only the lower half of the circle by cutting away everything above its centre line.
    // Its radius equals bowlTop's half width, 0.52 s, so the sides run on without a step, and
    // bowlTop reaches 0.02 s past the cut to close the joint.
    const Shape bowlLow = Subtract(Circle({c.x, c.y - s * 0.12f}, s * 0.52f),
                                   RoundRectEdges(c.x - s, c.y - s * 1.5f, c.x + s, c.y - s * 0.12f, 0.0f));
    // The rings are centred on the bowl's sides, so the union swallows their inner halves and
    // leaves a handle sticking out on each side.
    const Shape handles = Union(InnerBand(Circle({c.x - s * 0.52f, c.y - s * 0.34f}, s * 0.26f), s * 0.1f),
                                InnerBand(Circle({c.x + s * 0.52f, c.y - s * 0.34f}, s * 0.26f), s * 0.1f));
    const Shape stem = RoundRectEdges(c.x - s * 0.1f, c.y + s * 0.3f, c.x + s * 0.1f, c.y + s * 0.56f, 2.0f);
    const Shape base = RoundRectEdges(c.x - s * 0.44f, c.y + s * 0.52f, c.x + s * 0.44f, c.y + s * 0.78f, s * 0.07f);
    // Everything is joined before growing, so the outline follows the whole cup and no dark lines
    // appear where the pieces meet.
    const Shape cup = Union(Union(Union(bowlTop, bowlLow), handles), Union(stem, base));
    const Shape shine = Grow(Star({c.x, c.y - s * 0.3f}, s * 0.26f, s * 0.11f), s * 0.02f);
    return {{Grow(cup, s * 0.06f), kGoldDeep}, {cup, kGold}, {shine, kGoldLight}};
}

// An open door with the way out.
Shape ExitDoor(Vec2 c, float s)
{
    const Shape frame = InnerBand(
        RoundRectEdges(c.x - s * 0.7f, c.y - s * 0.72f, c.x + s * 0.1f, c.y + s * 0.72f, s * 0.08f), s * 0.12f);
    // The door's free edge is as tall as its hinge edge, 1.2 s, but sits 0.18 s lower. That slant
    // makes the leaf seem to swing out of the frame, and its foot drops past the frame's lower
    // edge.
    const Shape leaf = Grow(Polygon({{c.x - s * 0.58f, c.y - s * 0.6f},
                                     {c.x - s * 0.18f, c.y - s * 0.42f},
                                     {c.x - s * 0.18f, c.y + s * 0.78f},
                                     {c.x - s * 0.58f, c.y + s * 0.6f}}),
                            s * 0.03f);
    // The shaft runs 0.1 s into the arrowhead, which starts at 0.52 s, so its end is hidden inside
    // the head.
    const Shape shaft = Stroke({{c.x - s * 0.02f, c.y}, {c.x + s * 0.62f, c.y}}, s * 0.1f);
    const Shape head =
        Grow(Polygon({{c.x + s * 0.92f, c.y}, {c.x + s * 0.52f, c.y - s * 0.32f}, {c.x + s * 0.52f, c.y + s * 0.32f}}),
             s * 0.04f);
    return Union(Union(frame, leaf), Union(shaft, head));
}

} // namespace

// Points left. The unnamed namespace is closed around it because the leaderboard's back button
// draws it too; inside, it could not be linked from there.
Shape BackArrow(Vec2 c, float s)
{
    const Shape shaft = Stroke({{c.x - s * 0.3f, c.y}, {c.x + s * 0.62f, c.y}}, s * 0.13f);
    const Shape head =
        Grow(Polygon({{c.x - s * 0.72f, c.y}, {c.x - s * 0.16f, c.y - s * 0.52f}, {c.x - s * 0.16f, c.y + s * 0.52f}}),
             s * 0.06f);
    return Union(shaft, head);
}

namespace {

// The watch button's eye, lids meeting at the corners.
std::vector<Ink> EyeIcon(Vec2 c, float s)
{
    const float a = s * 0.85f, b = s * 0.5f;
    // The radius of a circle through both corners of the eye and the top of a lid, for half width
    // a and half height b. With s = 100: a is 85, b is 50, r is (7225 + 2500) / 100 = 97.25 and d
    // is 47.25. The two circles are moved d down and d up, and their overlap is the almond,
    // exactly 2 a wide and 2 b high.
    const float r = (a * a + b * b) / (2.0f * b), d = r - b;
    const Shape almond = Within(Circle({c.x, c.y + d}, r), Circle({c.x, c.y - d}, r));
    const Shape iris = Within(Circle(c, s * 0.36f), almond);
    const Shape pupil = Circle(c, s * 0.16f);
    const Shape glint = Circle({c.x + s * 0.12f, c.y - s * 0.12f}, s * 0.08f);
    // Listed from back to front; the glint has to come last, as it lies partly on the pupil and
    // partly on the iris.
    return {{Grow(almond, s * 0.1f), Hex(0x2A1E66)},
            {almond, kWhite},
            {iris, Hex(0x3A2F9A)},
            {pupil, kInk},
            {glint, kWhite}};
}

// A mortarboard with its gold tassel: learning the game.
std::vector<Ink> PracticeIcon(Vec2 c, float s)
{
    const Shape board = Grow(Polygon({{c.x, c.y - s * 0.66f},
                                      {c.x + s * 0.9f, c.y - s * 0.3f},
                                      {c.x, c.y + s * 0.06f},
                                      {c.x - s * 0.9f, c.y - s * 0.3f}}),
                             s * 0.04f);
    // The crown's top edge lies behind the board, which is painted after it, so the cap looks worn
    // from below. The tassel comes last because it starts at the board's centre and hangs over its
    // edge.
    const Shape crown = RoundRectEdges(c.x - s * 0.5f, c.y - s * 0.2f, c.x + s * 0.5f, c.y + s * 0.46f, s * 0.22f);
    const Shape tassel = Stroke(
        {{c.x, c.y - s * 0.3f}, {c.x + s * 0.66f, c.y - s * 0.12f}, {c.x + s * 0.66f, c.y + s * 0.36f}}, s * 0.05f);
    const Shape knot =
        Union(Circle({c.x + s * 0.66f, c.y + s * 0.42f}, s * 0.1f), Circle({c.x, c.y - s * 0.3f}, s * 0.08f));
    return {{crown, Hex(0xD8ECFF)}, {board, kWhite}, {Union(tassel, knot), kGold}};
}

// A pointing finger over a tile it is about to press: how to play.
std::vector<Ink> HowToPlayIcon(Vec2 c, float s)
{
    const Shape tile = RoundRectEdges(c.x - s * 0.86f, c.y - s * 0.86f, c.x - s * 0.02f, c.y - s * 0.02f, s * 0.14f);
    const Shape finger = RoundRectEdges(c.x - s * 0.16f, c.y - s * 0.36f, c.x + s * 0.14f, c.y + s * 0.5f, s * 0.15f);
    const Shape fist = RoundRect({c.x + s * 0.3f, c.y + s * 0.56f}, {s * 0.38f, s * 0.3f}, s * 0.2f);
    const Shape hand = Union(finger, fist);
    // The dark grown hand goes between the tile and the white hand, so the fingertip keeps a clear
    // outline where it covers the gold.
    return {{tile, kGold}, {Grow(hand, s * 0.1f), Hex(0x2A1E66)}, {hand, kWhite}};
}

// The switched-off look: the icon dimmed, struck through in red, the stroke cut out of the icon.
std::vector<Ink> Struck(const Shape& icon, Vec2 c, float s)
{
    // The cut is 0.1 s wider on each side than the red stroke, so a band of bare cap separates the
    // stroke from the dimmed icon. Only the icon is half transparent; the stroke keeps its full
    // colour.
    const Shape slash = Stroke({{c.x - s * 0.72f, c.y - s * 0.72f}, {c.x + s * 0.72f, c.y + s * 0.72f}}, s * 0.11f);
    return {{Subtract(icon, Grow(slash, s * 0.1f)), WithAlpha(kMoon, 0.5f)}, {slash, kCoral}};
}

// ---- Cosmetic switches: each shows the look that is on now --------------------------------

// Four tiles in a square, apart as in the plain look.
std::vector<Ink> PlainTilesIcon(Vec2 c, float s)
{
    std::vector<Ink> parts;
    for (float dy : {-1.0f, 1.0f})
        for (float dx : {-1.0f, 1.0f}) {
            // Tile centres are 0.4 s out and their half side is 0.33 s, which leaves a gap of 0.14
            // s between neighbours.
            const Vec2 at{c.x + dx * s * 0.4f, c.y + dy * s * 0.4f};
            parts.push_back({RoundRectEdges(at.x - s * 0.33f, at.y - s * 0.33f, at.x + s * 0.33f, at.y + s * 0.33f,
                                            s * 0.08f),
                             kGold});
        }
    return parts;
}

// The same four run together into one blob, the seams just showing.
std::vector<Ink> JoinedTilesIcon(Vec2 c, float s)
{
    const Shape blob = RoundRectEdges(c.x - s * 0.75f, c.y - s * 0.75f, c.x + s * 0.75f, c.y + s * 0.75f, s * 0.4f);
    // The seams stop at 0.5 s while the blob reaches 0.75 s, so cutting them out leaves its rim
    // whole and the tiles stay one piece.
    const Shape seams = Union(Stroke({{c.x, c.y - s * 0.5f}, {c.x, c.y + s * 0.5f}}, s * 0.03f),
                              Stroke({{c.x - s * 0.5f, c.y}, {c.x + s * 0.5f, c.y}}, s * 0.03f));
    return {{Subtract(blob, seams), kGold}};
}

// A value face as the plain tiles carry it: a square plate with its number.
std::vector<Ink> PlainValueIcon(Vec2 c, float s)
{
    const Shape plate = RoundRectEdges(c.x - s * 0.7f, c.y - s * 0.7f, c.x + s * 0.7f, c.y + s * 0.7f, s * 0.14f);
    const Shape digit = TextShape("2", c, s * 0.95f, s * 0.1f);
    // The digit is a hole in the plate through which the cap shows, so it takes its colour from
    // the look and darkens with it when pressed.
    return {{Subtract(plate, Grow(digit, s * 0.02f)), kMoon}};
}

// The round, soft face of the alternative look.
std::vector<Ink> BlobValueIcon(Vec2 c, float s)
{
    const Shape blob = Circle(c, s * 0.75f);
    const Shape digit = TextShape("2", c, s * 0.9f, s * 0.12f);
    // Placed about 0.65 s from the centre with a radius of 0.08 s, the glint stays just inside the
    // blob's edge at 0.75 s.
    const Shape glint = Circle({c.x - s * 0.5f, c.y - s * 0.42f}, s * 0.08f);
    return {{Subtract(blob, Grow(digit, s * 0.02f)), kMoon}, {glint, kWhite}};
}

// A free space above a blocked one, plain squares.
std::vector<Ink> PlainSpacesIcon(Vec2 c, float s)
{
    const auto square = [&](float dy) {
        return RoundRectEdges(c.x - s * 0.36f, c.y + dy - s * 0.36f, c.x + s * 0.36f, c.y + dy + s * 0.36f, s * 0.1f);
    };
    // Half sides of 0.36 s around centres 0.42 s away leave a gap of 0.12 s between the squares.
    return {{square(-s * 0.42f), kMint}, {square(s * 0.42f), kCoral}};
}

// The same spaces marked with a tick and a cross.
std::vector<Ink> TickCrossSpacesIcon(Vec2 c, float s)
{
    // The same centres and colours as in PlainSpacesIcon, so when the switch changes only the
    // marks seem to change.
    const Vec2 up{c.x, c.y - s * 0.42f}, down{c.x, c.y + s * 0.42f};
    const Shape tick =
        Stroke({{up.x - s * 0.32f, up.y}, {up.x - s * 0.08f, up.y + s * 0.24f}, {up.x + s * 0.34f, up.y - s * 0.26f}},
               s * 0.1f);
    return {{tick, kMint}, {Cross(down, s * 0.24f, s * 0.09f), kCoral}};
}

// ---- Wide buttons with words --------------------------------------------------------------

std::vector<Canvas> PlayFrames()
{
    const CapFrame f = FrameFor(kPlayWidth, kPlayHeight);
    const Vec2 mid = f.Mid();
    // Fixed pixel sizes: unlike WordFrames, nothing here shrinks to fit, so a narrower kPlayWidth
    // needs a new height, triangle and gap.
    const float height = 70.0f;
    const float words = CompactTextWidth("PLAY", height, 0.2f);
    const float triangle = 64.0f, gap = 30.0f;
    // Triangle, gap and word are centred as one group. If the word is 206 wide, the group is 300,
    // left is mid.x - 150, and the caption's centre falls at mid.x + 47. The height and the 0.2
    // must be the same in the measuring and drawing calls, or the group drifts off centre.
    const float left = mid.x - (triangle + gap + words) * 0.5f;
    const Rect area{0.0f, 0.0f, float(kPlayWidth), float(kPlayHeight)};
    const Shape caption = Baked(
        CompactTextShape("PLAY", {left + triangle + gap + words * 0.5f, mid.y}, height, height * 0.12f, 0.2f), area);
    // With a half size of 35.2 centred 28.8 from left, the grown tip ends close to 64, just where
    // the gap begins.
    const Shape icon = PlayTriangle({left + triangle * 0.45f, mid.y}, triangle * 0.55f);
    return Pair(kPlayWidth, kPlayHeight, kMintLook, {{Union(icon, caption), kWhite}});
}

std::vector<Canvas> ModeFrames(const char* word, const CapLook& look)
{
    return WordFrames(kModeWidth, kModeHeight, word, look);
}

// ---- Lock and hiscore plaque --------------------------------------------------------------

// The padlock swings about its shackle's top, a little further each frame.
std::vector<Canvas> LockFrames()
{
    const float side = float(kLockSide);
    const Vec2 pivot{side * 0.5f, side * 0.16f};
    const float s = side * 0.5f;
    // The parts are built once, upright, and turned afresh for each frame, so the turns do not add
    // up. The arc gives the bow, and the legs carry it down to 0.56 of the side, past the body's
    // top at 0.5, so no gap opens between them.
    const Shape shackle = Arc({pivot.x, side * 0.44f}, s * 0.36f, 0.0f, 180.0f * kDeg, s * 0.1f);
    const Shape legs =
        Union(Stroke({{pivot.x - s * 0.36f, side * 0.44f}, {pivot.x - s * 0.36f, side * 0.56f}}, s * 0.1f),
              Stroke({{pivot.x + s * 0.36f, side * 0.44f}, {pivot.x + s * 0.36f, side * 0.56f}}, s * 0.1f));
    const Shape body = RoundRectEdges(pivot.x - s * 0.62f, side * 0.5f, pivot.x + s * 0.62f, side * 0.9f, s * 0.16f);
    const Shape keyhole =
        Union(Circle({pivot.x, side * 0.65f}, s * 0.1f), Polygon({{pivot.x - s * 0.06f, side * 0.66f},
                                                                  {pivot.x + s * 0.06f, side * 0.66f},
                                                                  {pivot.x + s * 0.1f, side * 0.8f},
                                                                  {pivot.x - s * 0.1f, side * 0.8f}}));
    std::vector<Canvas> frames;
    // Frame 0 is the lock at rest; the others lean to one side, to the other, and partly back
    // again. The order of the angles is the order of the frames.
    for (float angle : {0.0f, 10.0f, -10.0f, 6.0f}) {
        // With from equal to to, the placement only turns a shape about the pivot and does not
        // move it.
        const Placement turn{.from = pivot, .to = pivot, .angle = angle * kDeg};
        auto at = [&](const Shape& shape) { return Placed(shape, turn); };
        Canvas c(kLockSide, kLockSide);
        const Shape metal = at(Union(shackle, legs));
        const Shape case_ = at(body);
        // The shadow is offset after the turn, so it falls straight down in every frame. Metal and
        // case cast it as one shape, since two half-transparent fills would darken where they
        // overlap.
        c.Fill(Move(Union(metal, case_), {0.0f, 4.0f}), Solid(WithAlpha(kBlack, 0.45f)), 6.0f);
        c.Fill(Grow(metal, 2.0f), Solid(Hex(0x4A4E5E)));
        c.Fill(metal, VerticalGradient(metal, Hex(0xF0F2F8), Hex(0x9AA0B4)));
        // The case is painted after the metal and hides the lower ends of the legs. Each outline
        // is a slightly grown copy filled just before the shape it surrounds.
        c.Fill(Grow(case_, 2.5f), Solid(Hex(0x7A4E08)));
        c.Fill(case_, VerticalGradient(case_, kGoldLight, kGoldDeep));
        c.InnerEdge(case_, {0.0f, 4.0f}, 4.0f, WithAlpha(kWhite, 0.8f));
        c.InnerEdge(case_, {0.0f, -4.0f}, 4.0f, WithAlpha(Hex(0x7A4E08), 0.6f));
        c.Fill(at(keyhole), Solid(Hex(0x3A2606)));
        frames.push_back(std::move(c));
    }
    return frames;
}

// A dark plaque with a gold rim under the three lines of the hiscore.
Canvas HiscorePlaque()
{
    const float w = float(kHiscoreWidth), h = float(kHiscoreHeight);
    Canvas c(kHiscoreWidth, kHiscoreHeight);
    // The margin is 8 pixels on three sides and 12 at the bottom, where the shadow needs more
    // room.
    const Shape frame = RoundRectEdges(8.0f, 8.0f, w - 8.0f, h - 12.0f, 34.0f);
    DrawPanel(c, frame,
              {.top = kGoldLight,
               .bottom = kGoldDeep,
               .rim = Hex(0x7A4E08),
               .rimWidth = 3.0f,
               .light = WithAlpha(kWhite, 0.8f),
               .shade = WithAlpha(Hex(0x7A4E08), 0.5f),
               .bevel = 4.0f,
               .shadow = WithAlpha(kBlack, 0.45f),
               .shadowOffset = {0.0f, 5.0f},
               .shadowBlur = 10.0f});
    // Leaves a gold rim 9 pixels wide around the well.
    const Shape well = Grow(frame, -9.0f);
    DrawRecess(c, well,
               {.top = WithAlpha(kWell, 0.92f),
                .bottom = WithAlpha(kPanel, 0.92f),
                .shadow = WithAlpha(kInk, 0.7f),
                .depth = 8.0f,
                .lip = WithAlpha(kGoldLight, 0.6f),
                .lipWidth = 2.0f});
    for (float side : {-1.0f, 1.0f}) {
        // Mirrors one sparkle into both upper corners: for w = 400 this gives 200 - 166 = 34 and
        // 200 + 166 = 366.
        const Vec2 at{w * 0.5f + side * (w * 0.5f - 34.0f), 36.0f};
        c.Fill(Sparkle(at, 11.0f, 2.6f), Solid(kGold));
    }
    return c;
}

} // namespace

void DrawMenuButtonArt(AssetWriter& out)
{
    namespace S = AssetNames::SpriteSets;
    // Each centre comes from the same size that is later passed to Pair; mixing them would put an
    // icon off centre. The half sizes are 0.3 of the button, so an icon fills roughly 60 percent
    // of it.
    const CapFrame small = FrameFor(kSmall, kSmall);
    const Vec2 sc = small.Mid();
    const float ss = float(kSmall) * 0.3f;
    const CapFrame round = FrameFor(kRound, kRound);
    const Vec2 rc = round.Mid();
    const float rs = float(kRound) * 0.3f;
    const Vec2 lc = FrameFor(kLeaderboard, kLeaderboard).Mid();
    const float ls = float(kLeaderboard) * 0.3f;
    // Naming the parameter's type lets the jobs pass plain braced lists of Ink as well as the
    // vectors the icon functions return.
    auto smallPair = [&](const CapLook& look, std::vector<Ink> icon) { return Pair(kSmall, kSmall, look, icon); };
    auto moon = [&](const Shape& icon) { return std::vector<Ink>{{icon, kMoon}}; };

    // The jobs hold references to the locals above, so all must have run before this function
    // returns. Each writes different assets and reads only shared constants, which is what lets
    // them run in any order.
    const std::vector<std::function<void()>> jobs = {
        [&] { out.SpriteSet(S::MenuPlaySprites, PlayFrames()); },
        [&] { out.SpriteSet(S::MenuPracticeSprites, Pair(kRound, kRound, kSkyLook, PracticeIcon(rc, rs))); },
        [&] { out.SpriteSet(S::MenuHowToPlaySprites, smallPair(kNight, HowToPlayIcon(sc, ss))); },
        [&] {
            // These two frames go out as single sprites rather than as a set, so their raised and
            // pressed order is spelled out here.
            const std::vector<Canvas> eye = Pair(kRound, kRound, kVioletLook, EyeIcon(rc, rs));
            out.Sprite(AssetNames::Sprites::Glaive7, eye[0]);
            out.Sprite(AssetNames::Sprites::Glaive8, eye[1]);
        },
        [&] { out.SpriteSet(S::MenuModeClassicSprites, ModeFrames("CLASSIC", kGoldLook)); },
        [&] { out.SpriteSet(S::MenuModeMarathonSprites, ModeFrames("MARATHON", kCoralLook)); },
        [&] { out.SpriteSet(S::MenuMusicOnSprites, smallPair(kNight, moon(MusicNote(sc, ss)))); },
        [&] { out.SpriteSet(S::MenuMusicOffSprites, smallPair(kNight, Struck(MusicNote(sc, ss), sc, ss))); },
        [&] { out.SpriteSet(S::MenuSFXOnSprites, smallPair(kNight, moon(SpeakerOn(sc, ss)))); },
        [&] {
            // Speaker and cross are joined into one shape so that both fade evenly at half alpha.
            // The body moves 0.25 s left to make room for the cross.
            const Shape muted = Union(SpeakerBody({sc.x - ss * 0.25f, sc.y}, ss),
                                      Cross({sc.x + ss * 0.52f, sc.y}, ss * 0.26f, ss * 0.09f));
            out.SpriteSet(S::MenuSFXOffSprites, smallPair(kNight, {{muted, WithAlpha(kMoon, 0.5f)}}));
        },
        [&] { out.SpriteSet(S::MenuRotationOnSprites, smallPair(kNight, moon(RotateOne(sc, ss)))); },
        [&] { out.SpriteSet(S::MenuRotationOffSprites, smallPair(kNight, moon(RotateBoth(sc, ss)))); },
        [&] {
            out.SpriteSet(S::MenuLeaderboardSprites,
                          Pair(kLeaderboard, kLeaderboard, kNight, TrophyIcon(lc, ls)));
        },
        [&] { out.SpriteSet(S::MenuInfoSprites, smallPair(kNight, moon(InfoLetter(sc, ss)))); },
        [&] { out.SpriteSet(S::MenuAchievementSprites, smallPair(kNight, StarIcon(sc, ss))); },
        [&] { out.SpriteSet(S::MenuCosmeticSprites, smallPair(kNight, PaletteIcon(sc, ss))); },
        [&] {
            out.SpriteSet(S::MenuCloseSprites, smallPair(kCoralLook, {{Cross(sc, ss * 0.5f, ss * 0.16f), kWhite}}));
        },
        [&] { out.SpriteSet(S::MenuBackSprites, smallPair(kNight, moon(BackArrow(sc, ss)))); },
        [&] {
            out.SpriteSet(S::MenuExitGameSprites, smallPair(kCoralLook, {{ExitDoor(sc, ss), kWhite}}));
        },
        [&] { out.SpriteSet(S::CosmeticTileOnSprites, smallPair(kVioletLook, JoinedTilesIcon(sc, ss))); },
        [&] { out.SpriteSet(S::CosmeticTileOffSprites, smallPair(kNight, PlainTilesIcon(sc, ss))); },
        [&] { out.SpriteSet(S::CosmeticValueOnSprites, smallPair(kVioletLook, BlobValueIcon(sc, ss))); },
        [&] { out.SpriteSet(S::CosmeticValueOffSprites, smallPair(kNight, PlainValueIcon(sc, ss))); },
        [&] { out.SpriteSet(S::CosmeticSpaceOnSprites, smallPair(kVioletLook, TickCrossSpacesIcon(sc, ss))); },
        [&] { out.SpriteSet(S::CosmeticSpaceOffSprites, smallPair(kNight, PlainSpacesIcon(sc, ss))); },
        [&] { out.SpriteSet(S::LockSprites, LockFrames()); },
        [&] { out.Sprite(AssetNames::Sprites::HiscoreBacking, HiscorePlaque()); },
    };
    ParallelFor(int(jobs.size()), [&](int i) { jobs[size_t(i)](); });
}

#include "BoxFaces.h"

#include "Palette.h"
#include "Rng.h"
#include "ShapeOps.h"
#include "Style.h"

using namespace palette;

namespace {

struct LabelLook {
    Color top, bottom; // the panel
    Color rim;         // its frame
    Color glow;        // soft light along its lower lip
};

// Shadow under the box, so it stands off the board.
void DrawGroundShadow(Canvas& c, const BoxLayout& box)
{
    c.Fill(Move(box.Body(), {0.0f, 7.0f}), Solid(WithAlpha(kBlack, 0.45f)), 14.0f);
}

// The dark panel the value is written on: a frame, a recessed face and a lit lower lip.
void DrawLabel(Canvas& c, const BoxLayout& box, const LabelLook& look, float rimWidth)
{
    const Shape outer = box.Label(rimWidth);
    c.Fill(Move(outer, {0.0f, 4.0f}), Solid(WithAlpha(kBlack, 0.35f)), 8.0f);
    c.Fill(outer, Solid(look.rim));
    c.InnerEdge(outer, {0.0f, 3.0f}, 3.0f, WithAlpha(kWhite, 0.45f));
    const Shape face = box.Label();
    DrawRecess(c, face, {.top = look.top, .bottom = look.bottom, .shadow = WithAlpha(kBlack, 0.5f), .depth = 10.0f,
                         .lip = look.glow, .lipWidth = 5.0f});
}

// Nail or rivet head: a small dome with a highlight.
void DrawStud(Canvas& c, Vec2 p, float r, Color dark, Color light)
{
    c.Fill(Circle(p + Vec2{0.0f, r * 0.35f}, r * 1.1f), Solid(WithAlpha(kBlack, 0.35f)), r * 0.6f);
    const Shape head = Circle(p, r);
    c.Fill(head, Radial(p - Vec2{r * 0.35f, r * 0.35f}, r * 1.4f, light, dark));
    c.Fill(Circle(p - Vec2{r * 0.35f, r * 0.4f}, r * 0.3f), Solid(WithAlpha(kWhite, 0.8f)), r * 0.3f);
}

// Points spaced about `step` apart along a rounded rectangle's straight sides, corners included.
std::vector<Vec2> AlongEdges(Vec2 centre, Vec2 half, float step)
{
    std::vector<Vec2> pts;
    const int nx = std::max(1, int(std::lround(2.0f * half.x / step)));
    const int ny = std::max(1, int(std::lround(2.0f * half.y / step)));
    for (int i = 0; i <= nx; ++i) {
        const float x = centre.x - half.x + 2.0f * half.x * float(i) / float(nx);
        pts.push_back({x, centre.y - half.y});
        pts.push_back({x, centre.y + half.y});
    }
    for (int j = 1; j < ny; ++j) {
        const float y = centre.y - half.y + 2.0f * half.y * float(j) / float(ny);
        pts.push_back({centre.x - half.x, y});
        pts.push_back({centre.x + half.x, y});
    }
    return pts;
}

// --- Wooden: a crate of honey-coloured planks in a nailed frame with a brace. ---

const Color kPlankLight = Hex(0xF6C477);
const Color kPlankDark = Hex(0xD48F48);
const Color kFrameLight = Hex(0xE9A95E);
const Color kFrameDark = Hex(0xB46C30);
const Color kSeam = Hex(0x6E3D17);

void DrawGrain(Canvas& c, Rng& rng, float x0, float x1, float y0, float y1)
{
    for (int k = 0; k < 3; ++k) {
        const float y = Lerp(y0 + 8.0f, y1 - 8.0f, rng.Next());
        const float amp = rng.Range(1.5f, 4.0f);
        const float phase = rng.Range(0.0f, 6.0f);
        std::vector<Vec2> line;
        for (float x = x0 + rng.Range(0.0f, 40.0f); x < x1 - 10.0f; x += 12.0f)
            line.push_back({x, y + amp * std::sin(x * 0.02f + phase)});
        if (line.size() > 1)
            c.Fill(Stroke(line, 1.4f), Solid(WithAlpha(kSeam, 0.16f)), 1.5f);
    }
    if (rng.Next() < 0.5f) {
        const Vec2 knot{Lerp(x0 + 40.0f, x1 - 40.0f, rng.Next()), (y0 + y1) * 0.5f};
        c.Fill(Ellipse(knot, {11.0f, 6.0f}), Solid(WithAlpha(kSeam, 0.28f)), 2.0f);
        c.Fill(InnerBand(Ellipse(knot, {17.0f, 10.0f}), 1.6f), Solid(WithAlpha(kSeam, 0.14f)), 1.5f);
    }
}

// One raised board of the frame or brace.
void DrawBoard(Canvas& c, const Shape& board)
{
    c.Fill(Move(board, {0.0f, 4.0f}), Solid(WithAlpha(kSeam, 0.5f)), 6.0f);
    c.Fill(board, VerticalGradient(board, kFrameLight, kFrameDark));
    c.InnerEdge(board, {0.0f, 3.0f}, 3.0f, WithAlpha(Hex(0xFFE2B0), 0.8f));
    c.InnerEdge(board, {0.0f, -3.0f}, 3.0f, WithAlpha(kSeam, 0.55f));
}

void DrawWooden(Canvas& c, const BoxLayout& box)
{
    Rng rng(uint32_t(box.cellsWide * 31 + box.cellsHigh * 7));
    const Shape body = box.Body();
    const Vec2 mid = box.Centre(), half = box.HalfBody();
    c.Fill(body, Solid(kSeam));
    const Shape inside = Grow(body, -3.0f);
    c.Fill(inside, VerticalGradient(inside, kPlankLight, kPlankDark));
    // Planks behind the frame, half a space high each.
    const float top = mid.y - half.y, bottom = mid.y + half.y;
    const int planks = box.cellsHigh * 2;
    const float plank = (bottom - top) / float(planks);
    for (int i = 0; i < planks; ++i) {
        const float y0 = top + plank * float(i);
        DrawGrain(c, rng, mid.x - half.x, mid.x + half.x, y0, y0 + plank);
        if (i > 0) {
            c.Fill(Stroke({{mid.x - half.x, y0}, {mid.x + half.x, y0}}, 2.2f), Solid(WithAlpha(kSeam, 0.75f)));
            c.Fill(Stroke({{mid.x - half.x, y0 + 3.0f}, {mid.x + half.x, y0 + 3.0f}}, 1.0f),
                   Solid(WithAlpha(Hex(0xFFE2B0), 0.55f)));
        }
    }
    c.InnerEdge(inside, {0.0f, 10.0f}, 14.0f, WithAlpha(kSeam, 0.35f));
    // Brace from lower left to upper right, then the frame over it.
    constexpr float kFrame = 30.0f;
    const Vec2 a{mid.x - half.x + kFrame, mid.y + half.y - kFrame};
    const Vec2 b{mid.x + half.x - kFrame, mid.y - half.y + kFrame};
    DrawBoard(c, Stroke({a, b}, 15.0f));
    DrawBoard(c, InnerBand(body, kFrame));
    for (Vec2 p : AlongEdges(mid, half - Vec2{kFrame * 0.5f, kFrame * 0.5f}, float(kSpacePixels)))
        DrawStud(c, p, 5.5f, Hex(0x4B4B52), Hex(0xC9CBD4));
    for (float t : {0.12f, 0.88f})
        DrawStud(c, a + (b - a) * t, 5.5f, Hex(0x4B4B52), Hex(0xC9CBD4));
    DrawLabel(c, box, {Hex(0x4A2810), Hex(0x6A3B18), Hex(0x8A5226), WithAlpha(Hex(0xF6C477), 0.45f)}, 7.0f);
}

// --- Steel: brushed plate, a riveted raised rim and corner plates. ---

// Brushed look: long soft horizontal streaks, smooth so the picture stays small.
Paint Brushed(const Shape& s, Color top, Color bottom, uint32_t seed)
{
    Rng rng(seed);
    std::vector<float> streak(64);
    for (float& v : streak)
        v = rng.Range(-1.0f, 1.0f);
    const Paint base = VerticalGradient(s, top, bottom);
    return [=](Vec2 p) {
        const float row = p.y / 7.0f;
        const int i = int(std::floor(row));
        const float f = row - float(i);
        const float v = Lerp(streak[size_t(i & 63)], streak[size_t((i + 1) & 63)], f * f * (3.0f - 2.0f * f));
        const float sweep = std::sin(p.x * 0.011f + p.y * 0.003f) * 0.5f + 0.5f;
        Color k = base(p);
        const float lift = 0.035f * v + 0.05f * sweep;
        return Color{Clamp01(k.r + lift), Clamp01(k.g + lift), Clamp01(k.b + lift), k.a};
    };
}

void DrawSteel(Canvas& c, const BoxLayout& box)
{
    const Shape body = box.Body();
    const Vec2 mid = box.Centre(), half = box.HalfBody();
    const uint32_t seed = uint32_t(box.cellsWide * 13 + box.cellsHigh);
    c.Fill(body, Solid(Hex(0x4E5A68)));
    const Shape plate = Grow(body, -3.0f);
    c.Fill(plate, Brushed(plate, Hex(0xE4EAF0), Hex(0xA3AFBC), seed));
    // Inner panel, pressed in a little.
    constexpr float kRim = 30.0f;
    const Shape panel = Grow(body, -kRim);
    c.Fill(panel, Brushed(panel, Hex(0xBCC6D1), Hex(0x8592A2), seed + 1u));
    c.InnerEdge(panel, {0.0f, 6.0f}, 8.0f, WithAlpha(Hex(0x3A4450), 0.55f));
    c.InnerEdge(panel, {0.0f, -3.0f}, 3.0f, WithAlpha(kWhite, 0.7f));
    c.InnerEdge(plate, {0.0f, 4.0f}, 4.0f, WithAlpha(kWhite, 0.85f));
    c.InnerEdge(plate, {0.0f, -4.0f}, 5.0f, WithAlpha(Hex(0x4E5A68), 0.6f));
    // Corner plates and a rivet line along the rim.
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            const Vec2 corner{mid.x + sx * (half.x - 30.0f), mid.y + sy * (half.y - 30.0f)};
            const Shape plateCorner = RoundRect(corner, {22.0f, 22.0f}, 8.0f);
            c.Fill(Move(plateCorner, {0.0f, 3.0f}), Solid(WithAlpha(kBlack, 0.3f)), 5.0f);
            c.Fill(plateCorner, VerticalGradient(plateCorner, Hex(0xF4F7FA), Hex(0xAEB9C5)));
            c.InnerEdge(plateCorner, {0.0f, -2.5f}, 3.0f, WithAlpha(Hex(0x56616E), 0.6f));
        }
    }
    for (Vec2 p : AlongEdges(mid, half - Vec2{kRim * 0.5f, kRim * 0.5f}, float(kSpacePixels) * 0.5f))
        DrawStud(c, p, 6.0f, Hex(0x6D7987), Hex(0xF7FAFC));
    DrawLabel(c, box, {Hex(0x222932), Hex(0x38424F), Hex(0x6F7C8B), WithAlpha(Hex(0xB8D4F0), 0.4f)}, 6.0f);
}

// --- Red: glossy red lacquer with gold trim and corner ornaments. ---

Paint Gold(const Shape& s) { return VerticalGradient(s, kGoldLight, kGoldDeep); }

void DrawGoldBand(Canvas& c, const Shape& band)
{
    c.Fill(band, Gold(band));
    c.InnerEdge(band, {0.0f, 2.5f}, 2.5f, WithAlpha(kWhite, 0.7f));
    c.InnerEdge(band, {0.0f, -2.5f}, 2.5f, WithAlpha(Hex(0x8A5A10), 0.7f));
}

// Gold rhombus with a gem-like highlight, for corners.
Shape Rhombus(Vec2 p, float r)
{
    return Polygon({{p.x, p.y - r}, {p.x + r, p.y}, {p.x, p.y + r}, {p.x - r, p.y}});
}

void DrawRed(Canvas& c, const BoxLayout& box)
{
    const Shape body = box.Body();
    const Vec2 mid = box.Centre(), half = box.HalfBody();
    DrawGoldBand(c, body);
    const Shape lacquer = Grow(body, -13.0f);
    c.Fill(lacquer, VerticalGradient(lacquer, Hex(0xF23A4E), Hex(0xA10E27)));
    c.InnerEdge(lacquer, {0.0f, 8.0f}, 10.0f, WithAlpha(Hex(0x5E0414), 0.6f));
    // Gloss: a broad soft reflection over the upper part and a sharp streak in it.
    const float top = mid.y - half.y;
    const Shape gloss = RoundRect({mid.x, top + 26.0f + half.y * 0.28f}, {half.x - 26.0f, half.y * 0.28f}, 30.0f);
    c.Fill(gloss, Linear({0.0f, top + 20.0f}, {0.0f, top + 26.0f + half.y * 0.56f}, WithAlpha(kWhite, 0.38f),
                         WithAlpha(kWhite, 0.0f)), 10.0f);
    c.Fill(Stroke({{mid.x - half.x + 40.0f, top + 30.0f}, {mid.x + half.x * 0.2f, top + 30.0f}}, 3.5f),
           Solid(WithAlpha(kWhite, 0.55f)), 4.0f);
    // Inner gold line, corner brackets with a gold stud, and studs halfway along each side.
    DrawGoldBand(c, InnerBand(Grow(body, -30.0f), 5.0f));
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            const Vec2 p{mid.x + sx * (half.x - 30.0f), mid.y + sy * (half.y - 30.0f)};
            const Shape bracket = Union(Stroke({p + Vec2{0.0f, -sy * 64.0f}, p, p + Vec2{-sx * 64.0f, 0.0f}}, 9.0f),
                                        Circle(p + Vec2{-sx * 22.0f, -sy * 22.0f}, 9.0f));
            c.Fill(Move(bracket, {0.0f, 3.0f}), Solid(WithAlpha(Hex(0x4A0410), 0.5f)), 5.0f);
            DrawGoldBand(c, bracket);
            const Shape gem = Rhombus(p, 17.0f);
            c.Fill(gem, Gold(gem));
            c.Fill(Rhombus(p, 7.0f), Solid(Hex(0xFFF6D6)));
        }
    }
    for (const Vec2 side : {Vec2{0.0f, -1.0f}, Vec2{0.0f, 1.0f}, Vec2{-1.0f, 0.0f}, Vec2{1.0f, 0.0f}}) {
        const Vec2 p = mid + Vec2{side.x * (half.x - 30.0f), side.y * (half.y - 30.0f)};
        DrawStud(c, p, 8.0f, kGoldDeep, kGoldLight);
    }
    DrawLabel(c, box, {Hex(0x3E0410), Hex(0x640A1C), kGold, WithAlpha(Hex(0xFF8A95), 0.45f)}, 7.0f);
    c.Fill(Sparkle({mid.x + half.x - 30.0f, mid.y - half.y + 30.0f}, 26.0f, 4.0f), Solid(WithAlpha(kWhite, 0.9f)));
}

// --- Diamond: a cut gem of pale blue facets with a bright girdle. ---

Color FacetColour(Rng& rng, float lightness)
{
    static const Color kFacets[] = {Hex(0xFFFFFF), Hex(0xD8F6FF), Hex(0xA8E6FF), Hex(0x7FCFFF), Hex(0xB9C4FF),
                                    Hex(0xE6DDFF), Hex(0x9EF0F0)};
    const Color k = kFacets[size_t(rng.Next() * 6.999f)];
    return Mix(k, kWhite, Clamp01(lightness));
}

void DrawDiamond(Canvas& c, const BoxLayout& box)
{
    const Shape body = box.Body();
    const Vec2 mid = box.Centre(), half = box.HalfBody();
    c.Fill(body, Linear(mid - half, mid + half, Hex(0xF2FCFF), Hex(0x8FC8F2)));
    // Facets: a jittered lattice split into triangles, each lit on its own.
    Rng rng(uint32_t(97 + box.cellsWide * box.cellsHigh));
    const int nx = box.cellsWide + 1, ny = box.cellsHigh + 1;
    std::vector<Vec2> lattice;
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= nx; ++i) {
            Vec2 p{mid.x - half.x + 2.0f * half.x * float(i) / float(nx), mid.y - half.y + 2.0f * half.y * float(j) / float(ny)};
            if (i > 0 && i < nx)
                p.x += rng.Range(-22.0f, 22.0f);
            if (j > 0 && j < ny)
                p.y += rng.Range(-22.0f, 22.0f);
            lattice.push_back(p);
        }
    }
    const Shape inside = Grow(body, -9.0f);
    auto at = [&](int i, int j) { return lattice[size_t(j * (nx + 1) + i)]; };
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const bool flip = (i + j) % 2 == 0;
            const Vec2 a = at(i, j), b = at(i + 1, j), d = at(i, j + 1), e = at(i + 1, j + 1);
            const std::vector<Vec2> tris[2] = {flip ? std::vector<Vec2>{a, b, e} : std::vector<Vec2>{a, b, d},
                                               flip ? std::vector<Vec2>{a, e, d} : std::vector<Vec2>{b, e, d}};
            for (const auto& tri : tris) {
                const Vec2 centre = (tri[0] + tri[1] + tri[2]) * (1.0f / 3.0f);
                // Brighter towards the upper left, where the light comes from.
                const float light = 0.55f - Dot(centre - mid, Vec2{1.0f, 1.0f}) / (half.x + half.y) * 0.45f;
                const Shape facet = Within(Polygon(tri), inside);
                const Color k = FacetColour(rng, light * rng.Range(0.4f, 1.0f));
                c.Fill(facet, Linear(tri[0], tri[2], k, Mix(k, Hex(0x6FB6EE), 0.35f)));
                c.Fill(Within(InnerBand(Polygon(tri), 1.3f), inside),
                       Solid(WithAlpha(kWhite, 0.55f)));
            }
        }
    }
    // Step-cut bevels between the girdle and the table, lit from the upper left.
    constexpr float kBevel = 34.0f;
    const Vec2 o0 = mid - half, o1 = mid + half;
    const Vec2 t0 = o0 + Vec2{kBevel, kBevel}, t1 = o1 - Vec2{kBevel, kBevel};
    const struct { std::vector<Vec2> quad; Color colour; } bevels[4] = {
        {{{o0.x, o0.y}, {o1.x, o0.y}, {t1.x, t0.y}, {t0.x, t0.y}}, Hex(0xFFFFFF, 0.75f)},
        {{{o0.x, o0.y}, {t0.x, t0.y}, {t0.x, t1.y}, {o0.x, o1.y}}, Hex(0xE4F8FF, 0.6f)},
        {{{o1.x, o0.y}, {o1.x, o1.y}, {t1.x, t1.y}, {t1.x, t0.y}}, Hex(0x5C9FE0, 0.5f)},
        {{{o0.x, o1.y}, {t0.x, t1.y}, {t1.x, t1.y}, {o1.x, o1.y}}, Hex(0x3F7FD0, 0.55f)}};
    for (const auto& b : bevels) {
        const Shape facet = Within(Polygon(b.quad), inside);
        c.Fill(facet, Solid(b.colour));
        c.Fill(Within(InnerBand(Polygon(b.quad), 1.3f), inside), Solid(WithAlpha(kWhite, 0.7f)));
    }
    // Girdle: a bright bevelled rim.
    const Shape girdle = InnerBand(body, 11.0f);
    c.Fill(girdle, Linear(mid - half, mid + half, Hex(0xFFFFFF), Hex(0x9AD7FF)));
    c.InnerEdge(body, {0.0f, -3.0f}, 3.0f, WithAlpha(Hex(0x4C86C8), 0.7f));
    c.Fill(InnerBand(inside, 2.0f), Solid(WithAlpha(Hex(0x5FA8E8), 0.6f)));
    DrawLabel(c, box, {Hex(0x111A5E), Hex(0x24328C), Hex(0xE8FBFF), WithAlpha(Hex(0x9FE6FF), 0.5f)}, 7.0f);
    for (const Vec2 spot : {Vec2{-0.8f, -0.78f}, Vec2{0.82f, 0.7f}, Vec2{0.7f, -0.86f}}) {
        const Vec2 p = mid + Vec2{spot.x * half.x, spot.y * half.y};
        c.Fill(Circle(p, 26.0f), Radial(p, 26.0f, WithAlpha(kWhite, 0.6f), WithAlpha(kWhite, 0.0f)));
        c.Fill(Sparkle(p, 24.0f, 3.5f), Solid(kWhite));
    }
}

} // namespace

Canvas DrawBoxFace(const BoxLayout& box, BoxTierId tier)
{
    Canvas c(box.PixelWidth(), box.PixelHeight());
    DrawGroundShadow(c, box);
    switch (tier) {
    case BoxTierId::Wooden: DrawWooden(c, box); break;
    case BoxTierId::Steel: DrawSteel(c, box); break;
    case BoxTierId::Red: DrawRed(c, box); break;
    case BoxTierId::Diamond: DrawDiamond(c, box); break;
    }
    return c;
}

#include "Shatter.h"

#include "Palette.h"
#include "Rng.h"
#include "ShapeOps.h"

namespace {

// The cracks show alone for this share of the break-up before the shards move.
constexpr float kCrackHold = 0.2f;

} // namespace

std::vector<Shard> CutIntoShards(const BoxLayout& box, uint32_t seed)
{
    Rng rng(seed);
    const Vec2 mid = box.Centre();
    const Vec2 half = box.HalfBody() + Vec2{3.0f, 3.0f};
    const int nx = box.cellsWide * 2, ny = box.cellsHigh * 2;
    const float jitter = float(kSpacePixels) * 0.12f;
    // Lattice of corners, edge mids and centres of the spaces; inner points wander, edge points
    // only slide along their edge.
    std::vector<Vec2> lattice;
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= nx; ++i) {
            Vec2 p{mid.x - half.x + 2.0f * half.x * float(i) / float(nx), mid.y - half.y + 2.0f * half.y * float(j) / float(ny)};
            if (i > 0 && i < nx)
                p.x += rng.Range(-jitter, jitter);
            if (j > 0 && j < ny)
                p.y += rng.Range(-jitter, jitter);
            lattice.push_back(p);
        }
    }
    auto at = [&](int i, int j) { return lattice[size_t(j * (nx + 1) + i)]; };
    std::vector<Shard> shards;
    for (int j = 0; j < box.cellsHigh; ++j) {
        for (int i = 0; i < box.cellsWide; ++i) {
            const int x = i * 2, y = j * 2;
            // Ring around the space, starting at its top-left corner, clockwise on screen.
            const Vec2 ring[8] = {at(x, y), at(x + 1, y), at(x + 2, y), at(x + 2, y + 1),
                                  at(x + 2, y + 2), at(x + 1, y + 2), at(x, y + 2), at(x, y + 1)};
            const Vec2 centre = at(x + 1, y + 1);
            // Split along one diagonal or the other, alternating like a chequerboard.
            const int start = (i + j) % 2 == 0 ? 0 : 2;
            for (int side = 0; side < 2; ++side) {
                Shard s;
                for (int k = 0; k <= 4; ++k)
                    s.outline.push_back(ring[(start + side * 4 + k) % 8]);
                s.outline.push_back(centre);
                Vec2 sum{};
                for (Vec2 p : s.outline)
                    sum = sum + p;
                s.centre = sum * (1.0f / float(s.outline.size()));
                s.kick = {rng.Range(-30.0f, 30.0f), rng.Range(-60.0f, -20.0f)};
                s.spin = rng.Range(-0.9f, 0.9f);
                shards.push_back(std::move(s));
            }
        }
    }
    return shards;
}

Canvas DrawShattered(const Picture& whole, const std::vector<Shard>& shards, const BoxLayout& box, float t,
                     float scale)
{
    const int w = int(std::lround(float(whole.Width()) * scale));
    const int h = int(std::lround(float(whole.Height()) * scale));
    Canvas c(w, h);
    const float u = Clamp01((t - kCrackHold) / (1.0f - kCrackHold));
    const float ease = 1.0f - (1.0f - u) * (1.0f - u);
    const Vec2 mid = box.Centre();
    for (const Shard& s : shards) {
        const float shrink = 1.0f - 0.45f * ease;
        Vec2 to = s.centre + (s.centre - mid) * (0.25f * ease) + s.kick * ease + Vec2{0.0f, 110.0f * u * u};
        // Keep every shard on the picture, so none is cut off at its border.
        float reach = 0.0f;
        for (Vec2 p : s.outline)
            reach = std::max(reach, Length(p - s.centre) * shrink);
        to.x = std::clamp(to.x, reach + 2.0f, float(whole.Width()) - reach - 2.0f);
        to.y = std::clamp(to.y, reach + 2.0f, float(whole.Height()) - reach - 2.0f);
        const Placement place{.from = s.centre, .to = to * scale, .angle = s.spin * ease, .scale = shrink * scale};
        Stamp(c, whole, Polygon(s.outline), place);
    }
    if (u <= 0.0f) {
        // Glowing cracks along every shard edge, strongest at the first crack.
        const float glow = 1.0f - t / kCrackHold * 0.3f;
        const Shape body = Scaled(Grow(box.Body(), -2.0f), {0.0f, 0.0f}, scale);
        for (const Shard& s : shards) {
            std::vector<Vec2> edge;
            for (Vec2 p : s.outline)
                edge.push_back(p * scale);
            edge.push_back(s.outline.front() * scale);
            c.Fill(Within(Stroke(edge, 5.0f * scale), body), Solid(WithAlpha(palette::kGoldLight, 0.35f * glow)),
                   6.0f * scale);
            c.Fill(Within(Stroke(edge, 1.6f * scale), body), Solid(WithAlpha(palette::kWhite, 0.9f * glow)), 1.0f);
        }
    }
    return c;
}

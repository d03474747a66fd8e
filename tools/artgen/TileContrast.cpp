/*
 * Measures whether tinted tiles stay readable, working on rendered pixels rather than on the
 * palette's numbers. Canvases become byte images, a mask splits each tile look into rim and body,
 * and both parts are tinted and blended in code before their luminance is averaged. The rim is
 * then compared with the empty space, while the body is held to a fixed floor. The mask belongs to
 * one tile image, so it has to be built before either mean is taken. Failures are written to the
 * stream and gathered into one result.
 */
#include "TileContrast.h"

#include "TileLooks.h"
#include "Units.h"
#include "game/common/TileTints.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <string>
#include <vector>

namespace {

// A rim darker than the board can reach this only if the board's luminance is at least 0.10, as
// (0.10 + 0.05) / (0 + 0.05) = 3.
constexpr double kMinimumRatio = 3.0;
// Under this a Marathon tile's body, glazed by its face, reads as a black tile with a digit.
constexpr double kLeastMarathonBody = 0.06;
// The rim: opaque tile pixels this close to the tile's outside.
constexpr int kRimPixels = 5;

double Linear(double channel)
{
    // Undoes the sRGB encoding of a 0..1 channel, since the luminance weights hold for linear
    // light only: 0.5 becomes about 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(double r, double g, double b)
{
    return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

// The order of the arguments does not matter. The 0.05 keeps the divisor above zero for black, so
// results run from 1 for equals to 21 for white on black.
double Ratio(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Rows run one after another, four bytes to a pixel with alpha last. The accessors do not check
// bounds, so callers must keep x and y inside.
struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    double A(int x, int y) const { return rgba[size_t(y * w + x) * 4 + 3] / 255.0; }
    double C(int x, int y, int k) const { return rgba[size_t(y * w + x) * 4 + size_t(k)] / 255.0; }
};

Image Render(const Canvas& c) { return {c.Width(), c.Height(), c.ToRgba8()}; }

// Mean luminance of the empty space's opaque face.
double SpaceLuminance(const Image& space)
{
    double sum = 0;
    int n = 0;
    for (int y = 0; y < space.h; ++y)
        for (int x = 0; x < space.w; ++x)
            if (space.A(x, y) > 0.95) {
                sum += Luminance(space.C(x, y, 0), space.C(x, y, 1), space.C(x, y, 2));
                ++n;
            }
    // With no opaque pixel the mean is 0, which counts as black, instead of a division by zero.
    return n ? sum / n : 0.0;
}

std::vector<bool> RimMask(const Image& tile)
{
    std::vector<bool> rim(size_t(tile.w * tile.h), false);
    for (int y = 0; y < tile.h; ++y)
        for (int x = 0; x < tile.w; ++x) {
            // Leaves out the soft shadow and blended edge pixels, which would skew the mean.
            if (tile.A(x, y) < 0.95)
                continue;
            bool nearOutside = false;
            for (int dy = -kRimPixels; dy <= kRimPixels && !nearOutside; ++dy)
                for (int dx = -kRimPixels; dx <= kRimPixels && !nearOutside; ++dx) {
                    // Keeps the search a disc: offset (3, 4) gives 25 and counts, (4, 4) gives 32
                    // and is skipped.
                    if (dx * dx + dy * dy > kRimPixels * kRimPixels)
                        continue;
                    const int px = x + dx, py = y + dy;
                    // The bounds tests must come before the alpha read, which would otherwise
                    // index outside the image. Beyond the canvas counts as outside.
                    nearOutside = px < 0 || py < 0 || px >= tile.w || py >= tile.h || tile.A(px, py) < 0.5;
                }
            rim[size_t(y * tile.w + x)] = nearOutside;
        }
    return rim;
}

// Mean luminance of the tinted rim, as the renderer blends it over the space.
double RimLuminance(const Image& tile, const Image& space, const std::vector<bool>& rim, TileTints::Tint t)
{
    const double tint[3] = {t.r, t.g, t.b};
    double sum = 0;
    int n = 0;
    for (int y = 0; y < tile.h; ++y)
        for (int x = 0; x < tile.w; ++x) {
            if (!rim[size_t(y * tile.w + x)])
                continue;
            double rgb[3];
            const double a = tile.A(x, y);
            // Blends the encoded values and linearises only the result. The space is taken as
            // opaque and must be as large as the tile.
            for (int k = 0; k < 3; ++k)
                rgb[k] = tile.C(x, y, k) * tint[k] * a + space.C(x, y, k) * (1.0 - a);
            sum += Luminance(rgb[0], rgb[1], rgb[2]);
            ++n;
        }
    return n ? sum / n : 0.0;
}

// Mean luminance of the tinted body inside the rim, with the face's glaze over it.
double BodyLuminance(const Image& tile, const Image& glaze, const std::vector<bool>& rim, TileTints::Tint t)
{
    const double tint[3] = {t.r, t.g, t.b};
    double sum = 0;
    int n = 0;
    for (int y = 0; y < tile.h; ++y)
        for (int x = 0; x < tile.w; ++x) {
            if (rim[size_t(y * tile.w + x)] || tile.A(x, y) < 0.95)
                continue;
            double rgb[3];
            const double a = glaze.A(x, y);
            // Only the tile is tinted, not the glaze: with white in both, a tint of 0.2 and a
            // glaze alpha of 0.35, the channel is 0.35 + 0.2 * 0.65 = 0.48.
            for (int k = 0; k < 3; ++k)
                rgb[k] = glaze.C(x, y, k) * a + tile.C(x, y, k) * tint[k] * (1.0 - a);
            sum += Luminance(rgb[0], rgb[1], rgb[2]);
            ++n;
        }
    return n ? sum / n : 0.0;
}

// Draws the glaze without its numeral, so bright digits cannot lift the body's mean.
Image Glaze(TileTints::Tint tint)
{
    Canvas c(kSpacePixels, kSpacePixels);
    DrawTileGlaze(c, tint);
    return Render(c);
}

} // namespace

bool CheckTileContrast(std::ostream& out)
{
    const Image space = Render(DrawEmptySpace());
    const double board = SpaceLuminance(space);
    bool ok = true;
    for (int look = 0; look < kBaseTileLooks; ++look) {
        const Image tile = Render(DrawBaseTile(look));
        const std::vector<bool> rim = RimMask(tile);
        auto report = [&](const std::string& name, int reference, TileTints::Tint tint) {
            const double ratio = Ratio(RimLuminance(tile, space, rim, tint), board);
            // The full table is printed for the first look only, but failures are reported for
            // every look.
            if (look == 0)
                out << name << ' ' << std::setw(2) << reference << "  " << std::fixed << std::setprecision(2) << ratio
                    << " : 1\n";
            if (ratio < kMinimumRatio) {
                out << "tile look " << look << ", " << name << ' ' << reference << ": rim contrast " << ratio
                    << " : 1 is under " << kMinimumRatio << " : 1\n";
                // Carries on after a failure, so one run lists them all.
                ok = false;
            }
        };
        for (int r = 1; r <= TileTints::ClassicCount; ++r)
            report("Classic", r, TileTints::Classic(r));
        for (int r = 1; r <= TileTints::MarathonCount; ++r)
            report("Marathon", r, TileTints::Marathon(r));
        for (int r = 1; r <= TileTints::MarathonCount; ++r) {
            const double body = BodyLuminance(tile, Glaze(TileTints::Marathon(r)), rim, TileTints::Marathon(r));
            if (look == 0)
                out << "Marathon " << std::setw(2) << r << " body luminance " << std::fixed << std::setprecision(3)
                    << body << "\n";
            if (body < kLeastMarathonBody) {
                out << "tile look " << look << ", Marathon " << r << ": body luminance " << body << " is under "
                    << kLeastMarathonBody << "\n";
                ok = false;
            }
        }
    }
    return ok;
}

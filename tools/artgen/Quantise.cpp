#include "Quantise.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

constexpr size_t kColours = 256;
constexpr int kRefinements = 4;
// Error diffusion a little under full strength, and bounded, so that flat areas stay flat and no
// speck grows where error piles up.
constexpr float kDiffusion = 0.75f;
constexpr float kMaxCarry = 8.0f;
// An entry within this many 8-bit levels in every channel counts as exact and its error is not
// spread: blended by the eye the picture keeps as close to the original as with full diffusion,
// whose speckle in smooth skies and brushed metal costs about half of their bytes.
constexpr float kUnseenError = 1.5f;

using Premul = std::array<float, 4>;

// A distinct colour of the image, with how many pixels have it.
struct Colour {
    Premul c;
    uint32_t count;
    size_t slot; // its palette entry
};

uint32_t Key(const uint8_t* p)
{
    // Every fully clear pixel looks the same.
    if (p[3] == 0)
        return 0;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

Premul Premultiplied(const uint8_t* p)
{
    const float a = p[3];
    return {p[0] * a / 255.0f, p[1] * a / 255.0f, p[2] * a / 255.0f, a};
}

float Distance(const Premul& a, const Premul& b)
{
    float d = 0;
    for (size_t k = 0; k < 4; ++k)
        d += (a[k] - b[k]) * (a[k] - b[k]);
    return d;
}

size_t Nearest(const Premul& c, const std::vector<Premul>& palette)
{
    size_t best = 0;
    float bestDistance = INFINITY;
    for (size_t s = 0; s < palette.size(); ++s) {
        const float d = Distance(c, palette[s]);
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    return best;
}

// Median cut: the box of colours with the largest spread is split at the weighted median of its
// widest channel, until there are enough boxes; each box's mean is an entry.
std::vector<Premul> MedianCut(std::vector<Colour> colours)
{
    struct Box {
        size_t begin, end;
        double spread;
        size_t channel;
    };
    const auto measure = [&](size_t begin, size_t end) {
        double sum[4] = {}, squares[4] = {}, n = 0;
        for (size_t i = begin; i < end; ++i)
            for (size_t k = 0; k < 4; ++k) {
                sum[k] += double(colours[i].count) * colours[i].c[k];
                squares[k] += double(colours[i].count) * colours[i].c[k] * colours[i].c[k];
            }
        for (size_t i = begin; i < end; ++i)
            n += colours[i].count;
        Box box{begin, end, 0, 0};
        double widest = -1;
        for (size_t k = 0; k < 4; ++k) {
            const double spread = squares[k] - sum[k] * sum[k] / n;
            box.spread += spread;
            if (spread > widest) {
                widest = spread;
                box.channel = k;
            }
        }
        if (end - begin < 2)
            box.spread = 0;
        return box;
    };
    std::vector<Box> boxes{measure(0, colours.size())};
    while (boxes.size() < kColours) {
        const auto widest = std::max_element(boxes.begin(), boxes.end(),
                                             [](const Box& a, const Box& b) { return a.spread < b.spread; });
        if (widest->spread <= 0)
            break;
        const Box box = *widest;
        std::sort(colours.begin() + long(box.begin), colours.begin() + long(box.end),
                  [k = box.channel](const Colour& a, const Colour& b) { return a.c[k] < b.c[k]; });
        double total = 0, running = 0;
        for (size_t i = box.begin; i < box.end; ++i)
            total += colours[i].count;
        size_t cut = box.begin + 1;
        for (size_t i = box.begin; i + 1 < box.end && running < total / 2; ++i) {
            running += colours[i].count;
            cut = i + 1;
        }
        *widest = measure(box.begin, cut);
        boxes.push_back(measure(cut, box.end));
    }
    std::vector<Premul> palette;
    for (const Box& box : boxes) {
        double sum[4] = {}, n = 0;
        for (size_t i = box.begin; i < box.end; ++i) {
            n += colours[i].count;
            for (size_t k = 0; k < 4; ++k)
                sum[k] += double(colours[i].count) * colours[i].c[k];
        }
        palette.push_back({float(sum[0] / n), float(sum[1] / n), float(sum[2] / n), float(sum[3] / n)});
    }
    return palette;
}

// Lloyd's steps: each colour to its nearest entry, each entry to the mean of its colours.
void Refine(std::vector<Colour>& colours, std::vector<Premul>& palette)
{
    for (int step = 0; step < kRefinements; ++step) {
        std::vector<std::array<double, 5>> sums(palette.size(), {0, 0, 0, 0, 0});
        for (Colour& c : colours) {
            c.slot = Nearest(c.c, palette);
            for (size_t k = 0; k < 4; ++k)
                sums[c.slot][k] += double(c.count) * c.c[k];
            sums[c.slot][4] += c.count;
        }
        for (size_t s = 0; s < palette.size(); ++s)
            if (sums[s][4] > 0)
                for (size_t k = 0; k < 4; ++k)
                    palette[s][k] = float(sums[s][k] / sums[s][4]);
    }
}

std::array<uint8_t, 4> Straight(const Premul& p)
{
    const float a = std::clamp(std::round(p[3]), 0.0f, 255.0f);
    std::array<uint8_t, 4> out{0, 0, 0, uint8_t(a)};
    if (a > 0)
        for (size_t k = 0; k < 3; ++k)
            out[k] = uint8_t(std::clamp(std::round(p[k] * 255.0f / a), 0.0f, 255.0f));
    return out;
}

} // namespace

IndexedImage Quantise(int width, int height, const std::vector<uint8_t>& rgba)
{
    std::unordered_map<uint32_t, size_t> index;
    std::vector<Colour> colours;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const auto [it, added] = index.try_emplace(Key(&rgba[i]), colours.size());
        if (added)
            colours.push_back({Premultiplied(&rgba[i]), 0, colours.size()});
        ++colours[it->second].count;
    }

    IndexedImage out;
    out.pixels.resize(rgba.size() / 4);
    if (colours.size() <= kColours) {
        for (const Colour& c : colours)
            out.palette.push_back(Straight(c.c));
        for (size_t i = 0; i < out.pixels.size(); ++i)
            out.pixels[i] = uint8_t(colours[index[Key(&rgba[4 * i])]].slot);
        return out;
    }

    std::vector<Premul> palette = MedianCut(colours);
    Refine(colours, palette);
    // Dithered against what each entry shows once stored as 8-bit straight RGBA.
    std::vector<Premul> shown;
    for (const Premul& p : palette) {
        out.palette.push_back(Straight(p));
        shown.push_back(Premultiplied(out.palette.back().data()));
    }
    // Floyd-Steinberg, each row the other way from the last. The nearest entry is looked up once
    // per colour on the whole-number grid: flat areas ask for the same few again and again.
    std::unordered_map<uint32_t, uint8_t> nearest;
    const auto lookUp = [&](const Premul& c) {
        uint32_t key = 0;
        for (size_t k = 0; k < 4; ++k)
            key = key << 8 | uint32_t(std::lround(c[k]));
        const auto [it, added] = nearest.try_emplace(key, 0);
        if (added)
            it->second = uint8_t(Nearest(c, shown));
        return size_t(it->second);
    };
    const size_t w = size_t(width);
    std::vector<Premul> carry(w * size_t(height), {0, 0, 0, 0});
    for (size_t y = 0; y < size_t(height); ++y) {
        const bool back = y % 2 == 1;
        for (size_t step = 0; step < w; ++step) {
            const size_t x = back ? w - 1 - step : step;
            const size_t i = y * w + x;
            Premul want = Premultiplied(&rgba[4 * i]);
            if (rgba[4 * i + 3] > 0) {
                for (size_t k = 0; k < 4; ++k)
                    want[k] += carry[i][k];
                want[3] = std::clamp(want[3], 0.0f, 255.0f);
                for (size_t k = 0; k < 3; ++k)
                    want[k] = std::clamp(want[k], 0.0f, want[3]);
            }
            const size_t slot = lookUp(want);
            out.pixels[i] = uint8_t(slot);
            Premul error;
            float largest = 0;
            for (size_t k = 0; k < 4; ++k) {
                largest = std::max(largest, std::abs(want[k] - shown[slot][k]));
                error[k] = std::clamp((want[k] - shown[slot][k]) * kDiffusion, -kMaxCarry, kMaxCarry);
            }
            if (largest < kUnseenError)
                error = {0, 0, 0, 0};
            const auto pass = [&](long dx, size_t dy, float share) {
                const long nx = long(x) + (back ? -dx : dx);
                if (nx < 0 || nx >= long(w) || y + dy >= size_t(height))
                    return;
                Premul& to = carry[(y + dy) * w + size_t(nx)];
                for (size_t k = 0; k < 4; ++k)
                    to[k] += error[k] * share;
            };
            pass(1, 0, 7 / 16.0f);
            pass(-1, 1, 3 / 16.0f);
            pass(0, 1, 5 / 16.0f);
            pass(1, 1, 1 / 16.0f);
        }
    }
    return out;
}

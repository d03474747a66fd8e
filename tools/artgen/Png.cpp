#include "Png.h"

#include "Quantise.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

constexpr int kChannels = 4;
constexpr int kCompressionLevel = 9;
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::array<uint32_t, 256> MakeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

uint32_t Crc32(const uint8_t* data, size_t size)
{
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

void AppendChunk(std::vector<uint8_t>& file, const char type[4], const std::vector<uint8_t>& data)
{
    PutU32(file, uint32_t(data.size()));
    const size_t typeStart = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    PutU32(file, Crc32(&file[typeStart], file.size() - typeStart));
}

uint8_t Paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return uint8_t(a);
    return uint8_t(pb <= pc ? b : c);
}

// Filters one row with the given PNG filter type into out (without the type byte).
// `prev` is the previous row, all zeros for the first.
void FilterRow(int type, const uint8_t* row, const uint8_t* prev, size_t n, size_t c, uint8_t* out)
{
    switch (type) {
    case 0:
        std::copy(row, row + n, out);
        break;
    case 1:
        for (size_t i = 0; i < n; ++i)
            out[i] = uint8_t(row[i] - (i >= c ? row[i - c] : 0));
        break;
    case 2:
        for (size_t i = 0; i < n; ++i)
            out[i] = uint8_t(row[i] - prev[i]);
        break;
    case 3:
        for (size_t i = 0; i < n; ++i)
            out[i] = uint8_t(row[i] - ((i >= c ? row[i - c] : 0) + prev[i]) / 2);
        break;
    default:
        for (size_t i = 0; i < n; ++i)
            out[i] = uint8_t(row[i] - (i >= c ? Paeth(row[i - c], prev[i], prev[i - c]) : prev[i]));
        break;
    }
}

// Per row, keeps the filter whose output has the smallest sum of signed magnitudes,
// the usual cheap predictor of how well deflate will do.
std::vector<uint8_t> FilterImage(int width, int height, size_t channels, const std::vector<uint8_t>& rgba)
{
    const size_t stride = size_t(width) * channels;
    std::vector<uint8_t> filtered;
    filtered.reserve((stride + 1) * size_t(height));
    std::vector<uint8_t> candidate(stride);
    std::vector<uint8_t> best(stride);
    const std::vector<uint8_t> zeros(stride, 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = &rgba[size_t(y) * stride];
        const uint8_t* prev = y > 0 ? row - stride : zeros.data();
        uint64_t bestScore = UINT64_MAX;
        int bestType = 0;
        for (int type = 0; type <= 4; ++type) {
            FilterRow(type, row, prev, stride, channels, candidate.data());
            uint64_t score = 0;
            for (uint8_t v : candidate)
                score += uint64_t(std::abs(int(int8_t(v))));
            if (score < bestScore) {
                bestScore = score;
                bestType = type;
                best.swap(candidate);
            }
        }
        filtered.push_back(uint8_t(bestType));
        filtered.insert(filtered.end(), best.begin(), best.end());
    }
    return filtered;
}

std::vector<uint8_t> Deflate(const std::filesystem::path& path, const std::vector<uint8_t>& raw)
{
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), kCompressionLevel) != Z_OK)
        throw std::runtime_error("zlib failed to compress " + path.string());
    packed.resize(packedSize);
    return packed;
}

std::vector<uint8_t> Header(int width, int height, uint8_t colourType)
{
    std::vector<uint8_t> header;
    PutU32(header, uint32_t(width));
    PutU32(header, uint32_t(height));
    header.insert(header.end(), {8, colourType, 0, 0, 0}); // 8-bit, deflate, adaptive filter, no interlace
    return header;
}

std::vector<uint8_t> RgbaFile(const std::filesystem::path& path, int width, int height,
                              const std::vector<uint8_t>& rgba)
{
    std::vector<uint8_t> file(std::begin(kSignature), std::end(kSignature));
    AppendChunk(file, "IHDR", Header(width, height, 6));
    AppendChunk(file, "IDAT", Deflate(path, FilterImage(width, height, kChannels, rgba)));
    AppendChunk(file, "IEND", {});
    return file;
}

// The palette in order of alpha, then brightness, so that neighbouring entries look alike: then
// the differences the row filters take between indices mean something.
IndexedImage Ordered(const IndexedImage& image)
{
    std::vector<size_t> order(image.palette.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto key = [&](size_t i) {
        const auto& c = image.palette[i];
        return std::array<int, 2>{c[3], 299 * c[0] + 587 * c[1] + 114 * c[2]};
    };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
    IndexedImage out;
    std::vector<uint8_t> slot(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        out.palette.push_back(image.palette[order[i]]);
        slot[order[i]] = uint8_t(i);
    }
    out.pixels.reserve(image.pixels.size());
    for (uint8_t p : image.pixels)
        out.pixels.push_back(slot[p]);
    return out;
}

std::vector<uint8_t> PaletteFile(const std::filesystem::path& path, int width, int height,
                                 const IndexedImage& given)
{
    const IndexedImage image = Ordered(given);
    std::vector<uint8_t> colours, alphas;
    for (const auto& entry : image.palette) {
        colours.insert(colours.end(), entry.begin(), entry.begin() + 3);
        alphas.push_back(entry[3]);
    }
    // Entries past the last see-through one are opaque without saying so.
    while (!alphas.empty() && alphas.back() == 255)
        alphas.pop_back();
    // Dithered rows mostly compress best unfiltered, smooth ones filtered: whichever is smaller.
    std::vector<uint8_t> raw;
    raw.reserve((size_t(width) + 1) * size_t(height));
    for (size_t y = 0; y < size_t(height); ++y) {
        raw.push_back(0);
        const auto row = image.pixels.begin() + long(y * size_t(width));
        raw.insert(raw.end(), row, row + width);
    }
    std::vector<uint8_t> packed = Deflate(path, raw);
    if (std::vector<uint8_t> filtered = Deflate(path, FilterImage(width, height, 1, image.pixels));
        filtered.size() < packed.size())
        packed = std::move(filtered);
    std::vector<uint8_t> file(std::begin(kSignature), std::end(kSignature));
    AppendChunk(file, "IHDR", Header(width, height, 3));
    AppendChunk(file, "PLTE", colours);
    if (!alphas.empty())
        AppendChunk(file, "tRNS", alphas);
    AppendChunk(file, "IDAT", packed);
    AppendChunk(file, "IEND", {});
    return file;
}

} // namespace

void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba)
{
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * kChannels)
        throw std::runtime_error("bad image size for " + path.string());

    // Whichever is smaller: nearly always the palette, at a third to a half of the size.
    std::vector<uint8_t> file = PaletteFile(path, width, height, Quantise(width, height, rgba));
    if (std::vector<uint8_t> full = RgbaFile(path, width, height, rgba); full.size() < file.size())
        file = std::move(full);

    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

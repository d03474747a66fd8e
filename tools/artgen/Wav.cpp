/*
 * Builds the whole WAV in memory, a 44-byte header and then the samples, and writes it to disk in
 * one go. Both helpers append to the same byte vector, so the order of the calls is the file
 * layout.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

void PutLE(std::vector<uint8_t>& out, uint32_t v, int bytes)
{
    // Lowest byte first whatever the host's byte order: v = 0x1234 with bytes = 2 appends 0x34,
    // then 0x12.
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char tag[4])
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate)
{
    constexpr int kBytesPerSample = 2;
    const uint32_t dataBytes = uint32_t(samples.size() * kBytesPerSample);

    std::vector<uint8_t> file;
    file.reserve(44 + dataBytes);
    PutTag(file, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
    PutLE(file, 36 + dataBytes, 4);
    PutTag(file, "WAVE");
    PutTag(file, "fmt ");
    PutLE(file, 16, 4);                                   // fmt chunk size
    PutLE(file, 1, 2);                                    // PCM
    PutLE(file, 1, 2);                                    // mono
    PutLE(file, uint32_t(sampleRate), 4);                 // sample rate
    PutLE(file, uint32_t(sampleRate * kBytesPerSample), 4); // byte rate
    PutLE(file, kBytesPerSample, 2);                      // block align
    PutLE(file, 16, 2);                                   // bits per sample
    PutTag(file, "data");
    PutLE(file, dataBytes, 4);
    for (float s : samples) {
        // Clamping comes first so the value fits int16_t: 1.0 and anything above give 32767, -1.0
        // gives -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutLE(file, uint32_t(uint16_t(int16_t(v))), 2);
    }

    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    // Closing flushes what is still buffered, so the test below catches a failed open, write or
    // flush alike.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

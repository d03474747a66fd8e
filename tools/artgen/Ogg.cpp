#include "Ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// libvorbis's state, released in the reverse order of set-up whatever happens in between.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool analysing = false;

    Encoder() { vorbis_info_init(&info); }
    ~Encoder()
    {
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
            vorbis_comment_clear(&comment);
        }
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void Put(std::vector<uint8_t>& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

void WriteOgg(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate, float quality)
{
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, 1, sampleRate, quality) != 0)
        throw std::runtime_error("vorbis cannot encode " + path.string() + " at this rate and quality");
    vorbis_comment_init(&e.comment);
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    // A fixed serial number keeps the output byte for byte the same on every run.
    ogg_stream_init(&e.stream, 0x43726174);
    e.analysing = true;

    std::vector<uint8_t> file;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page) != 0)
        Put(file, page);

    constexpr size_t kBlock = 4096;
    for (size_t at = 0;; at += kBlock) {
        const size_t n = std::min(kBlock, samples.size() - std::min(at, samples.size()));
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&e.dsp, int(n));
            for (size_t i = 0; i < n; ++i)
                buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
        }
        vorbis_analysis_wrote(&e.dsp, int(n)); // zero marks the end
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
                ogg_stream_packetin(&e.stream, &packet);
                while (ogg_stream_pageout(&e.stream, &page) != 0)
                    Put(file, page);
            }
        }
        if (n == 0)
            break;
    }
    while (ogg_stream_flush(&e.stream, &page) != 0)
        Put(file, page);

    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

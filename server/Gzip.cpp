/*
 * Compresses text in memory with zlib and decides from a request header whether the client takes
 * gzip. The two functions are independent and keep nothing between calls.
 */
#include "server/Gzip.h"

#include <zlib.h>

#include <stdexcept>

namespace lb {

std::string Gzip(std::string_view text) {
    z_stream stream{};
    // 15 window bits + 16 asks for the gzip wrapper.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib cannot start");
    // deflateBound gives the worst case for this stream's settings, so a single deflate call with
    // Z_FINISH has room for all its output; the spare bytes are cut off afterwards.
    std::string out(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // Thrown only after deflateEnd, so zlib's state is freed on this path too.
    if (status != Z_STREAM_END) throw std::runtime_error("zlib cannot compress");
    return out;
}

bool AcceptsGzip(std::string_view header) {
    while (!header.empty()) {
        const std::size_t comma = header.find(',');
        std::string_view item = header.substr(0, comma);
        header.remove_prefix(comma == std::string_view::npos ? header.size() : comma + 1);
        const std::size_t semicolon = item.find(';');
        std::string_view coding = item.substr(0, semicolon);
        std::string_view params = semicolon == std::string_view::npos ? "" : item.substr(semicolon + 1);
        while (!coding.empty() && coding.front() == ' ') coding.remove_prefix(1);
        while (!coding.empty() && coding.back() == ' ') coding.remove_suffix(1);
        // The first gzip item decides the answer; other codings, "*" included, are passed over.
        if (coding != "gzip" && coding != "x-gzip") continue;
        // Spaces are dropped so that "q = 0" reads like "q=0". A value such as q=0.5 is accepted,
        // because its 5 is neither a zero nor a dot.
        std::string q;
        for (const char c : params)
            if (c != ' ') q += c;
        // q=0, q=0.0, q=0.00 ... refuse it.
        if (q.starts_with("q=0") && q.find_first_not_of("0.", 2) == std::string::npos) return false;
        return true;
    }
    return false;
}

}  // namespace lb

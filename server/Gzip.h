#pragma once
#include <string>
#include <string_view>

namespace lb {

// The text as a gzip member (zlib, best compression: a board is compressed once and sent often).
std::string Gzip(std::string_view text);
// Whether an Accept-Encoding header value takes gzip (and does not refuse it with q=0).
bool AcceptsGzip(std::string_view acceptEncoding);

}  // namespace lb

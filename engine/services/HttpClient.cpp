#include "engine/services/HttpClient.h"

namespace eng {

namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

class OfflineHttpClient : public HttpClient {
public:
    std::shared_ptr<HttpRequest> Get(const std::string&) override {
        auto request = std::make_shared<HttpRequest>();
        request->Finish({false, "no HTTP client", {}});
        return request;
    }
    void Poll() override {}
};

std::shared_ptr<HttpClient>& Current() {
    static std::shared_ptr<HttpClient> client;
    return client;
}

}  // namespace

std::string EscapeForUrl(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

HttpClient& Http::Client() {
    static OfflineHttpClient offline;
    const auto& client = Current();
    return client ? *client : static_cast<HttpClient&>(offline);
}

void Http::Use(std::shared_ptr<HttpClient> client) { Current() = std::move(client); }

}  // namespace eng

#pragma once
#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/services/HttpClient.h"

namespace eng {

// HTTP through the browser's fetch: Get starts the request in the page and Poll picks up the
// answers that have come. The page reads the body as a stream and gives up once it grows past
// the limit, so a hostile server cannot fill the page's memory.
class FetchHttpClient : public HttpClient {
public:
    struct Limits {
        int totalMilliseconds = 20'000;
        std::size_t bodyBytes = 32 << 20;  // 32 MiB, as on the desktop
    };

    explicit FetchHttpClient(Limits limits);
    FetchHttpClient() : FetchHttpClient(Limits{}) {}
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    std::shared_ptr<HttpRequest> Get(const std::string& url) override;
    void Poll() override;

private:
    Limits limits_;
    std::unordered_map<int, std::shared_ptr<HttpRequest>> pending_;  // by the page's request id
};

}  // namespace eng

#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/services/HttpClient.h"

namespace eng {

struct CurlLibrary;

// HTTP over libcurl's multi interface: Get only queues the transfer and Poll does a slice of
// non-blocking work, so the frame never waits on the network. libcurl is opened by the first Get;
// without it every request fails, saying why.
class CurlHttpClient : public HttpClient {
public:
    // A request that has had no complete answer by then, or whose body would grow past bodyBytes,
    // ends as a failure. A board of a million lines is about 30 MB.
    struct Limits {
        long connectMilliseconds = 10'000;
        long totalMilliseconds = 20'000;
        std::size_t bodyBytes = 32 << 20;  // 32 MiB
    };

    explicit CurlHttpClient(Limits limits);
    CurlHttpClient() : CurlHttpClient(Limits{}) {}
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpRequest> Get(const std::string& url) override;
    void Poll() override;

private:
    struct Transfer;
    // Whether libcurl is open and the multi handle made, opening it on the first call.
    bool Started(std::string& error);

    Limits limits_;
    const CurlLibrary* curl_ = nullptr;
    void* multi_ = nullptr;  // CURLM, kept out of this header
    std::unordered_map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace eng

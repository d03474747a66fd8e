#pragma once
#include <memory>
#include <unordered_map>

#include "engine/services/HttpClient.h"

namespace eng {

// HTTP over libcurl's multi interface: Get only queues the transfer and Poll does a slice of
// non-blocking work, so the frame never waits on the network.
class CurlHttpClient : public HttpClient {
public:
    // A request that has had no complete answer by then ends as a failure.
    struct Limits {
        long connectMilliseconds = 10'000;
        long totalMilliseconds = 20'000;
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

    Limits limits_;
    void* multi_;  // CURLM, kept out of this header
    std::unordered_map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace eng

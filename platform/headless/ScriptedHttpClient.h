#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/HttpClient.h"

namespace eng {

// HTTP for tests: nothing leaves the process. Each request is answered by Answer at the first
// Poll after it was sent (a request without an Answer fails), unless Holding keeps it in flight.
class ScriptedHttpClient : public HttpClient {
public:
    std::function<HttpResult(const std::string& url)> Answer;
    bool Holding = false;
    std::vector<std::string> Requested;  // every address asked for, in order

    std::shared_ptr<HttpRequest> Get(const std::string& url) override;
    void Poll() override;

private:
    std::vector<std::pair<std::string, std::shared_ptr<HttpRequest>>> pending_;
};

}  // namespace eng

#include "platform/headless/ScriptedHttpClient.h"

namespace eng {

std::shared_ptr<HttpRequest> ScriptedHttpClient::Get(const std::string& url) {
    Requested.push_back(url);
    auto request = std::make_shared<HttpRequest>();
    pending_.emplace_back(url, request);
    return request;
}

void ScriptedHttpClient::Poll() {
    if (Holding) return;
    // Answers may send new requests; those wait for the next poll.
    auto answering = std::move(pending_);
    pending_.clear();
    for (auto& [url, request] : answering)
        request->Finish(Answer ? Answer(url) : HttpResult{false, "no scripted answer", {}});
}

}  // namespace eng

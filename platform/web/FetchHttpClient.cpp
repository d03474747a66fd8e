/*
 * Runs HTTP requests through functions on the page's Module.cratelune object. Get starts a request
 * and files it under the page's id; each Poll asks for the state of the pending ones, finishes
 * those that are settled and has the page forget them. This class finishes a request in Poll or in
 * its destructor and nowhere else, so answers reach callers only while something keeps polling.
 */
#include "platform/web/FetchHttpClient.h"

#include <emscripten.h>

#include <string>
#include <vector>

namespace eng {

namespace {

// The page's side: requests by id, each pending, done or failed (page.js).
EM_JS(int, cratelune_fetch_start, (const char* url, double limit, int milliseconds),
      { return Module.cratelune.fetchStart(UTF8ToString(url), limit, milliseconds); });
// 0 pending, 1 a 2xx answer, 2 a failure.
EM_JS(int, cratelune_fetch_state, (int id), { return Module.cratelune.fetch(id).state; });
EM_JS(double, cratelune_fetch_size, (int id), { return Module.cratelune.fetch(id).body.length; });
EM_JS(void, cratelune_fetch_copy_body, (int id, unsigned char* out),
      { HEAPU8.set(Module.cratelune.fetch(id).body, out); });
EM_JS(int, cratelune_fetch_copy_error, (int id, char* out, int capacity),
      { return stringToUTF8(Module.cratelune.fetch(id).error, out, capacity); });
EM_JS(void, cratelune_fetch_forget, (int id), { Module.cratelune.fetchForget(id); });

HttpResult Collect(int id, int state) {
    if (state == 1) {
        // The string gets its full length before the copy, because the page writes straight into
        // its memory.
        std::string body(static_cast<std::size_t>(cratelune_fetch_size(id)), '\0');
        if (!body.empty()) cratelune_fetch_copy_body(id, reinterpret_cast<unsigned char*>(body.data()));
        return {true, {}, std::move(body)};
    }
    // stringToUTF8 counts the terminator in the capacity, so a longer message is cut to at most
    // 199 bytes.
    std::vector<char> error(200, '\0');
    cratelune_fetch_copy_error(id, error.data(), static_cast<int>(error.size()));
    return {false, error.data(), {}};
}

}  // namespace

FetchHttpClient::FetchHttpClient(Limits limits) : limits_(limits) {}

FetchHttpClient::~FetchHttpClient() {
    // Callers share ownership of their requests and may hold them after the client is gone, so
    // each one is finished here instead of staying pending for good.
    for (auto& [id, request] : pending_) {
        cratelune_fetch_forget(id);
        request->Finish({false, "cancelled", {}});
    }
}

std::shared_ptr<HttpRequest> FetchHttpClient::Get(const std::string& url) {
    auto request = std::make_shared<HttpRequest>();
    const int id =
        cratelune_fetch_start(url.c_str(), static_cast<double>(limits_.bodyBytes), limits_.totalMilliseconds);
    pending_.emplace(id, request);
    return request;
}

void FetchHttpClient::Poll() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        const int state = cratelune_fetch_state(it->first);
        if (state == 0) {
            ++it;
            continue;
        }
        // Collect reads the answer out of the page, so it has to run before the id is forgotten.
        it->second->Finish(Collect(it->first, state));
        cratelune_fetch_forget(it->first);
        it = pending_.erase(it);
    }
}

}  // namespace eng

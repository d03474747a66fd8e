#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// What a finished GET gave back. A transport failure, an HTTP error status and a timeout are all
// failures; Error then says which, without the address (it may hold secrets).
struct HttpResult {
    bool Success = false;
    std::string Error;
    std::string Body;
};

// One GET as its caller sees it: not done until the client finishes it while being polled.
class HttpRequest {
public:
    bool Done() const { return done_; }
    const HttpResult& Result() const { return result_; }
    void Finish(HttpResult result) {
        result_ = std::move(result);
        done_ = true;
    }

private:
    HttpResult result_;
    bool done_ = false;
};

// Sends GET requests without ever blocking the frame: Poll moves every request on and finishes
// those whose answer (or failure) has come.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::shared_ptr<HttpRequest> Get(const std::string& url) = 0;
    virtual void Poll() = 0;
};

// Percent-escapes every byte but letters, digits and "-._~", so the text travels as one path segment.
std::string EscapeForUrl(std::string_view text);

// The app's client. Until one is put in place every request fails at once ("no HTTP client"), so
// nothing reaches the network unless the app asks for it.
class Http {
public:
    static HttpClient& Client();
    // Null puts the offline client back.
    static void Use(std::shared_ptr<HttpClient> client);
};

}  // namespace eng

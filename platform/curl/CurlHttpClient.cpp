#include "platform/curl/CurlHttpClient.h"

#include <string>

#include "platform/curl/CurlLibrary.h"

namespace eng {

namespace {

// The body as it arrives, held to its limit.
struct ReceivedBody {
    std::size_t limit = 0;
    std::string text;
    bool tooLong = false;
    bool outOfMemory = false;
};

// Called from C, so nothing may be thrown out of it; a short count makes libcurl stop the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* received) {
    auto& body = *static_cast<ReceivedBody*>(received);
    const std::size_t bytes = size * count;
    if (bytes > body.limit - body.text.size()) {
        body.tooLong = true;
        return 0;
    }
    try {
        body.text.append(data, bytes);
    } catch (...) {
        body.outOfMemory = true;
        return 0;
    }
    return bytes;
}

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// Only a 2xx answer is a success; a redirect is not followed and fails like any other status.
HttpResult ResultOf(const CurlLibrary& curl, CURL* easy, CURLcode code, ReceivedBody& body, const char* error) {
    if (body.tooLong || code == CURLE_FILESIZE_EXCEEDED)
        return {false, "the answer is longer than " + std::to_string(body.limit) + " bytes", {}};
    if (body.outOfMemory) return {false, "out of memory while reading the answer", {}};
    long status = 0;
    curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK && status >= 200 && status <= 299) return {true, {}, std::move(body.text)};
    if (code == CURLE_OK || code == CURLE_HTTP_RETURNED_ERROR) return {false, "HTTP " + std::to_string(status), {}};
    return {false, error[0] ? error : curl.easyStrerror(code), {}};
}

}  // namespace

struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpRequest> request;
    ReceivedBody body;
    char error[CURL_ERROR_SIZE] = {};
};

CurlHttpClient::CurlHttpClient(Limits limits) : limits_(limits) {}

CurlHttpClient::~CurlHttpClient() {
    if (!multi_) return;
    for (auto& [easy, transfer] : transfers_) {
        curl_->multiRemoveHandle(Multi(multi_), transfer->easy);
        curl_->easyCleanup(transfer->easy);
        transfer->request->Finish({false, "cancelled", {}});
    }
    curl_->multiCleanup(Multi(multi_));
}

bool CurlHttpClient::Started(std::string& error) {
    if (multi_) return true;
    if (!curl_) curl_ = CurlLibrary::Shared(error);
    if (!curl_) return false;
    multi_ = curl_->multiInit();
    if (!multi_) error = "the HTTP client could not start";
    return multi_ != nullptr;
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url) {
    auto request = std::make_shared<HttpRequest>();
    std::string error;
    if (!Started(error)) {
        request->Finish({false, error, {}});
        return request;
    }
    const CurlLibrary& curl = *curl_;
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->body.limit = limits_.bodyBytes;
    CURL* easy = transfer->easy = curl.easyInit();
    if (!easy) {
        request->Finish({false, "the HTTP client could not start a request", {}});
        return request;
    }
    curl.easySetopt(easy, CURLOPT_URL, url.c_str());
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl.easySetopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl.easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl.easySetopt(easy, CURLOPT_FAILONERROR, 1L);  // an error status is a failure, not a body
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");  // an address setting cannot reach files
    // A declared length past the limit fails before any of the body is read.
    curl.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.bodyBytes));
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectMilliseconds);
    curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, limits_.totalMilliseconds);
    curl.multiAddHandle(Multi(multi_), easy);
    transfers_.emplace(easy, std::move(transfer));
    return request;
}

void CurlHttpClient::Poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_->multiPerform(Multi(multi_), &running);
    int left = 0;
    while (CURLMsg* message = curl_->multiInfoRead(Multi(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = transfers_.find(message->easy_handle);
        if (found == transfers_.end()) continue;
        Transfer& t = *found->second;
        HttpResult result = ResultOf(*curl_, t.easy, message->data.result, t.body, t.error);
        curl_->multiRemoveHandle(Multi(multi_), t.easy);
        curl_->easyCleanup(t.easy);
        t.request->Finish(std::move(result));
        transfers_.erase(found);
    }
}

}  // namespace eng

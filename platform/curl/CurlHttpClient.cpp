#include "platform/curl/CurlHttpClient.h"

#include <curl/curl.h>

namespace eng {

struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpRequest> request;
    std::string body;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

void InitialiseOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

}  // namespace

CurlHttpClient::CurlHttpClient(Limits limits) : limits_(limits) {
    InitialiseOnce();
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& [easy, transfer] : transfers_) {
        curl_multi_remove_handle(Multi(multi_), transfer->easy);
        curl_easy_cleanup(transfer->easy);
        transfer->request->Finish({false, "cancelled", {}});
    }
    curl_multi_cleanup(Multi(multi_));
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url) {
    auto request = std::make_shared<HttpRequest>();
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    CURL* easy = transfer->easy = curl_easy_init();
    if (!easy || !multi_) {
        if (easy) curl_easy_cleanup(easy);
        request->Finish({false, "the HTTP client could not start a request", {}});
        return request;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);  // an error status is a failure, not a body
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectMilliseconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.totalMilliseconds);
    curl_multi_add_handle(Multi(multi_), easy);
    transfers_.emplace(easy, std::move(transfer));
    return request;
}

void CurlHttpClient::Poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = transfers_.find(message->easy_handle);
        if (found == transfers_.end()) continue;
        Transfer& t = *found->second;
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(Multi(multi_), t.easy);
        curl_easy_cleanup(t.easy);
        if (code == CURLE_OK)
            t.request->Finish({true, {}, std::move(t.body)});
        else
            t.request->Finish({false, t.error[0] ? t.error : curl_easy_strerror(code), {}});
        transfers_.erase(found);
    }
}

}  // namespace eng

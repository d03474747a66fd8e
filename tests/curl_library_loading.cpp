#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/services/HttpClient.h"
#include "platform/curl/CurlHttpClient.h"
#include "platform/curl/CurlLibrary.h"

namespace {

bool CurlLoaded() {
    void* library = dlopen(eng::CurlLibrary::kFile, RTLD_NOW | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
}

// Before any test has run: a program that links libcurl has it loaded from the start.
const bool curlAtStart = CurlLoaded();

TEST(CurlLibraryLoading, OpenedByTheFirstRequestNotBefore) {
    EXPECT_FALSE(curlAtStart);
    if (CurlLoaded()) GTEST_SKIP() << "another test in this process has made a request";
    eng::CurlHttpClient client;
    client.Poll();
    EXPECT_FALSE(CurlLoaded());
    // Port 1 on loopback refuses: the request fails on its own, after libcurl was opened for it.
    const std::shared_ptr<eng::HttpRequest> request = client.Get("http://127.0.0.1:1/");
    EXPECT_TRUE(CurlLoaded());
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->Done() && std::chrono::steady_clock::now() < giveUp) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request->Done());
    EXPECT_FALSE(request->Result().Success);
}

TEST(CurlLibraryLoading, MissingLibraryOrEntryPointIsAnError) {
    const struct {
        const char* file;
        const char* errorPart;
    } cases[] = {
        {"libcurl-that-is-not-there.so.4", "libcurl-that-is-not-there.so.4"},
        {"libz.so.1", "libcurl has no curl_global_init"},  // a library, but not libcurl
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(eng::CurlLibrary::Load(c.file, error), nullptr) << c.file;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.file << ": " << error;
    }
}

}  // namespace

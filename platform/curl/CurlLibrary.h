#pragma once
#include <curl/curl.h>

#include <memory>
#include <string>

namespace eng {

// One list of the entry points the client calls, as (member, symbol): the members and their
// lookup are both made from it, so neither can miss one.
#define CRATELUNE_CURL_ENTRY_POINTS(X)             \
    X(globalInit, curl_global_init)                \
    X(easyInit, curl_easy_init)                    \
    X(easyCleanup, curl_easy_cleanup)              \
    X(easySetopt, curl_easy_setopt)                \
    X(easyGetinfo, curl_easy_getinfo)              \
    X(easyStrerror, curl_easy_strerror)            \
    X(multiInit, curl_multi_init)                  \
    X(multiCleanup, curl_multi_cleanup)            \
    X(multiAddHandle, curl_multi_add_handle)       \
    X(multiRemoveHandle, curl_multi_remove_handle) \
    X(multiPerform, curl_multi_perform)            \
    X(multiInfoRead, curl_multi_info_read)

// libcurl's entry points, found in the library opened at run time. The library and what it brings
// with it (TLS, SSH, LDAP, Kerberos) hold several megabytes from the moment they are loaded, which
// a game that never reaches an online board should not pay: they are opened by the first request.
struct CurlLibrary {
#define CRATELUNE_CURL_MEMBER(member, symbol) decltype(&symbol) member = nullptr;
    CRATELUNE_CURL_ENTRY_POINTS(CRATELUNE_CURL_MEMBER)
#undef CRATELUNE_CURL_MEMBER

    static constexpr const char* kFile = "libcurl.so.4";

    // Opens `file` and finds every entry point; null, with why in `error`, when the library is
    // missing or lacks one of them. It stays loaded for the rest of the process.
    static std::unique_ptr<CurlLibrary> Load(const char* file, std::string& error);
    // The process's libcurl, loaded and initialised on the first call and kept until the process
    // ends; null with why in `error` if that failed.
    static const CurlLibrary* Shared(std::string& error);
};

}  // namespace eng

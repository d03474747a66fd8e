#pragma once
#include <curl/curl.h>

#include <memory>
#include <string>

namespace eng {

// libcurl's entry points, found in the library opened at run time. The library and what it brings
// with it (TLS, SSH, LDAP, Kerberos) hold several megabytes from the moment they are loaded, which
// a game that never reaches an online board should not pay: they are opened by the first request.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;

    static constexpr const char* kFile = "libcurl.so.4";

    // Opens `file` and finds every entry point; null, with why in `error`, when the library is
    // missing or lacks one of them. It stays loaded for the rest of the process.
    static std::unique_ptr<CurlLibrary> Load(const char* file, std::string& error);
    // The process's libcurl, loaded and initialised on the first call and kept until the process
    // ends; null with why in `error` if that failed.
    static const CurlLibrary* Shared(std::string& error);
};

}  // namespace eng

#include "platform/curl/CurlLibrary.h"

#include <dlfcn.h>

namespace eng {

namespace {

template <typename Function>
bool Find(void* library, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) error = std::string("libcurl has no ") + name;
    return function != nullptr;
}

}  // namespace

std::unique_ptr<CurlLibrary> CurlLibrary::Load(const char* file, std::string& error) {
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        error = why ? why : std::string("cannot open ") + file;
        return nullptr;
    }
    auto curl = std::make_unique<CurlLibrary>();
    const bool found = Find(library, "curl_global_init", curl->globalInit, error) &&
                       Find(library, "curl_easy_init", curl->easyInit, error) &&
                       Find(library, "curl_easy_cleanup", curl->easyCleanup, error) &&
                       Find(library, "curl_easy_setopt", curl->easySetopt, error) &&
                       Find(library, "curl_easy_getinfo", curl->easyGetinfo, error) &&
                       Find(library, "curl_easy_strerror", curl->easyStrerror, error) &&
                       Find(library, "curl_multi_init", curl->multiInit, error) &&
                       Find(library, "curl_multi_cleanup", curl->multiCleanup, error) &&
                       Find(library, "curl_multi_add_handle", curl->multiAddHandle, error) &&
                       Find(library, "curl_multi_remove_handle", curl->multiRemoveHandle, error) &&
                       Find(library, "curl_multi_perform", curl->multiPerform, error) &&
                       Find(library, "curl_multi_info_read", curl->multiInfoRead, error);
    if (!found) {
        dlclose(library);
        return nullptr;
    }
    return curl;
}

const CurlLibrary* CurlLibrary::Shared(std::string& error) {
    static std::string why;
    // Never freed: a client kept in a static may still clean up through it as the program exits.
    static const CurlLibrary* const shared = [] {
        auto curl = Load(kFile, why);
        if (curl && curl->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            why = "libcurl could not start";
            curl.reset();
        }
        return curl.release();
    }();
    if (!shared) error = why;
    return shared;
}

}  // namespace eng

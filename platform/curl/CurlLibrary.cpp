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
#define CRATELUNE_CURL_FIND(member, symbol) &&Find(library, #symbol, curl->member, error)
    const bool found = true CRATELUNE_CURL_ENTRY_POINTS(CRATELUNE_CURL_FIND);
#undef CRATELUNE_CURL_FIND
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

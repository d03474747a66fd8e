#include "engine/core/SceneService.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

void AbortMissingSceneService(std::string_view signature) {
    // Both compilers spell the template argument as "T = Name" in the signature.
    std::string_view name = signature;
    if (const auto at = signature.find("T = "); at != std::string_view::npos) {
        name = signature.substr(at + 4);
        name = name.substr(0, name.find_first_of(";]"));
    }
    std::fprintf(stderr, "no %.*s in this scene: its scene service was asked for while the scene has none\n",
                 static_cast<int>(name.size()), name.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace eng

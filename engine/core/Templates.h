#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Object;

// Object templates ("Prefabs/GamePrefabs/EmptySpaceGO"): factories that build an object with its
// components and children. The created hooks run once the whole object is built.
class Templates {
public:
    using Factory = std::function<Object*(Object* parent)>;

    static void Register(const std::string& path, Factory factory);
    static bool Has(const std::string& path);
    // Every registered path, in name order.
    static std::vector<std::string> Paths();
    // Builds the template under `parent` (or at the root) and returns it; a missing path is a
    // programming error and aborts with its name.
    // A path is looked up as it is given: a name from the asset table costs no string of its own.
    static Object* Create(std::string_view path, Object* parent = nullptr);
    // As Create, placed at a world position.
    static Object* Create(std::string_view path, Vec3 worldPosition, Object* parent);
};

}  // namespace eng

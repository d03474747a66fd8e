#include "engine/core/Templates.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

namespace {
struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};
using TemplateTable = std::unordered_map<std::string, Templates::Factory, PathHash, std::equal_to<>>;

TemplateTable& Registry() {
    static TemplateTable registry;
    return registry;
}

// The position is set before the build closes, so created hooks already see it.
Object* Build(std::string_view path, Object* parent, std::optional<Vec3> worldPosition) {
    const auto it = Registry().find(path);
    if (it == Registry().end()) {
        std::fprintf(stderr, "no object template \"%.*s\"\n", static_cast<int>(path.size()), path.data());
        std::abort();
    }
    World::Build build(World::Current());
    Object* o = it->second(parent);
    if (worldPosition) o->SetPosition(*worldPosition);
    return o;
}
}  // namespace

void Templates::Register(const std::string& path, Factory factory) { Registry()[path] = std::move(factory); }

bool Templates::Has(const std::string& path) { return Registry().contains(path); }

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> paths;
    paths.reserve(Registry().size());
    for (const auto& entry : Registry()) paths.push_back(entry.first);
    std::sort(paths.begin(), paths.end());
    return paths;
}

Object* Templates::Create(std::string_view path, Object* parent) { return Build(path, parent, std::nullopt); }

Object* Templates::Create(std::string_view path, Vec3 worldPosition, Object* parent) {
    return Build(path, parent, worldPosition);
}

}  // namespace eng

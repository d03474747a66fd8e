#include "engine/core/SceneManager.h"

#include <cstdio>
#include <unordered_map>

#include "engine/core/World.h"

namespace eng {

namespace {
struct State {
    std::unordered_map<std::string, SceneManager::Builder> builders;
    std::string active;
    std::string pending;
    std::function<bool(const std::string&)> hold;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::Has(const std::string& name) { return S().builders.contains(name); }

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        std::fprintf(stderr, "no scene \"%s\"\n", name.c_str());
        return;
    }
    S().pending = name;
}

const std::string& SceneManager::ActiveScene() { return S().active; }

bool SceneManager::ApplyPendingLoad() {
    if (S().pending.empty() || (S().hold && S().hold(S().pending))) return false;
    const std::string name = std::exchange(S().pending, {});
    World& world = World::Current();
    world.ClearScene();
    S().active = name;
    World::Build build(world);
    S().builders.at(name)();
    return true;
}

void SceneManager::HoldLoadsWhile(std::function<bool(const std::string& scene)> hold) { S().hold = std::move(hold); }

void SceneManager::Reset() {
    S().active.clear();
    S().pending.clear();
    S().hold = nullptr;
}

}  // namespace eng

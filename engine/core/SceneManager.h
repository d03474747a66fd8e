#pragma once
#include <functional>
#include <string>

namespace eng {

// Scenes by name. A load asked for during a frame happens at the end of that frame (or of the
// first frame no hold is on it): every object not kept across loads is removed, then the scene's
// builder runs.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static void LoadScene(const std::string& name);
    static const std::string& ActiveScene();

    // Called by the engine at the end of a frame; returns whether a scene was loaded.
    static bool ApplyPendingLoad();
    // While `hold` is true of the scene asked for, its load waits and the current scene runs on
    // (the browser holds a scene whose assets are still on their way). Empty: no load waits.
    static void HoldLoadsWhile(std::function<bool(const std::string& scene)> hold);
    static void Reset();
};

}  // namespace eng

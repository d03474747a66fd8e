#include "game/setup/Master.h"

#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

void Master::Update() {
    if (eng::Input::KeyDown(eng::Key::F)) {
        auto& engine = eng::Engine::Get();
        engine.SetFullScreen(!engine.IsFullScreen());
    }
}

void Master::ChangeScene(const std::string& SceneName) { eng::SceneManager::LoadScene(SceneName); }

std::string Master::FixStringLineLength(std::string StringToFix, int LineLength) {
    if (LineLength <= 0) return StringToFix;
    const auto length = static_cast<long>(StringToFix.size());
    long p = LineLength;
    while (p < length) {
        long at = p;
        while (at > 0 && StringToFix[static_cast<std::size_t>(at)] != ' ') --at;
        // A word longer than a line (no space since the last break) stays whole; the line runs
        // long until the next space rather than the loop stopping or cutting the word.
        if (StringToFix[static_cast<std::size_t>(at)] != ' ' || at <= p - LineLength) {
            at = p;
            while (at < length && StringToFix[static_cast<std::size_t>(at)] != ' ') ++at;
            if (at >= length) break;
        }
        StringToFix[static_cast<std::size_t>(at)] = '\n';
        p = at + LineLength;
    }
    return StringToFix;
}

#include "app/ScenarioRunner.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/ScenarioArgs.h"
#include "app/StateDump.h"
#include "engine/core/SceneManager.h"
#include "engine/Engine.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/SingleBoxScript.h"
#include "game/boxes/BigBoxScript.h"
#include "game/common/Modes.h"
#include "game/setup/BusyScript.h"
#include "game/setup/Master.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScriptedAdService.h"

ScenarioRunner::ScenarioRunner(eng::Engine& engine, eng::HeadlessPlatform& platform, std::ostream& out)
    : engine_(engine), platform_(platform), out_(out), ads_(std::make_shared<eng::ScriptedAdService>()) {
    eng::Ads::Use(ads_);
    Add("mode", [](const auto& w, std::string& error) {
        if (!Arity(w, 1, 1, error)) return false;
        if (!Modes::IsKnown(w[1])) return error = "unknown mode \"" + w[1] + "\"", false;
        Master::Instance->ModeSetForGame = w[1];
        return true;
    });
    Add("scene", [this](const auto& w, std::string& error) {
        if (!Arity(w, 1, 1, error)) return false;
        if (!eng::SceneManager::Has(w[1])) return error = "unknown scene \"" + w[1] + "\"", false;
        eng::SceneManager::LoadScene(w[1]);
        return Frames(1);
    });
    Add("frames", [this](const auto& w, std::string& error) {
        long n = 0;
        if (!Arity(w, 1, 1, error)) return false;
        if (!Number(w[1], n) || n < 0) return error = "frames needs a whole number, 0 or more", false;
        return Frames(n);
    });
    Add("settle", [this](const auto& w, std::string& error) {
        long n = 3600;
        if (!Arity(w, 0, 1, error)) return false;
        if (w.size() == 2 && (!Number(w[1], n) || n < 0)) return error = "settle needs a whole number of frames", false;
        return Settle(n);
    });
    Add("tap", [this](const auto& w, std::string& error) {
        float x = 0, y = 0;
        if (!Arity(w, 2, 2, error)) return false;
        if (!Number(w[1], x) || !Number(w[2], y)) return error = "tap needs a world point X Y", false;
        Tap(x, y);
        return true;
    });
    Add("key", [this](const auto& w, std::string& error) {
        if (!Arity(w, 1, 1, error)) return false;
        if (w[1] == "back")
            platform_.PressKey(eng::Key::Back);
        else if (w[1] == "F")
            platform_.PressKey(eng::Key::F);
        else
            return error = "key is back or F", false;
        return Frames(1);
    });
    Add("focus", [this](const auto& w, std::string& error) {
        if (!Arity(w, 1, 1, error)) return false;
        if (w[1] != "lost" && w[1] != "back") return error = "focus is lost or back", false;
        platform_.SetInBackground(w[1] == "lost");
        return Frames(1);
    });
    AddPieceCommands(*this);
    AddBoxCommands(*this);
    AddEndingCommands(*this);
    AddRecordCommands(*this, out_);
    Add("dump", [this](const auto& w, std::string& error) {
        if (!Arity(w, 0, 0, error)) return false;
        out_ << DumpState() << std::endl;  // a driving program reads it at once
        return true;
    });
}

ScenarioRunner::~ScenarioRunner() { eng::Ads::Use(nullptr); }

void ScenarioRunner::Add(const std::string& name, Handler handler) { commands_[name] = std::move(handler); }

bool ScenarioRunner::Frames(long n) {
    for (long i = 0; i < n && !engine_.QuitRequested(); ++i) engine_.RunFrame();
    return true;
}

// Still: the board is not busy and no tile, shape, box or slot refill is on the move. (Tweens of
// the belt, the warning light and the backgrounds never stop, so they do not count.)
bool ScenarioRunner::Settle(long maxFrames) {
    const auto still = [] {
        const eng::World& world = eng::World::Current();
        const BusyScript* busy = world.FindComponent<BusyScript>();
        if (busy && busy->BUSY) return false;
        const auto* sgs = world.FindComponent<SelectabilityGuruScript>();
        const auto* creator = world.FindComponent<NextShapeCreatorScript>();
        if ((sgs && sgs->Busy) || (creator && (creator->Busy || creator->ShapesAreBusy))) return false;
        return !world.AnyComponent<SingleBoxScript>([](const SingleBoxScript& t) { return t.Busy; }) &&
               !world.AnyComponent<PlayableShapeScript>([](const PlayableShapeScript& s) { return s.Busy; }) &&
               !world.AnyComponent<BigBoxScript>([](const BigBoxScript& b) { return b.Busy; });
    };
    for (long i = 0; i < maxFrames && !still(); ++i) engine_.RunFrame();
    return true;
}

void ScenarioRunner::Tap(float x, float y) {
    platform_.PointerToWorld({x, y, 0});
    engine_.RunFrame();
    platform_.Press();
    engine_.RunFrame();
    platform_.Release();
    engine_.RunFrame();
}

bool ScenarioRunner::Execute(const std::vector<std::string>& words, std::string& error) {
    const auto it = commands_.find(words[0]);
    if (it == commands_.end()) {
        error = "unknown command \"" + words[0] + "\"";
        return false;
    }
    return it->second(words, error);
}

bool ScenarioRunner::Run(std::istream& script, std::string& error) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty() || words[0][0] == '#') continue;
        std::string why;
        if (!Execute(words, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    return true;
}

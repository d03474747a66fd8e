#include "app/ScenarioRunner.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>
#include <thread>

#include "app/ScenarioArgs.h"
#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateReport.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/SingleBoxScript.h"
#include "game/boxes/BigBoxScript.h"
#include "game/common/Modes.h"
#include "game/leaderboard/LeaderBoardManipulatorScript.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/menus/MenuAtWork.h"
#include "game/presentation/TransitionDump.h"
#include "game/setup/BusyScript.h"
#include "game/setup/Master.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScriptedAdService.h"

namespace {

// A word of the script as a message quotes it: bytes that are not printable ASCII as \xNN.
std::string Quoted(const std::string& word) {
    std::string out = "\"";
    for (const unsigned char c : word) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out + "\"";
}

enum class LineRead { Line, End, TooLong, Broken };

// One line without its end, at most kLongestLine bytes of it.
LineRead ReadLine(std::istream& in, std::string& line) {
    std::array<char, ScenarioRunner::kLongestLine + 1> buffer;
    in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (in.bad()) return LineRead::Broken;
    if (in.fail()) return in.gcount() == 0 && in.eof() ? LineRead::End : LineRead::TooLong;
    // The count takes in the line end when there was one; a last line may have none.
    const auto stored = static_cast<std::size_t>(in.gcount()) - (in.eof() ? 0 : 1);
    line.assign(buffer.data(), stored);
    return LineRead::Line;
}

}  // namespace

ScenarioRunner::ScenarioRunner(eng::Engine& engine, eng::HeadlessPlatform& platform, std::ostream& out)
    : engine_(engine), platform_(platform), out_(out), ads_(std::make_shared<eng::ScriptedAdService>()) {
    eng::Ads::Use(ads_);
    Add("mode", [](const auto& w, std::string& error) {
        if (!Arity(w, 1, 1, error)) return false;
        if (!Modes::IsKnown(w[1])) return error = "unknown mode " + Quoted(w[1]), false;
        if (!Master::Instance) return error = "there is no Master to take the mode", false;
        Master::Instance->ModeSetForGame = w[1];
        return true;
    });
    Add("scene", [this](const auto& w, std::string& error) {
        if (!Arity(w, 1, 1, error)) return false;
        if (!eng::SceneManager::Has(w[1])) return error = "unknown scene " + Quoted(w[1]), false;
        eng::SceneManager::LoadScene(w[1]);
        return Frames(1);
    });
    Add("frames", [this](const auto& w, std::string& error) {
        long n = 0;
        if (!Arity(w, 1, 1, error)) return false;
        if (!NumberIn(w[1], 0L, kMostFrames, n))
            return error = "frames needs a whole number from 0 to " + std::to_string(kMostFrames), false;
        return Frames(n);
    });
    Add("settle", [this](const auto& w, std::string& error) {
        long n = 3600;
        if (!Arity(w, 0, 1, error)) return false;
        if (w.size() == 2 && !NumberIn(w[1], 0L, kMostFrames, n))
            return error = "settle needs a whole number of frames from 0 to " + std::to_string(kMostFrames), false;
        return Settle(n);
    });
    Add("tap", [this](const auto& w, std::string& error) {
        constexpr auto far = static_cast<float>(kFarthestPoint);
        float x = 0, y = 0;
        if (!Arity(w, 2, 2, error)) return false;
        if (!NumberIn(w[1], -far, far, x) || !NumberIn(w[2], -far, far, y))
            return error = "tap needs a world point X Y, each from -" + std::to_string(kFarthestPoint) + " to " +
                           std::to_string(kFarthestPoint),
                   false;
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
    AddResumeCommands(*this);
    Add("shot", [this](const auto& w, std::string& error) {
        if (!Arity(w, 1, 1, error)) return false;
        const std::string& name = w[1];
        const bool plain = name.size() <= kLongestShotName &&
                           std::all_of(name.begin(), name.end(),
                                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
        if (!plain)
            return error = "shot needs a name of letters, digits, - and _, at most " +
                           std::to_string(kLongestShotName) + " of them",
                   false;
        return !shot_ || shot_(name, error);
    });
    Add("dump", [this](const auto& w, std::string& error) {
        if (!Arity(w, 0, 0, error)) return false;
        out_ << eng::StateReport::Get().Write() << std::endl;  // a driving program reads it at once
        return true;
    });
}

ScenarioRunner::~ScenarioRunner() { eng::Ads::Use(nullptr); }

void ScenarioRunner::Add(const std::string& name, Handler handler) { commands_[name] = std::move(handler); }

bool ScenarioRunner::Frames(long n) {
    for (long i = 0; i < n && !engine_.QuitRequested(); ++i) engine_.RunFrame();
    return true;
}

// Still: the board is not busy, no tile, shape, box or slot refill is on the move, no menu is
// still acting on a tap, no leaderboard request is in flight and the leaderboard screen is neither
// building nor scrolling. (Tweens of the belt, the warning light and the backgrounds never stop,
// so they do not count.)
bool ScenarioRunner::Settle(long maxFrames) {
    const auto still = [] {
        if (TransitionRunning() || MenuAtWork()) return false;
        if (const LeaderboardNumberThree* client = LeaderboardNumberThree::Instance; client && client->Busy)
            return false;
        if (const auto* list = LeaderBoardManipulatorScript::Find(); list && !list->Still()) return false;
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
    for (long i = 0; i < maxFrames && !still(); ++i) {
        engine_.RunFrame();
        // An answer from the network comes in wall time: frames alone would use up the budget first.
        if (LeaderboardNumberThree::Instance && LeaderboardNumberThree::Instance->Busy)
            std::this_thread::sleep_for(kNetworkWaitPerFrame);
    }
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
    if (words.empty()) return error = "no command", false;
    const auto it = commands_.find(words[0]);
    if (it == commands_.end()) {
        error = "unknown command " + Quoted(words[0]);
        return false;
    }
    return it->second(words, error);
}

bool ScenarioRunner::Run(std::istream& script, std::string& error) {
    std::string line;
    for (int number = 1;; ++number) {
        const LineRead read = ReadLine(script, line);
        if (read == LineRead::End) return true;
        std::string why;
        if (read == LineRead::Broken)
            why = "the script could not be read";
        else if (read == LineRead::TooLong)
            why = "longer than " + std::to_string(kLongestLine) + " bytes";
        else if (number > kMostLines)
            why = "a script holds at most " + std::to_string(kMostLines) + " lines";
        if (why.empty()) {
            std::istringstream in(line);
            std::vector<std::string> words;
            for (std::string w; in >> w;) words.push_back(w);
            if (words.empty() || words[0][0] == '#') continue;
            if (Execute(words, why)) continue;
        }
        error = "line " + std::to_string(number) + ": " + why;
        return false;
    }
}

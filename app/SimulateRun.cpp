#include "app/SimulateRun.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/boxes/BigBoxScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/ScoreScript.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"
#include "game/setup/UIKeeperScript.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Reads the game's state after every frame until the game's scene is gone: a watched game hands
// over to the menu once game over has smashed its last boxes.
class GameWatcher {
public:
    void Sample(SimulatedGame& game) {
        if (!scaler_) Find();
        if (!scaler_) return;
        everInMotion_ = everInMotion_ || scaler_->GameInMotion;
        if (const UIKeeperScript* ui = ui_.get(); ui && ui->_ScoreScript) game.score = ui->_ScoreScript->GetScore();
        if (objectives_) game.shapesPlayed = objectives_->GetShapesPlayed();
        if (leveling_ && leveling_->ClassicLevel > game.highestStage) game.highestStage = leveling_->ClassicLevel;
        if (boxes_) CountSmashes(game);
        if (busy_) game.busyRepairs = busy_->RepairsStarted;
    }
    bool Over() const { return everInMotion_ && !scaler_; }

private:
    void Find() {
        eng::World& world = eng::World::Current();
        scaler_ = world.FindComponent<SkillScalerScript>();
        ui_ = world.FindComponent<UIKeeperScript>();
        objectives_ = world.FindComponent<GameObjectiveScript>();
        leveling_ = world.FindComponent<ClassicInGameLevelingScript>();
        boxes_ = world.FindComponent<BoxCheckerScript>();
        busy_ = world.FindComponent<BusyScript>();
    }
    void CountSmashes(SimulatedGame& game) {
        for (const auto& box : boxes_->BigBoxList) {
            if (!box || !box->DestroyingSelf) continue;
            bool seen = false;
            for (const auto& counted : smashed_) seen = seen || counted.get() == box.get();
            if (seen) continue;
            smashed_.push_back(box);
            ++game.boxesByTier[box->Tier().Index()];
        }
    }

    eng::Ref<SkillScalerScript> scaler_;
    eng::Ref<UIKeeperScript> ui_;
    eng::Ref<GameObjectiveScript> objectives_;
    eng::Ref<ClassicInGameLevelingScript> leveling_;
    eng::Ref<BoxCheckerScript> boxes_;
    eng::Ref<BusyScript> busy_;
    std::vector<eng::Ref<BigBoxScript>> smashed_;
    bool everInMotion_ = false;
};

std::string GameLine(long index, std::uint64_t seed, const SimulatedGame& game) {
    eng::Json tiers;
    for (const BoxTier& tier : kBoxTiers) tiers.Number(tier.name, game.boxesByTier[tier.Index()]);
    eng::Json out;
    out.Number("game", static_cast<double>(index));
    out.String("seed", std::to_string(seed));
    out.Number("score", game.score);
    out.Number("shapes_played", game.shapesPlayed);
    out.Raw("boxes", tiers.Close());
    out.Number("highest_stage", game.highestStage);
    out.Number("frames", static_cast<double>(game.frames));
    out.Number("simulated_seconds", game.simulatedSeconds);
    out.Number("busy_repairs", game.busyRepairs);
    out.Bool("capped", game.capped);
    return out.Close();
}

}  // namespace

std::uint64_t SimulatedGameSeed(std::uint64_t seed, long index) {
    return SplitMix(SplitMix(seed) ^ static_cast<std::uint64_t>(index));
}

SimulatedGame SimulateGame(const Options& options, const std::string& assets, std::uint64_t seed, long frameCap) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, assets);
    return SimulateGame(engine, options, seed, frameCap);
}

SimulatedGame SimulateGame(eng::Engine& engine, const Options& options, std::uint64_t seed, long frameCap) {
    engine.Restart();
    engine.SetSimulating(true);
    Options game = options;
    game.seed = seed;
    game.scene = "MainGame";  // a watch game starts in play, never on the opening
    SimulatedGame result;
    if (!StartGame(engine, game)) return result;
    GameWatcher watcher;
    while (result.frames < frameCap && !watcher.Over() && !engine.QuitRequested()) {
        engine.RunFrame();
        ++result.frames;
        watcher.Sample(result);
    }
    result.capped = !watcher.Over();
    result.simulatedSeconds = eng::Time::Now();
    return result;
}

int RunSimulation(const Options& options, const std::string& assets) {
    const auto start = std::chrono::steady_clock::now();
    double simulated = 0;
    long capped = 0, repairs = 0;
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, assets);
    for (long i = 0; i < options.simulate; ++i) {
        const std::uint64_t seed = SimulatedGameSeed(options.seed, i);
        const SimulatedGame game = SimulateGame(engine, options, seed);
        simulated += game.simulatedSeconds;
        capped += game.capped;
        repairs += game.busyRepairs;
        std::printf("%s\n", GameLine(i, seed, game).c_str());
        std::fflush(stdout);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    eng::Json summary;
    summary.Number("games", static_cast<double>(options.simulate));
    summary.String("mode", options.mode);
    summary.String("seed", std::to_string(options.seed));
    summary.Number("capped_games", static_cast<double>(capped));
    summary.Number("busy_repairs", static_cast<double>(repairs));
    summary.Number("simulated_seconds", simulated);
    summary.Number("wall_seconds", wall);
    std::printf("%s\n", summary.Close().c_str());
    return 0;
}

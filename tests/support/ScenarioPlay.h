#pragma once
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "app/ScenarioRunner.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/setup/Master.h"
#include "support/GameFixture.h"

// The real game driven by scenario lines, with one runner for the whole test so that the
// advertisements it scripts stay in place.
class ScenarioPlay : public GameFixture {
protected:
    explicit ScenarioPlay(const char* mode = "Classic") : GameFixture(mode) {}

    // Runs the lines and returns what they printed; a bad line fails the test.
    std::string Play(const std::string& script) {
        if (!runner_) runner_ = std::make_unique<ScenarioRunner>(engine, platform, out_);
        out_.str("");
        std::istringstream in(script);
        std::string error;
        EXPECT_TRUE(runner_->Run(in, error)) << error;
        return out_.str();
    }
    // False with the runner's reason when a line is refused.
    bool TryPlay(const std::string& script, std::string& error) {
        if (!runner_) runner_ = std::make_unique<ScenarioRunner>(engine, platform, out_);
        std::istringstream in(script);
        return runner_->Run(in, error);
    }
    // A new game of that mode from a seeded generator.
    void StartFresh(const std::string& mode, std::uint64_t seed) {
        Master::Instance->ModeSetForGame = mode;
        eng::Random::Seed(seed);
        eng::SceneManager::LoadScene("MainGame");
        Frames(1);
    }

private:
    std::ostringstream out_;
    std::unique_ptr<ScenarioRunner> runner_;
};

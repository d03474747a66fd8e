#pragma once
#include <cstdint>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/scenes/Scenes.h"
#include "game/setup/Master.h"
#include "platform/headless/HeadlessPlatform.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

// A seeded Classic game past its opening: slots full, game in motion, nobody playing.
struct RunningGame {
    eng::HeadlessPlatform platform;
    eng::Engine engine{platform, CRATELUNE_TEST_ASSETS};

    explicit RunningGame(std::uint64_t seed) {
        RegisterScenes();
        CreateAppWideObject();
        eng::Random::Seed(seed);
        Restart();
    }
    void Restart() {
        Master::Instance->ModeSetForGame = "Classic";
        eng::SceneManager::LoadScene("MainGame");
        for (int i = 0; i < 900; ++i) engine.RunFrame();
    }
    // The belt never fills, so the board stays ours.
    void StopTheBelt() { Get<SkillScalerScript>()->TimeBetweenEachBoxAddition = 1e9f; }

    template <class T>
    T* Get() {
        return eng::World::Current().FindComponent<T>();
    }
    // A loose tile of value 1 lying on a free space.
    void LayTile(EmptySpaceScript* space) { space->LayTile(1, Get<NextShapeCreatorScript>()->_SingleBoxDesignerClass); }
};

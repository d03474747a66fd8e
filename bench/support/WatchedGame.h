#pragma once
#include <cstdint>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "game/ai/InGameAIScript.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "platform/headless/HeadlessPlatform.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

// A seeded watch game played on until the board holds at least `fill` tiles, the three slots are
// filled and a shape still fits, then held there: a position the computer player meets in a real game.
struct WatchedGame {
    eng::HeadlessPlatform platform;
    eng::Engine engine{platform, CRATELUNE_TEST_ASSETS};
    InGameAIScript* ai = nullptr;
    bool found = false;

    WatchedGame(std::uint64_t seed, int fill) {
        Options options;
        options.headless = true;
        options.mode = "ClassicAIMode";
        options.seed = seed;
        options.scene = "MainGame";
        if (!StartGame(engine, options)) return;
        constexpr int kFrameCap = 60 * 60 * 20;
        for (int frame = 0; frame < kFrameCap && !found; ++frame) {
            engine.RunFrame();
            ai = eng::World::Current().FindComponent<InGameAIScript>();
            found = ai && ai->_SelectabilityGuruScript && TilesOnBoard() >= fill && SlotsFilled() &&
                    ai->CheckIfThereAreAnyValidPlacements() == InGameAIScript::kShapeFits;
        }
    }

    bool SlotsFilled() const {
        for (const auto& slot : ai->_NextShapeCreatorScript->_PlayableShapeScripts)
            if (!slot) return false;
        return true;
    }
    int TilesOnBoard() const {
        int tiles = 0;
        for (const auto& column : ai->_SelectabilityGuruScript->EmptySpaceSczs)
            for (const auto& space : column) tiles += space && space->Occupied;
        return tiles;
    }
};

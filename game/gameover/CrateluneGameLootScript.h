#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// The run rewards of a game. This game awards none, so the three counts stay 0 and there are
// no prize tickers to dissolve; game over still reads them and hands them on.
class CrateluneGameLootScript : public eng::Component {
public:
    static inline CrateluneGameLootScript* Instance = nullptr;

    std::int32_t ZCoins = 0;
    std::int32_t Cards = 0;
    std::int32_t Meters = 0;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void DissolvePrizeTickers() {}
};

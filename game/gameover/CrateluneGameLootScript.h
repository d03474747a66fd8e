#pragma once
#include <cstdint>

#include "engine/core/SceneService.h"

// The run rewards of a game. This game awards none, so the three counts stay 0 and there are
// no prize tickers to dissolve; game over still reads them and hands them on.
class CrateluneGameLootScript : public eng::SceneService<CrateluneGameLootScript> {
public:
    std::int32_t ZCoins = 0;
    std::int32_t Cards = 0;
    std::int32_t Meters = 0;

    void DissolvePrizeTickers() {}
};

#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Singleton.h"

// App-wide menu state and the two hiscores.
class CrateluneMasterScript : public eng::Singleton<CrateluneMasterScript> {
public:
    bool HasModeButtonBeenShown = false;
    std::int32_t ClassicHiscore = 0;
    std::int32_t MarathonHiscore = 0;
    std::string CurrentMenuMode = "Classic";
};

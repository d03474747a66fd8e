#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "game/board/SingleBoxDataClass.h"

// One square tile of a shape, and later of the board.
class SingleBoxScript : public eng::Component {
public:
    int ValueReference = 0;
    std::optional<SingleBoxDataClass> _SingleBoxDataClass;  // none: a tile worth nothing

    // Hands attached run-reward loot to be collected; tiles carry none yet.
    void CashInLoot() {}
};

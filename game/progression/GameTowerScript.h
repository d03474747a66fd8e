#pragma once
#include "engine/core/Component.h"

// Feeds the tower's brick rows onto the board; busy while a row drops.
class GameTowerScript : public eng::Component {
public:
    bool Busy = false;
};

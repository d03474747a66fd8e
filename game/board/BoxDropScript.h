#pragma once
#include "engine/core/Component.h"

// Drops the board's loose tiles when nothing fits; busy while they fall.
class BoxDropScript : public eng::Component {
public:
    bool Busy = false;
};

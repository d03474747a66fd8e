#pragma once
#include "engine/core/Component.h"

// Runs the box checks after a move in their fixed order; busy while they run.
class ChancellorOfTheBoxCheckerScript : public eng::Component {
public:
    bool Busy = false;
};

#pragma once
#include "engine/core/Component.h"

// Grows the standing box strip by strip; busy while it does.
class BoxEvolutionScript : public eng::Component {
public:
    bool Busy = false;
};

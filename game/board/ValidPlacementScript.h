#pragma once
#include "engine/core/Component.h"

// Watches for a jammed board; DroppingBoxes while its drop runs.
class ValidPlacementScript : public eng::Component {
public:
    bool DroppingBoxes = false;
};

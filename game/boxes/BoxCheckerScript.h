#pragma once
#include "engine/core/Component.h"

// Finds filled rectangles and forms the board's box; busy while it does.
class BoxCheckerScript : public eng::Component {
public:
    bool Busy = false;
};

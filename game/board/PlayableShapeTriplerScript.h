#pragma once
#include "engine/core/Component.h"

// Merges three equal shapes in the slots; busy while it merges.
class PlayableShapeTriplerScript : public eng::Component {
public:
    bool Busy = false;
};

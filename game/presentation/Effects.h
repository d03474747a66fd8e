#pragma once
#include <string_view>

#include "engine/core/Math.h"

namespace eng {
class Object;
}

// A cosmetic effect (dust, bursts) made from its template at `position`; nothing in a simulated
// game, which no one sees and in which nothing waits on an effect.
eng::Object* CreateEffect(std::string_view templateName, eng::Vec3 position);

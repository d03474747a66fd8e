#pragma once
#include "engine/core/SceneService.h"

// The scene-wide input lock of menu buttons: while Busy, no menu button acts.
class CrateluneBusyScript : public eng::SceneService<CrateluneBusyScript> {
public:
    bool Busy = false;
};

#pragma once
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneService.h"
#include "game/presentation/TravelScrollerScript.h"

class CrateluneMenuOrganiserScript;

// The endless landscape behind the main menu: five parallax layers of scenery pieces that rise
// into view while the sky fades in, then scroll right to left without end.
class TravelScrollerMasterScript : public eng::SceneService<TravelScrollerMasterScript> {
public:
    // A lap: 636 steps of 1/23 unit, from the right edge to the left one.
    static constexpr float kRightEdgeX = 13.826087f;
    static constexpr int kJogsPerLap = 636;
    static constexpr float kTicksPerSecond = 100;
    static constexpr float kRiseSeconds = 1;
    static constexpr float kRiseDepth = 100;  // divided by the layer's ticks per step
    // 135, 205, 237 of 255.
    static constexpr eng::Color kSky{0.5294118f, 0.8039216f, 0.92941177f, 1};

    std::string ScrollerGO;                                              // template of one scenery piece
    std::vector<eng::Ref<TravelScrollerScript>> _TravelScrollerScripts;  // in creation order
    // Run-reward props the scenery could carry; this game never shows them, so nothing names one.
    std::string DorvelGO, RunButtonGO, SignGO, LootChestGO;
    // The menu that owns this scroller; nothing here reads it.
    eng::Ref<CrateluneMenuOrganiserScript> _CrateluneMenuOrganiserScript;
    eng::SpriteSet BackSprites, MidSprites, PathSprites, ForeSprites, ForeFloorSprites;
    bool Scrolling = false;
    bool Busy = false;

    // Builds the landscape, raises it into view and then starts scrolling; Busy until it scrolls.
    // A landscape is built once: later calls leave it as it is.
    void CreateClassicTravelo();
    void StartScrolling();

    void Update() override;

protected:
    void ServiceAwake() override;

private:
    eng::Routine CreateClassicTraveloRoutine();
    // Layer 0 back .. 4 foreground.
    void CreateLayer(int layer, const eng::SpriteSet& pictures);
    void SetSky(float t);

    float tickTime_ = 0;  // frame time not yet spent on ticks
};

#pragma once
#include <cstdint>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

// One piece of the menu's scrolling scenery: it steps left by whole Niblets and, after a full lap,
// comes back in at the right edge.
class TravelScrollerScript : public eng::Component {
public:
    // The step length shared by every piece: 1/23 world unit.
    static constexpr float Niblet = 0.04347826f;

    eng::Object* ScrollTrans = nullptr;
    eng::SpriteRenderer* ScrollSR = nullptr;
    std::int32_t TickCounter = 0;
    std::int32_t NumberOfTicksNeeded = 1;
    float FurthestX = 0;
    std::int32_t Jogs = 0;
    std::int32_t NumberOfJogsBeforeClicking = 1;
    eng::Vec3 BaseVec;
    eng::Vec3 FlexiVec;  // offset from BaseVec; only x changes
    std::int32_t LayerInt = 0;

    void Awake() override;

    // Places the piece StartingAmountOfJogs steps left of StartVec, shows BGSprite and gives it the
    // look of its layer (0 back .. 4 foreground).
    void SetUp(eng::Vec3 StartVec, std::int32_t TicksNeededPerJog, std::int32_t StartingAmountOfJogs,
               std::int32_t JogsBeforeClicking, float furthestX, const eng::Sprite* BGSprite, int layerInt);
    // One tick: every NumberOfTicksNeeded ticks the piece takes a step, and the lap's last step
    // rewinds Jogs so that the next one lands back at the right edge.
    void TickForward();
    eng::Object* GetTrans() const { return ScrollTrans; }

private:
    void Place();
};

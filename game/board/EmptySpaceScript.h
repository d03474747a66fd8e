#pragma once
#include <memory>
#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/SingleBoxDataClass.h"

class SelectabilityGuruScript;
class BusyScript;
class SingleBoxScript;
class SingleBoxDesignerClass;
class BigBoxScript;
class BoxDropScript;

// One space of the grid: what lies on it, whether it is highlighted under the held shape, and
// the pointer over it.
class EmptySpaceScript : public eng::Component {
public:
    static constexpr float kHighlightSpeed = 4.f;  // a full fade takes 0.25 s

    eng::Ref<SelectabilityGuruScript> SelectablilityGuruScript;
    eng::Ref<BusyScript> _BusyScript;
    bool Occupied = false;
    bool Invalid = false;
    bool Selected = false;
    bool Boxed = false;
    bool HoldsBigBox = false;
    bool MouseInVacinity = false;
    bool Busy = false;
    eng::Ref<SingleBoxScript> SBSOccupying;
    eng::Ref<BigBoxScript> BigBoxScriptOccupying;
    const eng::SpriteSet* EmptySpaceSprites = nullptr;
    const eng::SpriteSet* EmptySpaceRedSprites = nullptr;
    float SpriteTickerFloat = 0;
    int SpriteFrameNumber = 0;
    eng::SpriteRenderer* EmptySpaceSR = nullptr;
    int XPos = 0, YPos = 0;
    eng::Vec3 EmptySpacePositionVec;

    void Awake() override;

    void SetScripts(SelectabilityGuruScript* SGScz, BusyScript* busyScript);
    void SetPositionVec(float x, float y, float z) { EmptySpacePositionVec = {x, y, z}; }
    eng::Vec3 GetPositionVec() const { return EmptySpacePositionVec; }

    void SetSBSOccupying(eng::Ref<SingleBoxScript> tile) { SBSOccupying = std::move(tile); }
    SingleBoxScript* GetSBSOccupying() const { return SBSOccupying.get(); }
    eng::Object* GetTransOfOccupyingSingleBlock() const;
    // A tile of that value lying on this free space as a landed tile lies, without its landing.
    SingleBoxScript* LayTile(int ValueReference, std::shared_ptr<SingleBoxDesignerClass> designer);

    void SetSelectedBool(bool selected);
    // Takes the tile off the space (its loot cashed in, its object destroyed) and returns its value.
    std::optional<SingleBoxDataClass> DestroySBSOccupying(bool BecomeBoxed);
    void FreeUpSpace();
    // The tile lying here falls onto `ess`; this space is free at once.
    void MoveCurrentBoxToDifferentOne(EmptySpaceScript* ess, BoxDropScript* bds, bool Darken, bool AlsoUpgrade);
    void CreateSingleTileLandPE();
    // The tile here joins up with the loose tiles beside it.
    void SetGlobdule();

    void SetBigBoxOccupying(eng::Ref<BigBoxScript> box);
    void NullBigBoxOccupying();
    void DestroyAndNullBigBoxOccupying();
    // Clears the space for the board clearing; true when a tile burnt or a box began to smash.
    bool BurnClearSpace(const char* BurnPE);

    void OnPointerEnter() override;
    void OnPointerExit() override;

private:
    eng::Routine AnimatingRoutine();
    eng::Routine DeferredSelectabilityCheckRoutine();
    void ShowFrame();
};

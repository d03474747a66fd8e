#include "game/board/EmptySpaceScript.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/SingleBoxScript.h"
#include "game/boxes/BigBoxScript.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"
#include "game/setup/BusyScript.h"
#include "game/setup/Master.h"

void EmptySpaceScript::Awake() {
    EmptySpaceSR = GetComponent<eng::SpriteRenderer>();
    const bool tickCross = Master::Instance && Master::Instance->SpaceTickCrossMode;
    auto& assets = eng::AssetStore::Get();
    EmptySpaceSprites =
        &assets.GetSpriteSet(tickCross ? AssetNames::SpriteSets::TickCrossGreen : AssetNames::SpriteSets::BlankGreen);
    EmptySpaceRedSprites =
        &assets.GetSpriteSet(tickCross ? AssetNames::SpriteSets::TickCrossRed : AssetNames::SpriteSets::BlankRed);
    ShowFrame();
}

void EmptySpaceScript::SetScripts(SelectabilityGuruScript* SGScz, BusyScript* busyScript) {
    SelectablilityGuruScript = SGScz;
    _BusyScript = busyScript;
}

eng::Object* EmptySpaceScript::GetTransOfOccupyingSingleBlock() const {
    SingleBoxScript* tile = SBSOccupying.get();
    return tile ? tile->GetObject() : nullptr;
}

void EmptySpaceScript::SetSelectedBool(bool selected) {
    Selected = selected;
    if (Busy) return;
    // Already faded out: the fade would end in its first step, so show that step's frame at once.
    if (!selected && SpriteTickerFloat <= 0) {
        SpriteTickerFloat = 0;
        ShowFrame();
        return;
    }
    StartRoutine(AnimatingRoutine());
}

void EmptySpaceScript::ShowFrame() {
    if (!EmptySpaceSR || !EmptySpaceSprites || EmptySpaceSprites->empty()) return;
    const int n = static_cast<int>(EmptySpaceSprites->size());
    SpriteFrameNumber = std::clamp(static_cast<int>(std::floor(SpriteTickerFloat * static_cast<float>(n - 1))), 0, n - 1);
    const eng::SpriteSet& set =
        Invalid && EmptySpaceRedSprites->size() == EmptySpaceSprites->size() ? *EmptySpaceRedSprites : *EmptySpaceSprites;
    EmptySpaceSR->Picture = set[static_cast<std::size_t>(SpriteFrameNumber)];
}

eng::Routine EmptySpaceScript::AnimatingRoutine() {
    Busy = true;
    for (;;) {
        const float d = eng::Time::DeltaTime() * kHighlightSpeed;
        bool done = false;
        // Selected and Invalid are read every step, so a change mid-fade turns it around at once.
        SpriteTickerFloat += Selected ? d : -d;
        if (SpriteTickerFloat >= 1 || SpriteTickerFloat <= 0) {
            SpriteTickerFloat = std::clamp(SpriteTickerFloat, 0.f, 1.f);
            done = true;
        }
        ShowFrame();
        if (done) break;
        co_await eng::NextFrame();
    }
    Busy = false;
}

std::optional<SingleBoxDataClass> EmptySpaceScript::DestroySBSOccupying(bool BecomeBoxed) {
    SingleBoxScript* tile = SBSOccupying.get();
    if (!tile) return std::nullopt;
    const auto value = tile->_SingleBoxDataClass;
    tile->CashInLoot();
    eng::Destroy(tile->GetObject());
    SBSOccupying.Reset();
    if (BecomeBoxed) Boxed = true;
    return value;
}

void EmptySpaceScript::FreeUpSpace() {
    SBSOccupying.Reset();
    Occupied = false;
    Boxed = false;
    if (HoldsBigBox) NullBigBoxOccupying();
}

void EmptySpaceScript::MoveCurrentBoxToDifferentOne(EmptySpaceScript* ess, BoxDropScript* bds, bool Darken,
                                                    bool AlsoUpgrade) {
    if (SingleBoxScript* tile = SBSOccupying.get()) tile->DropToEmptySpace(ess, bds, Darken, AlsoUpgrade, false);
    FreeUpSpace();
}

void EmptySpaceScript::CreateSingleTileLandPE() {
    if (SelectabilityGuruScript* sgs = SelectablilityGuruScript.get()) sgs->CreateTileLandPE(this);
}

void EmptySpaceScript::SetGlobdule() {
    SingleBoxScript* tile = SBSOccupying.get();
    SelectabilityGuruScript* sgs = SelectablilityGuruScript.get();
    if (!tile || !Occupied || !sgs) return;
    int mask = 0;
    if (sgs->IsTileOccupiedAndNotBoxed(XPos, YPos + 1)) mask += 8;
    if (sgs->IsTileOccupiedAndNotBoxed(XPos + 1, YPos)) mask += 4;
    if (sgs->IsTileOccupiedAndNotBoxed(XPos, YPos - 1)) mask += 2;
    if (sgs->IsTileOccupiedAndNotBoxed(XPos - 1, YPos)) mask += 1;
    tile->SetGlobduleSprite(mask);
}

void EmptySpaceScript::SetBigBoxOccupying(eng::Ref<BigBoxScript> box) {
    BigBoxScriptOccupying = std::move(box);
    HoldsBigBox = true;
}

void EmptySpaceScript::NullBigBoxOccupying() {
    BigBoxScriptOccupying.Reset();
    HoldsBigBox = false;
}

void EmptySpaceScript::DestroyAndNullBigBoxOccupying() {
    HoldsBigBox = false;
    if (BigBoxScript* box = BigBoxScriptOccupying.get()) eng::Destroy(box->GetObject());
    BigBoxScriptOccupying.Reset();
}

bool EmptySpaceScript::BurnClearSpace(const char* BurnPE) {
    if (HoldsBigBox) {
        BigBoxScript* box = BigBoxScriptOccupying.get();
        if (!box) return false;
        box->BeginDestroyingSelf();
        FreeUpSpace();
        return true;
    }
    if (!Occupied) return false;
    // Part of a box anchored elsewhere: nothing to burn here, the anchor burns the box.
    if (Boxed) {
        FreeUpSpace();
        return false;
    }
    DestroySBSOccupying(false);
    eng::Templates::Create(BurnPE, GetObject()->Position(), nullptr);
    FreeUpSpace();
    return true;
}

void EmptySpaceScript::OnPointerEnter() {
    MouseInVacinity = true;
    SelectabilityGuruScript* sgs = SelectablilityGuruScript.get();
    if (!sgs || !sgs->PlayableShapeSelected || !eng::Input::PointerHeld()) return;
    if (_BusyScript && _BusyScript->BUSY)
        StartRoutine(DeferredSelectabilityCheckRoutine());
    else
        sgs->CheckSelectability(this);
}

eng::Routine EmptySpaceScript::DeferredSelectabilityCheckRoutine() {
    while (_BusyScript && _BusyScript->BUSY) co_await eng::NextFrame();
    SelectabilityGuruScript* sgs = SelectablilityGuruScript.get();
    if (MouseInVacinity && sgs && sgs->PlayableShapeSelected && eng::Input::PointerHeld()) sgs->CheckSelectability(this);
}

void EmptySpaceScript::OnPointerExit() {
    MouseInVacinity = false;
    SelectabilityGuruScript* sgs = SelectablilityGuruScript.get();
    if (sgs && sgs->PlayableShapeSelected && eng::Input::PointerHeld()) sgs->ResetSelectabilityTiles();
}

SingleBoxScript* EmptySpaceScript::LayTile(int ValueReference, std::shared_ptr<SingleBoxDesignerClass> designer) {
    eng::Object* o = eng::Templates::Create(AssetNames::Templates::SingleBlockGO, GetObject()->Position(), nullptr);
    auto* tile = o->GetComponent<SingleBoxScript>();
    tile->ValueReference = ValueReference;
    tile->_SingleBoxDesignerClass = std::move(designer);
    tile->DesignBlock(0);
    if (tile->SingleBlockSR) tile->SingleBlockSR->SortingOrder = SortingOrders::LandedTile;
    if (tile->ValueSR) tile->ValueSR->SortingOrder = SortingOrders::LandedTileFace;
    Occupied = true;
    SetSBSOccupying(tile);
    return tile;
}

#include "game/board/SingleBoxScript.h"

#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "game/board/BoxDropScript.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/SingleBoxDesignerClass.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"

void SingleBoxScript::Awake() {
    SingleBlockTrans = GetObject();
    const std::vector<eng::SpriteRenderer*> renderers =
        SingleBlockTrans->GetComponentsInChildren<eng::SpriteRenderer>();
    SingleBlockSR = renderers.empty() ? nullptr : renderers[0];
    ValueSR = renderers.size() > 1 ? renderers[1] : nullptr;
    for (eng::SpriteRenderer* sr : {SingleBlockSR, ValueSR})
        if (sr) sr->SharedMaterial = TileMaterial;
    if (auto* outline = SingleBlockTrans->GetComponentOfChild<eng::SpriteRenderer>("Outline"))
        outline->SharedMaterial = OutlineMaterial;
}

void SingleBoxScript::SetSingleBoxValues(float x, float y, float z, int VR,
                                         std::shared_ptr<SingleBoxDesignerClass> designer, int SingleBoxType) {
    SingleBlockTrans->LocalPosition = {};
    Design(VR, std::move(designer), SingleBoxType);
    SetLocalPosition(x, y, z);
}

void SingleBoxScript::SetSingleBoxValuesForTower(float x, float y, float z, int VR,
                                                 std::shared_ptr<SingleBoxDesignerClass> designer, int SingleBoxType) {
    SingleBlockTrans->SetPosition({x, y, z});
    SingleBlockTrans->LocalScale = {kTowerWaitingScale, kTowerWaitingScale, 1};
    if (SingleBlockSR) SingleBlockSR->SortingOrder = SortingOrders::TowerTile;
    if (ValueSR) ValueSR->SortingOrder = SortingOrders::TowerTileFace;
    TileMaterial->Colour = kTowerGhost;
    Design(VR, std::move(designer), SingleBoxType);
}

void SingleBoxScript::Design(int VR, std::shared_ptr<SingleBoxDesignerClass> designer, int SingleBoxType) {
    ValueReference = VR;
    _SingleBoxDesignerClass = std::move(designer);
    DesignBlock(SingleBoxType);
}

void SingleBoxScript::DesignBlock(int SingleBoxType) {
    if (_SingleBoxDesignerClass) _SingleBoxDesignerClass->DesignBlock(this, ValueReference, SingleBoxType);
}

void SingleBoxScript::SetSprite(const eng::Sprite* BaseSprite, const eng::Sprite* ValueSprite, float r, float g,
                                float b, float a) {
    if (SingleBlockSR) {
        SingleBlockSR->Picture = BaseSprite;
        SingleBlockSR->Tint = {r, g, b, a};
    }
    if (ValueSR) ValueSR->Picture = ValueSprite;
}

void SingleBoxScript::SetGlobduleSprite(int BinaryInt) {
    if (SingleBlockSR && _SingleBoxDesignerClass)
        SingleBlockSR->Picture = _SingleBoxDesignerClass->GetBinarySprite(BinaryInt);
}

void SingleBoxScript::CreateMultiplierPE(const char* MultiplierPE) {
    eng::Templates::Create(MultiplierPE, SingleBlockTrans->Position(), nullptr);
}

void SingleBoxScript::SetLocalPosition(float x, float y, float z) {
    StartRoutine(LocalMoveRoutine({x, y, z}, ++moves_));
}

eng::Routine SingleBoxScript::LocalMoveRoutine(eng::Vec3 target, std::uint32_t move) {
    Busy = true;
    co_await WhileTweenRuns(Mover::Instance().MoveToPointLocal(SingleBlockTrans, target, kLocalMoveTime));
    if (move == moves_) Busy = false;
}

void SingleBoxScript::FadeSpriteOut() {
    Mover::Instance().FadeMaterialToColour(TileMaterial, kFadedOut, kFadeTime);
    Mover::Instance().FadeMaterialToColour(OutlineMaterial, eng::Color::White(), kFadeTime);
}

void SingleBoxScript::FadeSpriteIn() {
    Mover::Instance().FadeMaterialToColour(TileMaterial, eng::Color::White(), kFadeTime);
    Mover::Instance().FadeMaterialToColour(OutlineMaterial, kOutlineHidden, kFadeTime);
}

void SingleBoxScript::DetachedAndMoveToEmptySpace(EmptySpaceScript* ess) {
    StartRoutine(DetachedAndMoveToEmptySpaceRoutine(ess));
}

eng::Routine SingleBoxScript::DetachedAndMoveToEmptySpaceRoutine(eng::Ref<EmptySpaceScript> ess) {
    Busy = true;
    SingleBlockTrans->SetParent(nullptr);
    ess->Occupied = true;
    if (SingleBlockSR) SingleBlockSR->SortingOrder = SortingOrders::LandedTile;

    Mover& mover = Mover::Instance();
    const int boink = mover.BoinkToSize(SingleBlockTrans, {1, 1, 1}, kLandTime, 2, 0.75f);
    mover.MoveToPoint(SingleBlockTrans, ess->GetObject()->Position(), kLandTime);
    mover.FadeMaterialToColour(TileMaterial, eng::Color::White(), kLandFadeTime);
    mover.FadeMaterialToColour(OutlineMaterial, kOutlineHidden, kLandFadeTime);
    ess->SetSBSOccupying(this);

    co_await WhileTweenRuns(boink);
    if (ess) ess->CreateSingleTileLandPE();
    Busy = false;
}

void SingleBoxScript::DropToEmptySpace(EmptySpaceScript* ess, BoxDropScript* bds, bool Darken, bool AlsoUpgrade,
                                       bool AlphaAndOrderUp) {
    StartRoutine(DropToEmptySpaceRoutine(ess, bds, Darken, AlsoUpgrade, AlphaAndOrderUp));
}

eng::Routine SingleBoxScript::DropToEmptySpaceRoutine(eng::Ref<EmptySpaceScript> ess, eng::Ref<BoxDropScript> bds,
                                                      bool Darken, bool AlsoUpgrade, bool AlphaAndOrderUp) {
    Busy = true;
    ess->Occupied = true;
    ess->SetSBSOccupying(this);

    Mover& mover = Mover::Instance();
    const int boink = mover.BoinkToSize(SingleBlockTrans, {1, 1, 1}, kLandTime, 1.25f, 0.75f);
    if (Darken) DarkenSingleBox();
    mover.MoveToPointAccelerate(SingleBlockTrans, ess->GetObject()->Position(), 0, 1, 1);
    co_await WhileTweenRuns(boink);

    if (AlsoUpgrade) {
        UpgradeSingleBox(1);
        co_await eng::WaitWhile([this] { return Upgrading; });
    }
    if (AlphaAndOrderUp) {
        if (SingleBlockSR) SingleBlockSR->SortingOrder = SortingOrders::LandedTile;
        if (ValueSR) ValueSR->SortingOrder = SortingOrders::LandedTileFace;
        TileMaterial->Colour = eng::Color::White();
    }
    Busy = false;
    if (bds) bds->MinusOneDropper();
}

void SingleBoxScript::DarkenSingleBox() {
    if (SingleBlockSR) Mover::Instance().FadeSRToColour(SingleBlockSR, kDarkened, kDarkenTime);
    if (ValueSR) ValueSR->Picture = eng::AssetStore::Get().GetSprite(AssetNames::Sprites::DarkenedValueFace);
    _SingleBoxDataClass = SingleBoxDataClass{SingleBoxDataClass::Points, 0};
}

void SingleBoxScript::UpgradeSingleBox(int NumberOfUpgrades) {
    StartRoutine(UpgradeSingleBoxRoutine(NumberOfUpgrades));
}

eng::Routine SingleBoxScript::UpgradeSingleBoxRoutine(int NumberOfUpgrades) {
    Upgrading = true;
    for (int i = 0; i < NumberOfUpgrades; ++i) {
        // The walk ends on x5 (9) and on 25 points (14).
        const bool canRise = ValueReference < 9 || (ValueReference >= 10 && ValueReference <= 13);
        if (!canRise) continue;
        ++ValueReference;
        co_await WhileTweenRuns(Mover::Instance().BoinkToSize(SingleBlockTrans, {1, 1, 1}, kLandTime, 1.25f, 0.5f));
        DesignBlock(SingleBoxDesignerClass::Standard);
    }
    Upgrading = false;
}

#include "game/board/PlayableShapeScript.h"

#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "game/ai/AIPieceDetermineClass.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/SingleBoxDesignerClass.h"
#include "game/board/SingleBoxScript.h"
#include "game/board/SlotFit.h"
#include "game/common/AssetNames.h"
#include "game/presentation/Mover.h"
#include "game/presentation/SoundMaster.h"
#include "game/presentation/TweenWait.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"
#include "game/setup/Master.h"

namespace {
constexpr eng::Vec3 kHandScale{1, 1, 0};  // tiles match the spaces

eng::Vec3 SlotSize(const ShapeGrid& occupied) {
    const float scale = SlotFit::Scale(occupied);
    return {scale, scale, 0};
}
}  // namespace

void PlayableShapeScript::Awake() { PlayableShapeTrans = GetObject(); }

eng::Vec3 PlayableShapeScript::CellLocalPosition(int X, int Y) const {
    return {SpaceBetweenFloat * static_cast<float>(X - CentralX), SpaceBetweenFloat * static_cast<float>(Y - CentralY),
            0};
}

void PlayableShapeScript::ComputePivot() {
    CentralX = SlotFit::Pivot(OccupiedBools.Width());
    CentralY = SlotFit::Pivot(OccupiedBools.Height());
}

bool PlayableShapeScript::InMotion() const {
    const SkillScalerScript* scaler = _SkillScalerScript.get();
    return scaler && scaler->GameInMotion;
}

void PlayableShapeScript::MakeShapeSound(int SoundType) const {
    SoundMaster::Instance().MakeShapeSound(NumberOfSquares, SoundType);
}

void PlayableShapeScript::ForEachTile(void (SingleBoxScript::*action)()) {
    for (int x = 0; x < SingleBlockSczs.Width(); ++x)
        for (int y = 0; y < SingleBlockSczs.Height(); ++y)
            if (SingleBoxScript* tile = SingleBlockSczs.At(x, y).get()) (tile->*action)();
}

void PlayableShapeScript::SummonPlayableShape(std::shared_ptr<ShapeValueIntClass> shapeValueIntClass,
                                              SelectabilityGuruScript* selectabilityGuruScript,
                                              std::shared_ptr<SingleBoxDesignerClass> singleBoxDesignerClass,
                                              BusyScript* busyScript, SkillScalerScript* skillScalerScript,
                                              NextShapeCreatorScript* nextShapeCreatorScript, int shapeType,
                                              eng::Vec3 VecToMoveTo, bool /*MakeItSmall*/) {
    _ShapeValueIntClass = std::move(shapeValueIntClass);
    SGS = selectabilityGuruScript;
    SBDC = std::move(singleBoxDesignerClass);
    _BusyScript = busyScript;
    _SkillScalerScript = skillScalerScript;
    _NextShapeCreatorScript = nextShapeCreatorScript;
    ShapeType = shapeType;
    StartRoutine(SummonPlayableShapeRoutine(VecToMoveTo));
}

eng::Routine PlayableShapeScript::SummonPlayableShapeRoutine(eng::Vec3 VecToMoveTo) {
    Busy = true;
    ReturningVec = VecToMoveTo;
    const ShapeGrid& values = _ShapeValueIntClass->IntValues;
    const int w = values.Width(), h = values.Height();

    OccupiedBools = ShapeGrid(w, h);
    SingleBlockSczs = TileGrid(w, h);
    ComputePivot();
    NumberOfSquares = 0;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const int value = values.At(x, y);
            if (value == 0) continue;
            ++NumberOfSquares;
            OccupiedBools.At(x, y) = 1;
            auto* tile = eng::Templates::Create(AssetNames::Templates::SingleBlockGO, PlayableShapeTrans)
                             ->GetComponent<SingleBoxScript>();
            const eng::Vec3 at = CellLocalPosition(x, y);
            tile->SetSingleBoxValues(at.x, at.y, at.z, value, SBDC, SingleBoxDesignerClass::Standard);
            SingleBlockSczs.At(x, y) = tile;
        }
    SetGlobdulesIfOn();
    SizeVec = SlotSize(OccupiedBools);

    PlayableShapeTrans->LocalScale = {0.125f, 0.125f, 0.125f};
    Mover& mover = Mover::Instance();
    const int move = mover.MoveToPoint(PlayableShapeTrans, ReturningVec, kSummonTime);
    mover.BoinkToSize(PlayableShapeTrans, SizeVec, kSummonTime, 1.25f, 0.5f);
    co_await WhileTweenRuns(move);
    Busy = false;
    if (NextShapeCreatorScript* creator = _NextShapeCreatorScript.get()) creator->CheckForTriples();
}

void PlayableShapeScript::MoveToMouseThenRotate(bool ClockWise) {
    const SelectabilityGuruScript* sgs = SGS.get();
    if (!sgs || sgs->PlayableShapeSelected || Busy || !InMotion()) return;
    StartRoutine(MoveToMouseRoutine(ClockWise));
}

eng::Routine PlayableShapeScript::MoveToMouseRoutine(bool ClockWise) {
    Busy = true;
    SGS->ActivatePlayableShape(this);
    MakeShapeSound(SoundMaster::PickUp);

    const bool instant = _SkillScalerScript->InstantSnapping;
    if (instant) {
        PlayableShapeTrans->LocalScale = kHandScale;
        ForEachTile(&SingleBoxScript::InstantFadeSpriteOut);
    } else {
        Mover& mover = Mover::Instance();
        const int move = mover.MoveToMousePosition(PlayableShapeTrans, kPickUpTime);
        mover.BoinkToSize(PlayableShapeTrans, kHandScale, kPickUpTime, 1.25f, 0.25f);
        ForEachTile(&SingleBoxScript::FadeSpriteOut);
        co_await WhileTweenRuns(move);
    }

    while (eng::Input::PointerHeld() && InMotion()) {
        eng::Vec3 at = eng::Input::PointerWorld();
        at.z = 0;
        PlayableShapeTrans->SetPosition(at);
        co_await eng::NextFrame();
    }

    const BusyScript* busy = _BusyScript.get();
    if (SGS->ReadyToPlace(busy && busy->BUSY)) {
        // The landing owns the tiles now; the slot's refill removes this object.
        MakeShapeSound(SoundMaster::Drop);
        co_return;
    }

    co_await ReturnAndTurnRoutine(ClockWise);
    MakeShapeSound(SoundMaster::Rotate);
    if (SelectabilityGuruScript* sgs = SGS.get()) {
        sgs->PlayableShapeSelected = false;
        sgs->CurrentPSS.Reset();
        sgs->ResetSelectabilityTiles();
    }
    Busy = false;
    if (NextShapeCreatorScript* creator = _NextShapeCreatorScript.get()) creator->CheckForTriples();
    if (eng::Input::PointerHeld()) MoveToMouseThenRotate(ClockWise);
}

eng::Routine PlayableShapeScript::ReturnAndTurnRoutine(bool ClockWise) {
    // The turned shape may be wider than the panel allows at the size it had.
    SizeVec = SlotSize(QuarterTurned(OccupiedBools, ClockWise));
    if (_SkillScalerScript->InstantSnapping) {
        PlayableShapeTrans->SetPosition(ReturningVec);
        PlayableShapeTrans->LocalScale = SizeVec;
        ForEachTile(&SingleBoxScript::InstantFadeSpriteIn);
        InstantRotateShape(ClockWise);
        co_return;
    }
    Mover& mover = Mover::Instance();
    const int move = mover.MoveToPoint(PlayableShapeTrans, ReturningVec, kPickUpTime);
    mover.BoinkToSize(PlayableShapeTrans, SizeVec, kPickUpTime, 2.5f, 0.25f);
    ForEachTile(&SingleBoxScript::FadeSpriteIn);
    RotateShape(ClockWise);
    co_await eng::WaitWhile([this, move] { return TweenRunning(move) || Rotating; });
}

void PlayableShapeScript::TurnGrids(bool ClockWise) {
    OccupiedBools = QuarterTurned(OccupiedBools, ClockWise);
    _ShapeValueIntClass->IntValues = QuarterTurned(_ShapeValueIntClass->IntValues, ClockWise);
    SingleBlockSczs = QuarterTurned(SingleBlockSczs, ClockWise);
    ComputePivot();
}

void PlayableShapeScript::RotateShape(bool ClockWise) {
    if (Rotating) return;
    Rotating = true;
    StartRoutine(RotateShapeRoutine(ClockWise));
}

eng::Routine PlayableShapeScript::RotateShapeRoutine(bool ClockWise) {
    TurnAndReseatTiles(ClockWise, true);
    for (int x = 0; x < SingleBlockSczs.Width(); ++x)
        for (int y = 0; y < SingleBlockSczs.Height(); ++y)
            co_await eng::WaitWhile([this, x, y] {
                const SingleBoxScript* tile = SingleBlockSczs.At(x, y).get();
                return tile && tile->Busy;
            });
    SetGlobdulesIfOn();
    Rotating = false;
}

void PlayableShapeScript::InstantRotateShape(bool ClockWise) {
    TurnAndReseatTiles(ClockWise, false);
    SetGlobdulesIfOn();
}

void PlayableShapeScript::TurnAndReseatTiles(bool ClockWise, bool glide) {
    TurnGrids(ClockWise);
    for (int x = 0; x < OccupiedBools.Width(); ++x)
        for (int y = 0; y < OccupiedBools.Height(); ++y) {
            SingleBoxScript* tile = SingleBlockSczs.At(x, y).get();
            if (!OccupiedBools.At(x, y) || !tile) {
                SingleBlockSczs.At(x, y).Reset();
                continue;
            }
            const eng::Vec3 at = CellLocalPosition(x, y);
            if (glide)
                tile->SetLocalPosition(at.x, at.y, at.z);
            else
                tile->GetObject()->LocalPosition = at;
        }
}

std::array<ShapeGrid, 4> PlayableShapeScript::GetBoolRotations() const {
    std::array<ShapeGrid, 4> turns{OccupiedBools};
    for (std::size_t k = 1; k < turns.size(); ++k) turns[k] = QuarterTurned(turns[k - 1], true);
    return turns;
}

void PlayableShapeScript::SetSingleBlockScript(int X, int Y, SingleBoxScript* tile) { SingleBlockSczs.At(X, Y) = tile; }

void PlayableShapeScript::MoveSingleBlockToSpace(int SingleBlockX, int SingleBlockY, EmptySpaceScript* ess) {
    if (SingleBoxScript* tile = SingleBlockSczs.At(SingleBlockX, SingleBlockY).get())
        tile->DetachedAndMoveToEmptySpace(ess);
}

void PlayableShapeScript::SetGlobdulesIfOn() {
    if (Master::Instance && Master::Instance->GlobduleMode) SetSingleSpriteGlobdules();
}

void PlayableShapeScript::SetSingleSpriteGlobdules() {
    auto tileAt = [this](int x, int y) { return OccupiedBools.Contains(x, y) && OccupiedBools.At(x, y) != 0; };
    for (int x = 0; x < OccupiedBools.Width(); ++x)
        for (int y = 0; y < OccupiedBools.Height(); ++y) {
            SingleBoxScript* tile = SingleBlockSczs.At(x, y).get();
            if (!tile) continue;
            const int mask = (tileAt(x, y + 1) ? 8 : 0) + (tileAt(x + 1, y) ? 4 : 0) + (tileAt(x, y - 1) ? 2 : 0) +
                             (tileAt(x - 1, y) ? 1 : 0);
            tile->SetGlobduleSprite(mask);
        }
}

void PlayableShapeScript::AIMoveToSpot(const AIPieceDetermineClass& aIPieceDetermineClass, float MoveSpeed) {
    EmptySpaceScript* ess = SGS->EmptySpaceSczs[aIPieceDetermineClass.XCoord][aIPieceDetermineClass.YCoord].get();
    // The offset is in whole units, not grid steps; the landing puts every tile on its space anyway.
    const eng::Vec3 target =
        ess->GetObject()->Position() + eng::Vec3{static_cast<float>(CentralX), static_cast<float>(CentralY), 0};
    StartRoutine(AIMoveToSpotRoutine(target, ess, MoveSpeed));
}

eng::Routine PlayableShapeScript::AIMoveToSpotRoutine(eng::Vec3 target, eng::Ref<EmptySpaceScript> ess,
                                                      float MoveSpeed) {
    Busy = true;
    SGS->ActivatePlayableShape(this);
    MakeShapeSound(SoundMaster::PickUp);
    PlayableShapeTrans->LocalScale = kHandScale;
    ForEachTile(&SingleBoxScript::InstantFadeSpriteOut);

    const int move = Mover::Instance().MoveToPointBounceY(PlayableShapeTrans, target, MoveSpeed, 0.5f);
    co_await eng::WaitWhile([this, move] { return TweenRunning(move) && InMotion(); });
    if (SelectabilityGuruScript* sgs = SGS.get(); sgs && ess) sgs->AIPlaceShape(ess.get());
}

#include "game/board/ConveyorBeltScript.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "game/board/BlockShapeScript.h"
#include "game/board/ConveyorBoxScript.h"
#include "game/board/WarningUIScript.h"
#include "game/common/AssetNames.h"
#include "game/common/GridGeometry.h"
#include "game/common/Modes.h"
#include "game/gameover/GameOverScript.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/Mover.h"
#include "game/progression/GameTowerScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"

void ConveyorBeltScript::Awake() {
    ConveyorBeltSR = GetComponent<eng::SpriteRenderer>();
    ConverorBeltTrans = GetObject();
    ConveyorBeltSprites = eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::ConveyorBeltSprites);
    _WarningUIScript = GetObject()->GetComponentInChildren<WarningUIScript>();
}

void ConveyorBeltScript::SetScripts(BlockShapeScript* blockShapeScript, SkillScalerScript* skillScalerScript,
                                    BusyScript* busyScript, GameOverScript* gameOverScript) {
    _BlockShapeScript = blockShapeScript;
    _SkillScalerScript = skillScalerScript;
    _BusyScript = busyScript;
    _GameOverScript = gameOverScript;
    _WarningUIScript->SetScripts(skillScalerScript);
}

void ConveyorBeltScript::StartTimer() { StartRoutine(TimerRoutine()); }

eng::Routine ConveyorBeltScript::TimerRoutine() {
    co_await eng::WaitUntil([this] { return _SkillScalerScript->GameInMotion; });
    while (_SkillScalerScript->GameInMotion) {
        if (!_BusyScript->BUSY && !_SkillScalerScript->GamePaused) {
            // Read every frame: level-ups and continues change the interval while the timer runs.
            const float interval = _SkillScalerScript->TimeBetweenEachBoxAddition;
            if (TimerSeconds < interval) {
                TimerSeconds += eng::Time::DeltaTime();
            } else {
                TimerSeconds -= interval;
                AddFreshBox(0);
            }
        }
        co_await eng::NextFrame();
    }
}

void ConveyorBeltScript::AddFreshBox(int bonus) {
    // A tower game goes on dealing the tower's shapes while it has any.
    GameTowerScript* tower =
        _SkillScalerScript->TowerMode ? _SkillScalerScript->GetComponent<GameTowerScript>() : nullptr;
    std::shared_ptr<ShapeValueIntClass> shape = tower ? tower->TakeNextShape() : nullptr;
    CreateNewBox(shape ? std::move(shape) : _BlockShapeScript->GetEntireShapeClass(bonus), {}, false);
}

void ConveyorBeltScript::CreateNewBox(std::shared_ptr<ShapeValueIntClass> shapeValueIntClass, const std::string& pego,
                                      bool ByPassGameCheck) {
    SkillScalerScript& skill = *_SkillScalerScript;
    if (!ByPassGameCheck && !skill.GameInMotion) return;
    skill.AddToShapesPlaced();
    if (!skill.SetNumberOfBoxes) {
        if (BoxCount() > skill.ConveyorBoxTotal) {
            _GameOverScript->StartGameOver();
            return;
        }
    } else {
        if (skill.NumberOfShapesBeforeGameOver <= 0) return;
        --skill.NumberOfShapesBeforeGameOver;
    }
    auto* box = eng::Templates::Create(AssetNames::Templates::ConveyorBoxGO, ConverorBeltTrans)
                    ->GetComponent<ConveyorBoxScript>();
    _ConveyorBoxScripts.emplace_back(box);
    if (!skill.SetNumberOfBoxes) UpdateWarning();
    const int r = eng::Random::Range(0, 4);
    box->SummonBox(std::move(shapeValueIntClass), AssetNames::Templates::ConveyorBoxSmashPE, pego);
    box->GetTrans()->LocalPosition = {static_cast<float>(BoxCount() - 1) * kBoxSpacing,
                                      ArtPixels(static_cast<float>(r + 10)), 0};
}

ConveyorBoxScript* ConveyorBeltScript::BreakOpenMostLeftBox() {
    if (_ConveyorBoxScripts.empty()) return nullptr;
    ConveyorBoxScript* box = TakeMostLeftBox();
    StartRoutine(AfterBoxTakenRoutine());
    return box;
}

ConveyorBoxScript* ConveyorBeltScript::TakeMostLeftBox() {
    ConveyorBoxScript* box = _ConveyorBoxScripts.front().get();
    box->BreakOpenBox();
    _ConveyorBoxScripts.erase(_ConveyorBoxScripts.begin());
    UpdateWarning();
    return box;
}

void ConveyorBeltScript::ReleaseBox(ConveyorBoxScript* box) {
    std::erase_if(_ConveyorBoxScripts, [box](const auto& listed) { return listed.get() == box; });
    UpdateWarning();
}

void ConveyorBeltScript::UpdateWarning() { _WarningUIScript->SetWarning(BoxCount()); }

eng::Routine ConveyorBeltScript::AfterBoxTakenRoutine() {
    Busy = true;
    if (_ConveyorBoxScripts.empty() && !CreatingBunchOfNewBoxes) {
        CreatingBunchOfNewBoxes = true;
        co_await RefillEmptiedBeltRoutine();
        CreatingBunchOfNewBoxes = false;
    } else {
        co_await SlideBoxesRoutine();
    }
    Busy = false;
}

eng::Routine ConveyorBeltScript::RefillEmptiedBeltRoutine() {
    SkillScalerScript& skill = *_SkillScalerScript;
    if (skill.SetNumberOfBoxes) {
        if (skill.NumberOfShapesBeforeGameOver == 0) co_return;
        const int count = std::min(skill.NumberOfShapesBeforeGameOver, kMaxFixedRefill);
        for (int i = 0; i < count; ++i) AddFreshBox(0);
        co_await eng::WaitSeconds(kRefillPace);
        co_return;
    }
    float accumulator = 0;
    for (int i = 0; i < skill.NumberOfBoxesRefreshedAfterEmptyingConveyorBelt; ++i) {
        // An emptied belt pays the player back with richer tiles from here on.
        if (skill.Mode == Modes::Classic) {
            skill.UpgradeValueChances(1);
        } else if (skill.Mode == Modes::Marathon) {
            skill.NOVUFromEmptyConveyor += kMarathonUpgradesPerRefilledBox;
            skill.UpgradeValueChances(kMarathonUpgradesPerRefilledBox);
        }
        AddFreshBox(kEmptiedBeltBonus);
        while (accumulator < kRefillPace) {
            accumulator += eng::Time::DeltaTime();
            co_await eng::NextFrame();
        }
        accumulator -= kRefillPace;
    }
}

eng::Routine ConveyorBeltScript::SlideBoxesRoutine() {
    for (std::size_t i = 0; i < _ConveyorBoxScripts.size(); ++i) {
        ConveyorBoxScript* box = _ConveyorBoxScripts[i].get();
        if (!box) continue;
        eng::Object* trans = box->GetTrans();
        Mover::Instance().MoveToPointLocal(trans, {static_cast<float>(i) * kBoxSpacing, trans->LocalPosition.y, 0},
                                           kSlideSeconds);
    }
    const eng::Sprite* firstFrame = ConveyorBeltSprites.empty() ? nullptr : ConveyorBeltSprites.front();
    const int run =
        Flickbook::Instance().PlayForwardOnce(ConveyorBeltSR, ConveyorBeltSprites, firstFrame, kSlideSeconds, true);
    co_await eng::WaitWhile([run] { return Flickbook::Instance().Playing(run); });
}

void ConveyorBeltScript::CreateSpecialBox(int ShapeType, int ClassicLevel) {
    BlockShapeScript& shapes = *_BlockShapeScript;
    switch (ShapeType) {
        case 0:
            CreateNewBox(shapes.GetSkullShapeClass(), AssetNames::Templates::SpecialConveyorBoxPESkull, false);
            break;
        case 1:
            CreateNewBox(shapes.GetStarShapeClass(false, ClassicLevel),
                         AssetNames::Templates::SpecialConveyorBoxPESilverStar, false);
            break;
        case 2:
            CreateNewBox(shapes.GetStarShapeClass(true, ClassicLevel),
                         AssetNames::Templates::SpecialConveyorBoxPEGoldStar, false);
            break;
        case 3:
            CreateNewBox(shapes.GetStarShapeClassForMarathon(ClassicLevel), {}, false);
            break;
        default:
            break;
    }
}

void ConveyorBeltScript::ClearConveyorBoxes(int NumberToClear) {
    StartRoutine(ClearConveyorBoxesRoutine(std::min(NumberToClear, BoxCount() - 1)));
}

eng::Routine ConveyorBeltScript::ClearConveyorBoxesRoutine(int numberToClear) {
    Busy = true;
    for (int i = 0; i < numberToClear; ++i) {
        BreakOpenMostLeftBox();
        co_await eng::WaitSeconds(kClearPause);
    }
    UpdateWarning();
    Busy = false;
}

#include "game/achievements/ObjectiveCompleteScript.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/common/AssetNames.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"

namespace {

constexpr float kBounceHeight = 0.25f;
constexpr float kBoinkAmplification = 1.25f;
constexpr float kBoinkFirstBounce = 0.5f;
constexpr float kTickFrameTime = 0.1f;

}  // namespace

void ObjectiveCompleteScript::Awake() {
    ObjectiveCompleteTrans = GetObject();
    ObjectiveCompleteSR = GetComponent<eng::SpriteRenderer>();
    for (eng::Object* child : GetObject()->Children()) {
        if (child->Name == kTickBoxName) {
            TickBoxTrans = child;
            TickBoxSR = child->GetComponent<eng::SpriteRenderer>();
        }
    }
    AchievementTM = GetObject()->GetComponentInChildren<eng::TextLabel>();
    TickBoxSprites = eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::TickBoxSprites);
}

void ObjectiveCompleteScript::SummonOCBox(const std::string& AchievementString, eng::Vec3 TargetVec,
                                          GameObjectiveScript* gameObjectiveScript) {
    _GameObjectiveScript = gameObjectiveScript;
    StartRoutine(SummonOCBoxRoutine(AchievementString, TargetVec));
}

eng::Routine ObjectiveCompleteScript::SummonOCBoxRoutine(std::string AchievementString, eng::Vec3 TargetVec) {
    ObjectiveCompleteTrans->SetPosition(kEntryPosition);
    if (AchievementTM) AchievementTM->Text = AchievementString;

    co_await WhileTweenRuns(
        Mover::Instance().MoveToPointOverShoot(ObjectiveCompleteTrans, TargetVec, 0.5f, kBounceHeight));
    co_await WhileTweenRuns(
        Mover::Instance().MoveToPointBounceY(ObjectiveCompleteTrans, TargetVec, 0.25f, kBounceHeight));
    co_await WhileTweenRuns(Mover::Instance().BoinkToSize(ObjectiveCompleteTrans, {1, 1, 1}, 0.25f, kBoinkAmplification,
                                                          kBoinkFirstBounce));

    if (TickBoxSR && !TickBoxSprites.empty()) {
        TickBoxSR->Tint = eng::Color{1, 1, 1, 0};
        TickBoxSR->Picture = TickBoxSprites[0];
        co_await WhileTweenRuns(Mover::Instance().FadeSRToColour(TickBoxSR, eng::Color::White(), 0.25f));

        const int tick =
            Flickbook::Instance().PlayForwardOnce(TickBoxSR, TickBoxSprites, nullptr, kTickFrameTime, false);
        co_await eng::WaitWhile([tick] { return Flickbook::Instance().Playing(tick); });
        co_await WhileTweenRuns(
            Mover::Instance().MoveToPointLocalBounceY(TickBoxTrans, {0, 0, 0}, 0.25f, kBounceHeight));
    }
    co_await WhileTweenRuns(Mover::Instance().BoinkToSize(ObjectiveCompleteTrans, {0, 0, 0}, 0.25f, kBoinkAmplification,
                                                          kBoinkFirstBounce));

    if (_GameObjectiveScript) _GameObjectiveScript->MinusOJComplete();
    eng::Destroy(GetObject());
}

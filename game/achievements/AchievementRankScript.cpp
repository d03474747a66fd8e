#include "game/achievements/AchievementRankScript.h"

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/achievements/AchievementRanks.h"
#include "game/presentation/TweenWait.h"

void AchievementRankScript::Awake() {
    StarTrans = GetObject();
    StarSR = GetComponent<eng::SpriteRenderer>();
    const std::vector<eng::TextLabel*> labels = GetObject()->GetComponentsInChildren<eng::TextLabel>();
    if (labels.size() > 0) StarTM = labels[0];
    if (labels.size() > 1) RankTM = labels[1];
    SetRank();
}

void AchievementRankScript::SetRank() {
    Stars = AchievementMasterScript::Instance ? AchievementMasterScript::Instance->GetNumberOfStars() : 0;
    if (StarTM) StarTM->Text = std::to_string(Stars) + "/" + std::to_string(AchievementMasterScript::kTotalStars);
    SetRankAccordingToStars();
}

void AchievementRankScript::SetRankAccordingToStars() {
    const RankTitle* rank = RankForStars(Stars);
    if (!rank || !RankTM) return;
    RankTM->Text = rank->Title;
    if (rank->Colour) RankTM->Colour = *rank->Colour;
}

eng::Routine AchievementRankScript::BoinkRoutine(float scale, float time, float firstBounce) {
    const eng::Vec3 size{scale, scale, scale};
    const int slot = Mover::Instance().BoinkToSize(StarTrans, size, time, 1.25f, firstBounce);
    co_await WhileTweenRuns(slot);
}

eng::Routine AchievementRankScript::SummonRoutine() {
    Busy = true;
    StarTrans->LocalScale = {0, 0, 0};
    co_await BoinkRoutine(1, 0.5f, 0.125f);
    Busy = false;
}

eng::Routine AchievementRankScript::UnSummonRoutine() {
    Busy = true;
    co_await BoinkRoutine(0, 0.5f, 0.125f);
    Busy = false;
}

eng::Routine AchievementRankScript::SetRankBoinkRoutine() {
    Busy = true;
    SetRank();
    co_await BoinkRoutine(1, 0.25f, 0.5f);
    Busy = false;
}

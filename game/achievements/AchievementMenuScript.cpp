#include "game/achievements/AchievementMenuScript.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/achievements/AchievementRankScript.h"
#include "game/achievements/AchievementTabScript.h"
#include "game/presentation/BarDoScript.h"
#include "game/presentation/Fade.h"
#include "game/presentation/TweenWait.h"

namespace {

// The flat middle band, and the edges over which tabs roll until they stand edge-on.
constexpr float kFlatEdge = 3.1f;
constexpr float kRollEdge = 4.1f;
constexpr float kEdgeOn = 90;
// While the column comes in, the tabs wait this far below their places.
constexpr float kStartingTabY = 13.4f;

}  // namespace

std::optional<TabPose> DrumPose(float y) {
    if (y > kRollEdge || y < -kRollEdge) return TabPose{{0, y, 0}, kEdgeOn};
    const bool rollingOverTop = kFlatEdge < y && y < kRollEdge;
    const bool rollingUnder = -kRollEdge < y && y < -kFlatEdge;
    if (rollingOverTop || rollingUnder) {
        const float d = rollingOverTop ? y - kFlatEdge : y + kFlatEdge;
        return TabPose{{0, y - 0.5f * d, 0}, kEdgeOn * d};
    }
    if (-kFlatEdge < y && y < kFlatEdge) return TabPose{{0, y, 0}, 0};
    return std::nullopt;
}

void AchievementMenuScript::Awake() {
    eng::Object* menu = GetObject();
    _AchievementRankScript = menu->GetComponentInChildren<AchievementRankScript>();
    AchievementTabScripts = menu->GetComponentsInChildren<AchievementTabScript>();
    AchievementTM = menu->GetComponentInChildren<eng::TextLabel>();
    _BarDoScript = menu->GetComponentInChildren<BarDoScript>();
}

void AchievementMenuScript::Update() {
    if (!dragging_ && !Busy && eng::Input::PointerPressed()) StartRoutine(DragRoutine());
}

void AchievementMenuScript::AdjustTabTrans() {
    if (_BarDoScript) _BarDoScript->AdjustWiblet(YPosOfAchievements);
    for (std::size_t i = 0; i < AchievementTabScripts.size(); ++i) {
        const float y = kFirstTabY - kTabStep * static_cast<float>(i) - YPosOfAchievements;
        const std::optional<TabPose> pose = DrumPose(y);
        if (!pose) continue;
        eng::Object* tab = AchievementTabScripts[i]->GetTrans();
        tab->LocalRotation = {pose->XRotation, 0, 0};
        tab->LocalPosition = pose->Position;
    }
}

eng::Routine AchievementMenuScript::OpenUpRoutine() {
    Busy = true;
    if (AchievementMasterScript* achievements = AchievementMasterScript::Instance) achievements->SortALLStarCollects();
    if (AchievementTM) {
        AchievementTM->Colour = kClearColour;
        co_await WhileTweenRuns(FadeText(AchievementTM, eng::Color::White(), kHeadingFadeSeconds));
    }
    for (std::size_t i = 0; i < AchievementTabScripts.size(); ++i) {
        AchievementTabScripts[i]->SetUp(static_cast<int>(i), true);
        AchievementTabScripts[i]->GetTrans()->LocalPosition = {0, kStartingTabY - kTabStep * static_cast<float>(i), 0};
    }
    YPosOfAchievements = kBelowScreen;
    while (YPosOfAchievements + kSlideSpeed * eng::Time::DeltaTime() < kTopOfList) {
        YPosOfAchievements += kSlideSpeed * eng::Time::DeltaTime();
        AdjustTabTrans();
        co_await eng::NextFrame();
    }
    YPosOfAchievements = kTopOfList;
    AdjustTabTrans();
    if (_AchievementRankScript) {
        _AchievementRankScript->Summon();
        co_await eng::WaitWhile([this] { return _AchievementRankScript->Busy; });
    }
    Busy = false;
}

eng::Routine AchievementMenuScript::CloseDownRoutine() {
    Busy = true;
    if (AchievementTM) co_await WhileTweenRuns(FadeText(AchievementTM, kClearColour, kHeadingFadeSeconds));
    while (YPosOfAchievements + kSlideSpeed * eng::Time::DeltaTime() < kAboveScreen) {
        YPosOfAchievements += kSlideSpeed * eng::Time::DeltaTime();
        AdjustTabTrans();
        co_await eng::NextFrame();
    }
    if (_AchievementRankScript) {
        _AchievementRankScript->UnSummon();
        co_await eng::WaitWhile([this] { return _AchievementRankScript->Busy; });
    }
    Busy = false;
    eng::World::Current().Destroy(GetObject());
}

// The column follows the finger: moving it up by a unit scrolls the list down by one.
eng::Routine AchievementMenuScript::DragRoutine() {
    dragging_ = true;
    const float startOffset = YPosOfAchievements;
    const float pressY = eng::Input::PointerWorld().y;
    while (eng::Input::PointerHeld()) {
        YPosOfAchievements =
            std::clamp(startOffset + (pressY - eng::Input::PointerWorld().y), kBottomOfList, kTopOfList);
        AdjustTabTrans();
        co_await eng::NextFrame();
    }
    dragging_ = false;
}

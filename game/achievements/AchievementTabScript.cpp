#include "game/achievements/AchievementTabScript.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/achievements/AchievementRankScript.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/presentation/Fade.h"
#include "game/presentation/PEControlScript.h"
#include "game/presentation/SoundMaster.h"
#include "game/presentation/TweenWait.h"
#include "game/setup/Master.h"

namespace {

constexpr int kCollectSound = 9;
constexpr int kStarPopSound = 12;
constexpr int kStarLandsSound = 3;
constexpr eng::Vec3 kFullSize{1, 1, 1};
// The new star appears on the collect button, a little above its middle.
constexpr eng::Vec3 kNewStarAt{0, 0.04347826f, 0};
constexpr float kStarBaseFadeSeconds = 0.5f;
constexpr eng::Color kClear{1, 1, 1, 0};

AchievementMasterScript* Achievements() { return AchievementMasterScript::Instance; }

int Bounce(eng::Object* trans, float amplification) {
    return Mover::Instance().BoinkToSize(trans, kFullSize, 0.25f, amplification, 0.5f);
}

}  // namespace

// The parts in the order the template builds them: the tab, its star base, the bar's background
// and fill; the target text, then the progress text.
void AchievementTabScript::Awake() {
    BaseTrans = GetObject();
    const std::vector<eng::SpriteRenderer*> sprites = BaseTrans->GetComponentsInChildren<eng::SpriteRenderer>();
    if (sprites.size() < 4) return;
    BaseSR = sprites[0];
    EmptyStarBaseSR = sprites[1];
    EmptyStarBaseTrans = EmptyStarBaseSR->GetObject();
    ProgressBarBaseSR = sprites[2];
    ProgressBarSR = sprites[3];
    const std::vector<eng::TextLabel*> labels = BaseTrans->GetComponentsInChildren<eng::TextLabel>();
    if (labels.size() < 2) return;
    InfoTM = labels[0];
    BarTM = labels[1];
}

void AchievementTabScript::SetUp(int tabInt, bool SortOutStars) {
    TabInt = tabInt;
    const AchievementMasterScript* achievements = Achievements();
    if (!achievements || !EmptyStarBaseSR || !InfoTM) return;
    BaseSR->Picture = achievements->TABGetBaseTab(TabInt);
    EmptyStarBaseSR->Picture = achievements->TABGetEmptyStarBase(TabInt);
    IsCollectStarAvailable = achievements->TABIsCollectStarAvailable(TabInt);
    CheckIfPEIsNeeded();
    InfoTM->Text = Master::FixStringLineLength(achievements->TABGetAchievementTargetString(TabInt), kTargetLineLength);
    BarTM->Text = achievements->TABGetAchievementProgressString(TabInt);
    if (achievements->TABShouldProgressBarBeShown(TabInt)) {
        ProgressBarBaseSR->Tint = eng::Color::White();
        ProgressBarSR->Tint = eng::Color::White();
        ProgressBarSR->Size = {DrawnBarLength(achievements->TABGetLengthFloatOfProgressBar(TabInt)), kBarHeight};
    } else {
        ProgressBarBaseSR->Tint = kClear;
        ProgressBarSR->Tint = kClear;
    }
    if (SortOutStars) SortStars();
}

void AchievementTabScript::SortStars() {
    RemoveStars();
    const AchievementMasterScript* achievements = Achievements();
    if (!achievements) return;
    const std::vector<eng::Vec3> places = achievements->TABGetStarVectors(TabInt);
    if (places.empty()) return;
    StarTrans.emplace();
    for (std::size_t i = 0; i < places.size(); ++i) {
        eng::Object* star = NewStar(places[i]);
        // The fifth sits in the middle, over the four around it.
        if (i == 4) star->GetComponent<eng::SpriteRenderer>()->SortingOrder = kTopStarOrder;
        StarTrans->emplace_back(star);
    }
}

void AchievementTabScript::CheckIfPEIsNeeded() {
    const AchievementMasterScript* achievements = Achievements();
    if (!IsCollectStarAvailable || !achievements || !EmptyStarBaseTrans) return;
    eng::Object* sparkle = eng::Templates::Create(achievements->GetCollectAchievementPE(), EmptyStarBaseTrans);
    sparkle->LocalPosition = {};
    _PEControlScript = sparkle->GetComponent<PEControlScript>();
}

void AchievementTabScript::OnPointerDown() {
    CrateluneBusyScript& lock = CrateluneBusyScript::Instance();
    if (!IsCollectStarAvailable || lock.Busy || !Achievements()) return;
    lock.Busy = true;
    StartRoutine(CollectStarRoutine());
}

eng::Routine AchievementTabScript::CollectStarRoutine() {
    if (_PEControlScript) _PEControlScript->FizzleOut();
    _PEControlScript.Reset();
    eng::Templates::Create(StarCollectPE, EmptyStarBaseTrans->Position(), nullptr);
    SoundMaster::Instance().MakeUnsortedSound(kCollectSound, 1, 1);
    eng::Ref<eng::Object> newStar(NewStar(kNewStarAt));
    co_await WhileTweenRuns(FadeSprite(EmptyStarBaseSR, kClearColour, kStarBaseFadeSeconds));

    AchievementMasterScript& achievements = *Achievements();
    achievements.TABIncrementAchievementInt(TabInt);
    EmptyStarBaseSR->Picture = achievements.TABGetEmptyStarBase(TabInt);
    IsCollectStarAvailable = achievements.TABIsCollectStarAvailable(TabInt);
    CheckIfPEIsNeeded();
    SetUp(TabInt, false);
    co_await WhileTweenRuns(FadeSprite(EmptyStarBaseSR, eng::Color::White(), kStarBaseFadeSeconds));

    StartRoutine(SortStarsForLevelRoutine(newStar.get()));
    co_await eng::WaitWhile([this] { return SortingStars; });

    if (achievements.TABSortStarCollects(TabInt)) {
        SetUp(TabInt, true);
        co_await WhileTweenRuns(Bounce(BaseTrans, 1.25f));
    }
    CrateluneBusyScript::Instance().Busy = false;
}

// The stars already collected pop back one by one with rising notes; the new one hops into the
// last place and the badge counts it.
eng::Routine AchievementTabScript::SortStarsForLevelRoutine(eng::Object* NewStarTrans) {
    SortingStars = true;
    eng::Ref<eng::Object> newStar(NewStarTrans);
    if (newStar) newStar->GetComponent<eng::SpriteRenderer>()->SortingOrder = kTopStarOrder;
    RemoveStars();
    const std::vector<eng::Vec3> places = Achievements()->TABGetStarVectors(TabInt);
    if (places.empty()) {
        SortingStars = false;
        co_return;
    }
    StarTrans.emplace();
    for (std::size_t k = 0; k + 1 < places.size(); ++k) {
        SoundMaster::Instance().MakeUnsortedSound(kStarPopSound, 1 + 0.2f * static_cast<float>(k), 1);
        eng::Object* star = NewStar(places[k]);
        star->LocalScale = {0, 0, 0};
        StarTrans->emplace_back(star);
        co_await WhileTweenRuns(Bounce(star, 1.25f));
    }
    if (newStar) {
        StarTrans->push_back(newStar);
        co_await WhileTweenRuns(Mover::Instance().MoveToPointLocalBounceY(newStar.get(), places.back(), 0.5f, 1));
        SoundMaster::Instance().MakeUnsortedSound(kStarLandsSound, 1, 1);
        co_await WhileTweenRuns(Bounce(newStar.get(), 1.5f));
    }
    const int tabBounce = Bounce(BaseTrans, 1.25f);
    eng::Ref<AchievementRankScript> badge(eng::World::Current().FindComponent<AchievementRankScript>());
    if (badge) badge->SetRankBoink();
    co_await eng::WaitWhile([&] { return (badge && badge->Busy) || TweenRunning(tabBounce); });
    SortingStars = false;
}

void AchievementTabScript::RemoveStars() {
    if (!StarTrans) return;
    for (const eng::Ref<eng::Object>& star : *StarTrans)
        if (star) eng::World::Current().Destroy(star.get());
    StarTrans.reset();
}

eng::Object* AchievementTabScript::NewStar(eng::Vec3 at) {
    eng::Object* star = eng::Templates::Create(StarGO, EmptyStarBaseTrans);
    star->LocalPosition = at;
    return star;
}

#include "game/menus/CrateluneMenuOrganiserScript.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/achievements/AchievementMenuScript.h"
#include "game/common/AssetNames.h"
#include "game/menus/AlterCosmeticsButtonScript.h"
#include "game/menus/ClassicHiscoreScript.h"
#include "game/menus/CosmeticShowScript.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/menus/CrateluneButtonScript.h"
#include "game/menus/CrateluneInfoBoxScript.h"
#include "game/menus/CrateluneTitleScript.h"
#include "game/menus/MenuPageButtons.h"
#include "game/menus/MenuScreenHooks.h"
#include "game/presentation/MusicMaster.h"
#include "game/presentation/TravelScrollerMasterScript.h"
#include "game/setup/ResumeMasterScript.h"

namespace {

namespace T = AssetNames::Templates;

struct MainScreenButton {
    const char* path;
    eng::Vec3 at;
    // Empty: always offered.
    std::optional<MenuFeature> unlockedBy;
};

// In creation order; the last one's summon is what the screen waits for.
const MainScreenButton kMainScreen[] = {
    {T::ClassicPlayButtonGO, {0, -2, 0}, std::nullopt},
    {T::ClassicTutorialButtonGO, {1.5f, -0.5f, 0}, std::nullopt},
    {T::ClassicAIChillButtonGO, {-1.5f, -0.5f, 0}, MenuFeature::ComputerPlayerButton},
    {T::MusicButtonGO, {-1.75f, 3.25f, 0}, std::nullopt},
    {T::SFXButtonGO, {-0.875f, 3.25f, 0}, std::nullopt},
    {T::HowToPlayButtonGO, {1.75f, 2.25f, 0}, std::nullopt},
    {T::GameModeButtonGO, {0, 0, 0}, MenuFeature::GameModeButton},
    {T::RotationButtonGO, {0, 3.25f, 0}, MenuFeature::RotationAndLeaderboard},
    {T::LeaderBoardButtonGO, {1.5f, -3, 0}, MenuFeature::RotationAndLeaderboard},
    {T::InfoButtonGO, {0.875f, 3.25f, 0}, MenuFeature::StatisticsButton},
    {T::AchievementButtonGO, {1.75f, 3.25f, 0}, MenuFeature::AchievementsButton},
    {T::CosmeticMenuButtonGO, {-1.75f, 2.25f, 0}, MenuFeature::CosmeticsTiles},
};

bool Offered(const MainScreenButton& button) {
    if (!button.unlockedBy) return true;
    const AchievementMasterScript* achievements = AchievementMasterScript::Instance;
    return achievements && achievements->IsFeatureOffered(*button.unlockedBy);
}

template <class Script>
bool StillBusy(const eng::Ref<Script>& script) {
    return script && script->Busy;
}

}  // namespace

void CrateluneMenuOrganiserScript::Start() {
    MenuScreenHooks& hooks = MenuScreenHooks::Instance();
    hooks.HideMenu = [this](bool AndDestroy) { HideMenu(AndDestroy); };
    hooks.MenuBusy = [this] { return Busy; };
    hooks.SwitchMenu = [this](const std::string& MenuString) { SwitchMenu(MenuString); };
    hooks.SwitchToClassicFromAchievementMenu = [this] { SwitchToClassicFromAchievementMenu(); };
    hooks.SwitchToClassicFromCosmeticMenu = [this] { SwitchToClassicFromCosmeticMenu(); };
    StartRoutine(CreateClassicMenuRoutine());
}

void CrateluneMenuOrganiserScript::SwitchMenu(const std::string& MenuString) {
    CrateluneBusyScript::Instance().Busy = true;
    if (!MenuString.empty()) CurrentMenuString = MenuString;
    if (CurrentMenuString == "Info")
        SwitchToInfo();
    else if (CurrentMenuString == "Achievements")
        SwitchToAchievements();
    else if (CurrentMenuString == "Cosmetics")
        SwitchToCosmeticMenu();
    else if (CurrentMenuString == "Classic")
        SwitchToClassicMainMenu();
    else
        ReleaseInputLock();
}

void CrateluneMenuOrganiserScript::SwitchToClassicMainMenu() { StartRoutine(SwitchToClassicMainMenuRoutine()); }
void CrateluneMenuOrganiserScript::SwitchToInfo() { StartRoutine(SwitchToInfoRoutine()); }
void CrateluneMenuOrganiserScript::SwitchToAchievements() { StartRoutine(SwitchToAchievementsRoutine()); }
void CrateluneMenuOrganiserScript::SwitchToClassicFromAchievementMenu() {
    StartRoutine(SwitchToClassicFromAchievementMenuRoutine());
}
void CrateluneMenuOrganiserScript::SwitchToCosmeticMenu() { StartRoutine(SwitchToCosmeticMenuRoutine()); }
void CrateluneMenuOrganiserScript::SwitchToClassicFromCosmeticMenu() {
    StartRoutine(SwitchToClassicFromCosmeticMenuRoutine());
}

void CrateluneMenuOrganiserScript::HideMenu(bool AndDestroy) {
    if (AchievementMasterScript* achievements = AchievementMasterScript::Instance) achievements->RemoveMenuText();
    if (CrateluneButtonScripts) StartRoutine(HideMenuRoutine(AndDestroy));
}
void CrateluneMenuOrganiserScript::ShowMenu() {
    if (CrateluneButtonScripts) StartRoutine(ShowMenuRoutine());
}

eng::Routine CrateluneMenuOrganiserScript::CreateClassicMenuRoutine() {
    MusicMaster::Instance().GetMainMenuMusic();
    CrateluneBusyScript::Instance().Busy = true;
    Busy = true;
    _CrateluneTitleScript = eng::Templates::Create(T::TitleGO)->GetComponent<CrateluneTitleScript>();
    _CrateluneTitleScript->Summon();
    co_await eng::WaitWhile([this] { return StillBusy(_CrateluneTitleScript); });
    _TravelScrollerMasterScript =
        eng::Templates::Create(T::TravelLevelGO, kScrollerAt, nullptr)->GetComponent<TravelScrollerMasterScript>();
    _TravelScrollerMasterScript->CreateClassicTravelo();
    co_await eng::WaitWhile([this] { return StillBusy(_TravelScrollerMasterScript); });
    ReleaseInputLock();
    Busy = false;
    SwitchMenu("Classic");
}

// The buttons come before the guidance, so a button and the message that introduces it appear
// on the same visit.
eng::Routine CrateluneMenuOrganiserScript::SwitchToClassicMainMenuRoutine() {
    HideMenu(true);
    co_await eng::WaitWhile([this] { return Busy; });
    CrateluneButtonScripts.emplace();
    if (!_ClassicHiscoreScript)
        _ClassicHiscoreScript =
            eng::Templates::Create(T::ClassicHiscoreGO, kHiscoreAt, nullptr)->GetComponent<ClassicHiscoreScript>();
    _ClassicHiscoreScript->FadeIn();
    for (const MainScreenButton& button : kMainScreen)
        if (Offered(button)) AddButton(button.path, button.at);
    if (CrateluneExitGameScript::kOffered) AddButton(T::ExitGameButtonGO, kExitGameAt);
    if (ResumeMasterScript::Instance && ResumeMasterScript::Instance->Kept)
        AddButton(T::ContinueGameButtonGO, kContinueGameAt);
    co_await eng::WaitWhile(
        [this] { return !CrateluneButtonScripts->empty() && StillBusy(CrateluneButtonScripts->back()); });
    if (AchievementMasterScript* achievements = AchievementMasterScript::Instance)
        achievements->CreateRelevantMessage();
    ReleaseInputLock();
}

// The title and the hiscore stay; the box hands back to the main screen when it is closed.
eng::Routine CrateluneMenuOrganiserScript::SwitchToInfoRoutine() {
    HideMenu(true);
    co_await eng::WaitWhile([this] { return Busy; });
    CrateluneButtonScripts.emplace();
    eng::Ref<CrateluneInfoBoxScript> box(
        eng::Templates::Create(T::InfoBoxGO, {0, 0, 0}, nullptr)->GetComponent<CrateluneInfoBoxScript>());
    box->OnClosed = [this] { SwitchMenu("Classic"); };
    box->Summon();
    co_await eng::WaitWhile([&box] { return StillBusy(box); });
    ReleaseInputLock();
}

// The exit first, then the column slides in under it.
eng::Routine CrateluneMenuOrganiserScript::SwitchToAchievementsRoutine() {
    if (_CrateluneTitleScript) _CrateluneTitleScript->FadeOut();
    if (_ClassicHiscoreScript) _ClassicHiscoreScript->FadeOut(false);
    HideMenu(true);
    co_await eng::WaitWhile([this] { return Busy; });
    CrateluneButtonScripts.emplace();
    AddButton(T::ExitAchievementMenuButtonGO, kExitAchievementsAt);
    co_await eng::WaitWhile([this] { return StillBusy(CrateluneButtonScripts->back()); });
    _AchievementMenuScript = eng::Templates::Create(T::AchievementMenuGO)->GetComponent<AchievementMenuScript>();
    _AchievementMenuScript->OpenUp();
    co_await eng::WaitWhile([this] { return StillBusy(_AchievementMenuScript); });
    ReleaseInputLock();
}

eng::Routine CrateluneMenuOrganiserScript::SwitchToClassicFromAchievementMenuRoutine() {
    if (_AchievementMenuScript) _AchievementMenuScript->CloseDown();
    co_await eng::WaitWhile([this] { return StillBusy(_AchievementMenuScript); });
    if (_CrateluneTitleScript) _CrateluneTitleScript->FadeIn();
    CurrentMenuString = "Classic";
    SwitchToClassicMainMenu();
}

// The display shows the looks; a chooser per look the stars have unlocked switches it.
eng::Routine CrateluneMenuOrganiserScript::SwitchToCosmeticMenuRoutine() {
    if (_CrateluneTitleScript) _CrateluneTitleScript->FadeOut();
    if (_ClassicHiscoreScript) _ClassicHiscoreScript->FadeOut(false);
    HideMenu(true);
    co_await eng::WaitWhile([this] { return Busy; });
    _CosmeticShowScript = eng::Templates::Create(T::CosmeticShowGO)->GetComponent<CosmeticShowScript>();
    _CosmeticShowScript->Summon();
    co_await eng::WaitWhile([this] { return StillBusy(_CosmeticShowScript); });
    CrateluneButtonScripts.emplace();
    AddButton(T::ExitCosmeticMenuButtonGO, kExitCosmeticsAt);
    constexpr MenuFeature kLooks[] = {MenuFeature::CosmeticsTiles, MenuFeature::CosmeticsTileValues,
                                      MenuFeature::CosmeticsEmptySpaces};
    const AchievementMasterScript* achievements = AchievementMasterScript::Instance;
    for (int look = 0; look < static_cast<int>(std::size(kLooks)); ++look) {
        if (look > 0 && !(achievements && achievements->IsFeatureOffered(kLooks[look]))) break;
        const eng::Vec3 at{kCosmeticChooserX, kFirstCosmeticChooserY - kCosmeticChooserStep * look, 0};
        if (auto* chooser = dynamic_cast<AlterCosmeticsButtonScript*>(AddButton(T::AlterCosmeticButtonGO, at)))
            chooser->SetSpecificCosmeticSprites(look, _CosmeticShowScript.get());
    }
    co_await eng::WaitWhile([this] { return StillBusy(CrateluneButtonScripts->back()); });
    ReleaseInputLock();
}

eng::Routine CrateluneMenuOrganiserScript::SwitchToClassicFromCosmeticMenuRoutine() {
    if (_CosmeticShowScript) _CosmeticShowScript->UnSummon();
    co_await eng::WaitWhile([this] { return StillBusy(_CosmeticShowScript); });
    if (_CrateluneTitleScript) _CrateluneTitleScript->FadeIn();
    CurrentMenuString = "Classic";
    SwitchToClassicMainMenu();
}

eng::Routine CrateluneMenuOrganiserScript::HideMenuRoutine(bool AndDestroy) {
    Busy = true;
    // A copy: the list may be replaced while this routine waits.
    const std::vector<eng::Ref<CrateluneButtonScript>> buttons = *CrateluneButtonScripts;
    for (const eng::Ref<CrateluneButtonScript>& button : buttons) {
        co_await eng::WaitWhile([&button] { return StillBusy(button); });
        if (button) button->FadeOutQuick(AndDestroy);
    }
    co_await eng::WaitWhile(
        [&buttons] { return std::any_of(buttons.begin(), buttons.end(), StillBusy<CrateluneButtonScript>); });
    if (AndDestroy) CrateluneButtonScripts.reset();
    Busy = false;
}

eng::Routine CrateluneMenuOrganiserScript::ShowMenuRoutine() {
    Busy = true;
    for (const eng::Ref<CrateluneButtonScript>& button : *CrateluneButtonScripts)
        if (button) button->Summon(1);
    co_await eng::WaitWhile([this] { return AnyButtonBusy(); });
    Busy = false;
}

CrateluneButtonScript* CrateluneMenuOrganiserScript::AddButton(const char* path, eng::Vec3 at) {
    auto* button = eng::Templates::Create(path, at, nullptr)->GetComponent<CrateluneButtonScript>();
    button->Summon(1);
    CrateluneButtonScripts->emplace_back(button);
    return button;
}

bool CrateluneMenuOrganiserScript::AnyButtonBusy() const {
    return CrateluneButtonScripts && std::any_of(CrateluneButtonScripts->begin(), CrateluneButtonScripts->end(),
                                                 StillBusy<CrateluneButtonScript>);
}

void CrateluneMenuOrganiserScript::ReleaseInputLock() { CrateluneBusyScript::Instance().Busy = false; }

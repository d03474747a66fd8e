#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneService.h"

class AchievementMenuScript;
class ClassicHiscoreScript;
class CosmeticShowScript;
class CrateluneButtonScript;
class CrateluneTitleScript;
class TravelScrollerMasterScript;

// Builds the main menu: brings in the title and the landscape, then shows one screen of buttons
// at a time, offering on the main screen only what the stars and the guidance have unlocked.
// Fills the scene's MenuScreenHooks, through which the buttons reach it.
class CrateluneMenuOrganiserScript : public eng::SceneService<CrateluneMenuOrganiserScript> {
public:
    static constexpr eng::Vec3 kScrollerAt{0, -4, 0};
    static constexpr eng::Vec3 kHiscoreAt{0, -3.75f, 0};
    // The exit takes the corner beside the hiscore that no unlocked button ever takes.
    static constexpr eng::Vec3 kExitGameAt{-1.75f, -3.75f, 0};
    // The interrupted game's offer, between the cosmetics and how-to-play buttons, clear of both.
    static constexpr eng::Vec3 kContinueGameAt{0, 2.25f, 0};
    // The achievement screen's exit, in the corner above its column.
    static constexpr eng::Vec3 kExitAchievementsAt{1.7f, 4.6f, 0};
    // The cosmetics screen: its exit in the top corner, a chooser per look down the left side.
    static constexpr eng::Vec3 kExitCosmeticsAt{1.7f, 4.6f, 0};
    static constexpr float kCosmeticChooserX = -1.7f;
    static constexpr float kFirstCosmeticChooserY = 2;
    static constexpr float kCosmeticChooserStep = 2;

    eng::Ref<CrateluneTitleScript> _CrateluneTitleScript;
    eng::Ref<ClassicHiscoreScript> _ClassicHiscoreScript;
    eng::Ref<TravelScrollerMasterScript> _TravelScrollerMasterScript;
    eng::Ref<AchievementMenuScript> _AchievementMenuScript;  // while the achievement screen is open
    eng::Ref<CosmeticShowScript> _CosmeticShowScript;        // while the cosmetics screen is open
    // The buttons of the current screen in creation order; none before the first screen.
    std::optional<std::vector<eng::Ref<CrateluneButtonScript>>> CrateluneButtonScripts;
    bool Busy = false;
    std::string CurrentMenuString;

    void Start() override;

    void SwitchMenu(const std::string& MenuString);
    void SwitchToClassicMainMenu();
    void SwitchToInfo();
    void SwitchToAchievements();
    void SwitchToClassicFromAchievementMenu();
    void SwitchToCosmeticMenu();
    void SwitchToClassicFromCosmeticMenu();
    void HideMenu(bool AndDestroy);
    void ShowMenu();

private:
    eng::Routine CreateClassicMenuRoutine();
    eng::Routine SwitchToClassicMainMenuRoutine();
    eng::Routine SwitchToInfoRoutine();
    eng::Routine SwitchToAchievementsRoutine();
    eng::Routine SwitchToClassicFromAchievementMenuRoutine();
    eng::Routine SwitchToCosmeticMenuRoutine();
    eng::Routine SwitchToClassicFromCosmeticMenuRoutine();
    eng::Routine HideMenuRoutine(bool AndDestroy);
    eng::Routine ShowMenuRoutine();

    // Creates a button of the current screen and summons it at full size.
    CrateluneButtonScript* AddButton(const char* path, eng::Vec3 at);
    bool AnyButtonBusy() const;
    static void ReleaseInputLock();
};

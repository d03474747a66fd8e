#pragma once
#include "engine/core/Lifetime.h"
#include "game/menus/CrateluneButtonScript.h"

class PEControlScript;

// Buttons that move between the main menu's pages, through the page's hooks. Without the hook
// the press only lets the input lock go.
class CrateluneInfoButtonScript : public CrateluneButtonScript {
public:
    void SetSprites() override;
    void Activate() override;
};

// Sparkles while a star waits to be collected; the sparkle fizzles out as the page opens.
class CrateluneSettingsAchievementButtonScript : public CrateluneButtonScript {
public:
    eng::Ref<PEControlScript> _PEControlScript;

    void Start() override;
    void SetSprites() override;
    void Activate() override;
};

class CrateluneSettingsCosmeticMenuButtonScript : public CrateluneButtonScript {
public:
    void SetSprites() override;
    void Activate() override;
};

// Leaves the achievement menu; the back key presses it too.
class CrateluneExitAchievementMenuButtonScript : public CrateluneButtonScript {
public:
    CrateluneExitAchievementMenuButtonScript() { TakesBackKey = true; }
    void SetSprites() override;
    void Activate() override;
};

// Leaves the cosmetics menu; the back key presses it too.
class CrateluneExitCosmeticMenuButtonScript : public CrateluneButtonScript {
public:
    CrateluneExitCosmeticMenuButtonScript() { TakesBackKey = true; }
    void SetSprites() override;
    void Activate() override;
};

// Back to the main menu from another scene.
class CrateluneBuddyBackButtonScript : public CrateluneButtonScript {
public:
    void SetSprites() override;
    void Activate() override;
};

// Quits the app; the back key presses it too. A browser page cannot close itself, so only the
// desktop offers it.
class CrateluneExitGameScript : public CrateluneButtonScript {
public:
#ifdef __EMSCRIPTEN__
    static constexpr bool kOffered = false;
#else
    static constexpr bool kOffered = true;
#endif

    CrateluneExitGameScript() { TakesBackKey = true; }
    void SetSprites() override;
    void Activate() override;
};

#pragma once
#include <functional>
#include <string>

#include "engine/core/SceneService.h"

// What the menu's buttons ask of the screen that shows them: hiding it before a scene change and
// switching between its pages. The main menu's organiser fills the hooks in; the calls below
// stand in for an empty hook, or a scene with none, so that a button never waits for nothing.
class MenuScreenHooks : public eng::SceneService<MenuScreenHooks> {
public:
    std::function<void(bool AndDestroy)> HideMenu;
    std::function<bool()> MenuBusy;
    std::function<void(const std::string& MenuString)> SwitchMenu;
    std::function<void()> SwitchToClassicFromAchievementMenu;
    std::function<void()> SwitchToClassicFromCosmeticMenu;

    static void Hide(bool AndDestroy) {
        if (const MenuScreenHooks* hooks = Find(); hooks && hooks->HideMenu) hooks->HideMenu(AndDestroy);
    }
    static bool Busy() {
        const MenuScreenHooks* hooks = Find();
        return hooks && hooks->MenuBusy && hooks->MenuBusy();
    }
    // Whether the hook was there to call.
    static bool Call(const std::function<void()> MenuScreenHooks::*hook) {
        const MenuScreenHooks* hooks = Find();
        if (!hooks || !(hooks->*hook)) return false;
        (hooks->*hook)();
        return true;
    }
    static bool Switch(const std::string& MenuString) {
        const MenuScreenHooks* hooks = Find();
        if (!hooks || !hooks->SwitchMenu) return false;
        hooks->SwitchMenu(MenuString);
        return true;
    }
};

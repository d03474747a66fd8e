#pragma once
#include "engine/core/SceneManager.h"
#include "game/board/CreateEmptySpacesScript.h"
#include "game/scenes/Scenes.h"
#include "game/setup/Master.h"
#include "support/EngineFixture.h"

// The real "MainGame" scene, headless, with the app-wide object made first as at start-up.
class GameFixture : public EngineFixture {
protected:
    explicit GameFixture(const char* mode = "Classic") {
        RegisterScenes();
        CreateAppWideObject();
        Master::Instance->ModeSetForGame = mode;
        eng::SceneManager::LoadScene("MainGame");
        Frames(1);
    }

    eng::Object* Controller() { return World().Find("GameController"); }
    template <class T>
    T* Get() {
        return Controller()->GetComponent<T>();
    }
    // Runs frames until the grid is complete (it takes about 0.3 s).
    void BuildGrid() {
        Frames(3);
        for (int i = 0; i < 120 && (Get<CreateEmptySpacesScript>()->Busy || !GridComplete()); ++i) Frames(1);
    }
    bool GridComplete();
};

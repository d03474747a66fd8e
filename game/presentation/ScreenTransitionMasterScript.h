#pragma once
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/SceneService.h"
#include "game/common/AssetNames.h"

namespace eng {
class Object;
}
class ScreenTransitionerTwoScript;

// The scene's one way to change scene, quit or open: each is covered by the two-panel wipe,
// made under the camera object that carries this service.
class ScreenTransitionMasterScript : public eng::SceneService<ScreenTransitionMasterScript> {
public:
    std::string ScreenTransitionGO = AssetNames::Templates::ScreenTransitionerTwoGO;
    bool ScreenTransitioning = false;  // a wipe runs
    eng::Ref<eng::Object> CamTrans;
    // For a scene with no start sequence of its own to call OpenScene.
    bool OpenOnStart = false;

    // Closes the wipe, then loads the scene. Once the scene is being left, later calls (another
    // change, or quitting) are ignored: the first one asked for wins.
    void ChangeScene(const std::string& SceneString);
    // Closes the wipe, then quits the application.
    void ExitGame();
    // Retries the leaderboard uploads that failed, and opens the wipe over the new scene.
    void OpenScene();

    // The wipe now on screen; null when none is.
    const ScreenTransitionerTwoScript* Wipe() const { return wipe_.get(); }

    void Start() override;

protected:
    void ServiceAwake() override;

private:
    eng::Routine CloseRoutine(std::string SceneString, bool quit);
    eng::Routine OpenSceneRoutine();
    ScreenTransitionerTwoScript* CreateWipe();

    eng::Ref<ScreenTransitionerTwoScript> wipe_;
    bool leaving_ = false;
};

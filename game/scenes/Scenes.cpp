#include "game/scenes/Scenes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/ai/InGameAIScript.h"
#include "game/board/BlockShapeScript.h"
#include "game/board/BoxDropScript.h"
#include "game/board/CreateEmptySpacesScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeTriplerScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/ValidPlacementScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/BoxEvolutionScript.h"
#include "game/boxes/ChancellorOfTheBoxCheckerScript.h"
#include "game/gameover/GameOverScript.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/GlobalScript.h"
#include "game/presentation/CameraShakeScript.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/Mover.h"
#include "game/presentation/MusicMaster.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/presentation/SoundMaster.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "game/progression/GameTowerScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/scenes/CoreTemplates.h"
#include "game/scenes/CosmeticTemplates.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/LeaderBoardScene.h"
#include "game/scenes/LeaderBoardTemplates.h"
#include "game/scenes/MenuButtonTemplates.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/NameSortScene.h"
#include "game/scenes/OpeningScene.h"
#include "game/scenes/ReportSections.h"
#include "game/scenes/ScrollerTemplates.h"
#include "game/scenes/TitleTemplates.h"
#include "game/scenes/TransitionTemplates.h"
#include "game/scenes/TutorialTemplates.h"
#include "game/setup/BusyScript.h"
#include "game/setup/GameOrganiserScript.h"
#include "game/setup/Master.h"
#include "game/setup/ResumeKeeperScript.h"
#include "game/setup/ResumeMasterScript.h"
#include "game/setup/UIKeeperScript.h"
#include "game/tutorial/TutorialCreaterScript.h"
#include "game/tutorial/TutorialRoutineScript.h"

namespace {

eng::Object* New(const char* name) { return eng::World::Current().CreateObject(name); }

// Every scene that animates carries its own camera and presentation services.
void AddSceneServices() {
    eng::Object* camera = New("Main Camera");
    camera->AddComponent<eng::Camera>();
    camera->AddComponent<ScreenTransitionMasterScript>();
    eng::Object* services = New("Services");
    services->AddComponent<Mover>();
    services->AddComponent<Flickbook>();
    eng::Object* sound = New("SoundMaster");
    sound->AddComponent<eng::AudioSource>();
    sound->AddComponent<SoundMaster>();
    New("MusicMaster")->AddComponent<MusicMaster>();
    New("CrateluneBusy")->AddComponent<CrateluneBusyScript>();
}

void BuildMainGame() {
    AddSceneServices();
    StockGameEffectStorage();
    eng::Object* c = New("GameController");
    c->AddComponent<GameOrganiserScript>();
    c->AddComponent<UIKeeperScript>();
    c->AddComponent<CreateEmptySpacesScript>();
    c->AddComponent<SelectabilityGuruScript>();
    c->AddComponent<BlockShapeScript>();
    c->AddComponent<NextShapeCreatorScript>();
    c->AddComponent<PlayableShapeTriplerScript>();
    c->AddComponent<SkillScalerScript>();
    c->AddComponent<ClassicInGameLevelingScript>();
    c->AddComponent<BusyScript>();
    c->AddComponent<BoxCheckerScript>();
    c->AddComponent<ChancellorOfTheBoxCheckerScript>();
    c->AddComponent<BoxEvolutionScript>();
    c->AddComponent<BoxDropScript>();
    c->AddComponent<ValidPlacementScript>();
    c->AddComponent<GameTowerScript>();
    c->AddComponent<GameObjectiveScript>();
    c->AddComponent<GameOverScript>();
    c->AddComponent<InGameAIScript>();
    c->AddComponent<CameraShakeScript>();
    c->AddComponent<TutorialCreaterScript>();
    c->AddComponent<TutorialRoutineScript>();
    c->AddComponent<ResumeKeeperScript>();
}

}  // namespace

void RegisterScenes() {
    RegisterCoreTemplates();
    RegisterGameTemplates();
    RegisterTutorialTemplates();
    RegisterReportSections();
    RegisterTitleTemplates();
    eng::SceneManager::Register(kOpeningSceneName, [] {
        AddSceneServices();
        BuildOpeningScene();
    });
    RegisterScrollerTemplates();
    RegisterTransitionTemplates();
    RegisterMenuButtonTemplates();
    RegisterCosmeticTemplates();
    RegisterLeaderBoardTemplates();
    eng::SceneManager::Register("MainGame", BuildMainGame);
    eng::SceneManager::Register("NameSortScene", BuildNameSortScene);
    eng::SceneManager::Register("CrateluneMenuScene", [] {
        AddSceneServices();
        BuildMenuScene();
    });
    eng::SceneManager::Register(kLeaderBoardSceneName, [] {
        AddSceneServices();
        BuildLeaderBoardScene();
    });
}

void CreateAppWideObject() {
    eng::World::Build build(eng::World::Current());
    eng::Object* app = New("AppWide");
    app->AddComponent<Master>();
    app->AddComponent<GlobalScript>();
    app->AddComponent<CrateluneMasterScript>();
    app->AddComponent<AchievementMasterScript>();
    app->AddComponent<DataScript>();
    app->AddComponent<LeaderboardNumberThree>();
    app->AddComponent<ResumeMasterScript>();
}

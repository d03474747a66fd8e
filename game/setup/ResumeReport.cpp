#include "game/setup/ResumeReport.h"

#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "game/menus/ContinueGameButtonScript.h"
#include "game/setup/ResumeMasterScript.h"

// In the main menu only: what the menu offers to continue.
void RegisterResumeReport() {
    eng::StateReport::Get().Register(1760, "resumeOffer", []() -> std::optional<std::string> {
        if (eng::SceneManager::ActiveScene() != "CrateluneMenuScene") return std::nullopt;
        const ResumeMasterScript* keeper = ResumeMasterScript::Instance;
        if (!keeper || !keeper->Kept) return "null";
        eng::Json j;
        j.String("mode", keeper->Kept->Mode);
        j.Number("score", keeper->Kept->Score);
        j.Number("shapesPlayed", keeper->Kept->ShapesPlayed);
        j.Bool("button", eng::World::Current().FindComponent<ContinueGameButtonScript>() != nullptr);
        return j.Close();
    });
}

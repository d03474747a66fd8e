#include <string>

#include "app/ScenarioArgs.h"
#include "app/ScenarioRunner.h"
#include "engine/core/SceneManager.h"
#include "game/persistence/ResumeFile.h"
#include "game/setup/ResumeKeeperScript.h"
#include "game/setup/ResumeMasterScript.h"

void AddResumeCommands(ScenarioRunner& runner) {
    runner.Add("resume", [&runner](const auto& w, std::string& error) {
        if (!Arity(w, 1, 1, error)) return false;
        ResumeMasterScript* keeper = ResumeMasterScript::Instance;
        if (!keeper) return error = "there is no keeper of the interrupted game", false;
        if (w[1] == "keep") {
            if (!ResumeKeeperScript::KeepShowingGame())
                return error = "no game at rest to keep now (or the file could not be written)", false;
            return true;
        }
        if (w[1] == "load") {
            keeper->Kept = ResumeFile::Load();
            return true;
        }
        if (w[1] == "continue") {
            if (!keeper->ChooseResume()) return error = "there is no kept game to continue", false;
            eng::SceneManager::LoadScene("MainGame");
            return runner.Frames(1);
        }
        return error = "resume is keep, load or continue", false;
    });
}

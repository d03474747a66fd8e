#include <string>

#include "app/ScenarioArgs.h"
#include "app/ScenarioRunner.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/gameover/GameOverContinueMenuScript.h"
#include "platform/headless/ScriptedAdService.h"

void AddEndingCommands(ScenarioRunner& runner) {
    // Taps the offer's button, as a player would: during its first moments it does nothing.
    runner.Add("continue", [&runner](const auto& w, std::string& error) {
        if (!Arity(w, 1, 1, error)) return false;
        if (w[1] != "yes" && w[1] != "no") return error = "continue is yes or no", false;
        auto* menu = eng::World::Current().FindComponent<GameOverContinueMenuScript>();
        if (!menu) return error = "no continue is on offer", false;
        eng::Object* button = menu->GetObject()->FindChild(w[1] == "yes" ? "ContinueButton" : "GiveUpButton");
        if (!button) return error = "the offer has no such button", false;
        const eng::Vec3 at = button->Position();
        runner.Tap(at.x, at.y);
        return true;
    });
    runner.Add("ad", [&runner](const auto& w, std::string& error) {
        if (!Arity(w, 1, 1, error)) return false;
        eng::ShowResult result{};
        if (w[1] == "finished")
            result = eng::ShowResult::Finished;
        else if (w[1] == "skipped")
            result = eng::ShowResult::Skipped;
        else if (w[1] == "failed")
            result = eng::ShowResult::Failed;
        else
            return error = "ad is finished, skipped or failed", false;
        if (!runner.Ads().Answer(result)) return error = "no advertisement is showing", false;
        return runner.Frames(1);
    });
    runner.Add("ads", [&runner](const auto& w, std::string& error) {
        if (!Arity(w, 1, 1, error)) return false;
        if (w[1] != "ready" && w[1] != "none") return error = "ads is ready or none", false;
        runner.Ads().Ready = w[1] == "ready";
        return true;
    });
}

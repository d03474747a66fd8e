#include "app/ScenarioArgs.h"
#include "app/ScenarioRunner.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/boxes/BigBoxScript.h"
#include "game/boxes/BoxCheckerScript.h"

void AddBoxCommands(ScenarioRunner& runner) {
    // A tap in the middle of the first box on the board, as the player would smash it.
    runner.Add("tapbox", [&runner](const auto& w, std::string& error) {
        if (!Arity(w, 0, 0, error)) return false;
        const auto* checker = eng::World::Current().FindComponent<BoxCheckerScript>();
        const BigBoxScript* box = checker && !checker->BigBoxList.empty() ? checker->BigBoxList.front().get() : nullptr;
        if (!box) return error = "no box stands on the board", false;
        const eng::Vec2 offset = box->BigBoxCollider ? box->BigBoxCollider->Offset : eng::Vec2{};
        const eng::Vec3 at = box->GetObject()->Position() + eng::Vec3{offset.x, offset.y, 0};
        runner.Tap(at.x, at.y);
        return true;
    });
}

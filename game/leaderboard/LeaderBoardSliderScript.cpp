#include "game/leaderboard/LeaderBoardSliderScript.h"

#include <cmath>

#include "engine/input/Input.h"
#include "game/leaderboard/LeaderBoardManipulatorScript.h"

void LeaderBoardSliderScript::OnPointerDown() {
    dragging_ = true;
    rememberedY_ = eng::Input::PointerWorld().y;
}

// One place a frame at most, however far the finger went.
void LeaderBoardSliderScript::Update() {
    if (!dragging_) return;
    if (!eng::Input::PointerHeld()) {
        dragging_ = false;
        return;
    }
    const float fingerY = eng::Input::PointerWorld().y;
    if (std::abs(fingerY - rememberedY_) <= kStep) return;
    const bool below = fingerY < rememberedY_;
    if (LeaderBoardManipulatorScript* list = LeaderBoardManipulatorScript::Find())
        list->MoveLeaderBoard(below ? -1 : 1, false);
    rememberedY_ += below ? -kStep : kStep;
}

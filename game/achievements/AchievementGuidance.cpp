#include "game/achievements/AchievementGuidance.h"

#include <array>

namespace {

using Needs = GuidanceStep::Needs;

const std::vector<GuidanceArrow> kCosmeticsArrow = {{{-1, 2.25f, 0}, 90}};

const std::array<GuidanceStep, 8> kSteps = {{
    {Needs::Nothing, 0, "New to this? Tap Here for a quick tutorial", {0, 1, 0},
     {{{1.5f, -1.25f, 0}, 0}, {{1.5f, 0.25f, 0}, 180}}},
    {Needs::LevelReached, 0, "tap here to check your achievements and collect stars", {0, 1, 0},
     {{{1.25f, 2.75f, 0}, 315}}},
    {Needs::Stars, 3,
     "tap here to toggle your shape rotation, advised for advanced players but feel free to give it a try",
     {0, 1, 0}, {{{0, 2.5f, 0}, 0}}},
    {Needs::Stars, 5, "tap here to check out your overall stats throughout your game", {0, 1, 0},
     {{{0.875f, 2.5f, 0}, 0}}},
    {Needs::Stars, 10,
     "tap here to change the look of the tiles within the game, more cosmetics will be unlocked when you get "
     "more achievement stars",
     {0, 0.5f, 0}, kCosmeticsArrow},
    {Needs::Stars, 15, "You can now change to look of the values on the tiles", {0, 0.5f, 0}, kCosmeticsArrow},
    {Needs::Stars, 20, "You can now change to look of the empty spaces", {0, 0.5f, 0}, kCosmeticsArrow},
    {Needs::Stars, 25,
     "You are seriously good at this game, you can now press this to watch, artificial inteligence at work. It "
     "can't be used for getting achievement stars, but it is quite relaxing to watch",
     {0.5f, 2, 0}, {{{-1.5f, -1.25f, 0}, 0}, {{-1.5f, 0.25f, 0}, 180}}},
}};

}  // namespace

const GuidanceStep* GuidanceStepAt(int MenuHandInt) {
    if (MenuHandInt < 0 || MenuHandInt >= static_cast<int>(kSteps.size())) return nullptr;
    return &kSteps[static_cast<std::size_t>(MenuHandInt)];
}

const GuidanceStep& ModeButtonGuidance() {
    static const GuidanceStep kModeButton{
        Needs::Stars, 1, "Tap Here to switch mode", {0, 1, 0}, {{{0.9f, 0, 0}, 90}, {{-0.9f, 0, 0}, 270}}};
    return kModeButton;
}

#include "game/progression/ClassicInGameLevelingScript.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/common/Modes.h"
#include "game/presentation/BackgroundAnimatorScript.h"
#include "game/presentation/ClassicBackGroundScreenTransitionScript.h"
#include "game/presentation/MusicMaster.h"
#include "game/progression/SkillScalerScript.h"

namespace {
// Shapes to place in levels 1..4; the last level never ends.
constexpr int kClassicShapesPerLevel[] = {25, 50, 75, 500000};
constexpr int kMarathonShapesPerLevel[] = {50, 125, 125, 500000};
}  // namespace

void ClassicInGameLevelingScript::Awake() { _SkillScalerScript = GetComponent<SkillScalerScript>(); }

int ClassicInGameLevelingScript::ShapesNeededInLevel(bool marathon, int level) {
    const int index = std::clamp(level, 1, kLastLevel) - 1;
    return marathon ? kMarathonShapesPerLevel[index] : kClassicShapesPerLevel[index];
}

void ClassicInGameLevelingScript::SetUp(const eng::Object* board) {
    const std::string& mode = _SkillScalerScript->Mode;
    const bool classic = mode == Modes::Classic;
    const bool marathon = mode == Modes::Marathon;
    _BackgroundAnimatorScript = board ? board->GetComponentInChildren<BackgroundAnimatorScript>() : nullptr;
    ClassicLevel = 1;
    if (classic || marathon) {
        ShapesNeededForNextLevel = ShapesNeededInLevel(marathon, ClassicLevel);
        eng::Log::Debug("Shapes needed for next level: " + std::to_string(ShapesNeededForNextLevel));
    }
    ShapesInCurrentLevel = 0;
    ShapeTickActive = classic || marathon;
}

void ClassicInGameLevelingScript::ShapeLevelTick() {
    if (!ShapeTickActive) return;
    ++ShapesInCurrentLevel;
    if (ShapesInCurrentLevel + 1 == ShapesNeededForNextLevel) ForeseeLevel(ClassicLevel + 1);
    if (ShapesInCurrentLevel < ShapesNeededForNextLevel) return;
    ++ClassicLevel;
    ShapesInCurrentLevel -= ShapesNeededForNextLevel;
    ShapesNeededForNextLevel = ShapesNeededInLevel(_SkillScalerScript->Mode == Modes::Marathon, ClassicLevel);
    LevelUp(ClassicLevel);
}

// A shape before a level change, the pictures its reveal shows start decoding, so that the frame
// it begins on does not wait for them.
void ClassicInGameLevelingScript::ForeseeLevel(int level) const {
    std::vector<int> images;
    if (const BackgroundAnimatorScript* background = _BackgroundAnimatorScript.get())
        for (const eng::Sprite* frame : background->StageFrames(level)) images.push_back(frame->image);
    const eng::SpriteSet& mask = eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::ScreenTransitionMask);
    for (std::size_t i = 0; i < mask.size() && i < kMaskFramesAhead; ++i) images.push_back(mask[i]->image);
    eng::Engine::Get().ImagesAhead(images);
}

void ClassicInGameLevelingScript::LevelUp(int BGInt) { StartRoutine(LevelUpRoutine(BGInt)); }

eng::Routine ClassicInGameLevelingScript::LevelUpRoutine(int level) {
    co_await eng::WaitWhile([this] { return Busy; });
    Busy = true;
    MusicMaster::Instance().GetClassicMusic(level);
    if (_SkillScalerScript->Mode == Modes::Classic)
        _SkillScalerScript->ClassicLevelSet(level);
    else if (_SkillScalerScript->Mode == Modes::Marathon)
        _SkillScalerScript->MarathonLevelSet(level);
    eng::Ref<ClassicBackGroundScreenTransitionScript> reveal =
        eng::Templates::Create(ScreenTransitionerGO, eng::Vec3{}, nullptr)
            ->GetComponent<ClassicBackGroundScreenTransitionScript>();
    BackgroundAnimatorScript* background = _BackgroundAnimatorScript.get();
    reveal->BeginTransition(background ? background->GetFirstSprite() : nullptr);
    if (background) background->StopCurrentAnimation();
    co_await eng::NextFrame();
    if ((background = _BackgroundAnimatorScript.get())) background->ChooseBackground(level);
    while (reveal && reveal->Busy) co_await eng::NextFrame();
    Busy = false;
}

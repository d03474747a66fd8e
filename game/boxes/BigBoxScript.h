#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/TouchArea.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/ShapeGrid.h"
#include "game/boxes/BigBoxTextClass.h"
#include "game/common/BoxTiers.h"

class SelectabilityGuruScript;
class BoxCheckerScript;
class BoxEvolutionScript;
class ScoreScript;
class CameraShakeScript;
class BoxDropScript;
class SkillScalerScript;
class GameObjectiveScript;
class ConveyorBeltScript;
class ClassicInGameLevelingScript;
class BusyScript;
class BigBoxBoolClass;

// A cell of the grid, (x, y) from the bottom-left.
struct Vec2Int {
    int x = 0, y = 0;
    bool operator==(const Vec2Int&) const = default;
};

// Everything a box works with, handed over by the box checker when the box is formed. All of it
// lives on other objects, so the box keeps weak references. The boxes share one list.
struct BigBoxScripts {
    eng::Ref<SelectabilityGuruScript> _SelectabilityGuruScript;
    eng::Ref<BoxCheckerScript> _BoxCheckerScript;
    eng::Ref<BoxEvolutionScript> _BoxEvolutionScript;
    eng::Ref<ScoreScript> _ScoreScript;
    eng::Ref<CameraShakeScript> _CameraShakeScript;
    eng::Ref<BoxDropScript> _BoxDropScript;
    eng::Ref<SkillScalerScript> _SkillScalerScript;
    eng::Ref<GameObjectiveScript> _GameObjectiveScript;
    eng::Ref<ConveyorBeltScript> _ConveyorBeltScript;
    eng::Ref<ClassicInGameLevelingScript> _ClassicInGameLevelingScript;
    eng::Ref<BusyScript> _BusyScript;
};

// The board's box: a rectangle of tiles melted into one object that shows its value. It plays
// its appearance when formed and at every growth, and a tap smashes it for the score.
class BigBoxScript : public eng::Component {
public:
    static constexpr float kFadeInTime = 1.f / 6;
    static constexpr float kSmashTime = 0.5f;
    static constexpr float kShineFadeTime = 0.25f;
    static constexpr float kShineTime = 0.25f;

    std::shared_ptr<const BigBoxScripts> Collaborators;  // handed over at set-up
    BigBoxTextClass _BigBoxTextClass;
    std::string ScoreTextGO;
    eng::SpriteRenderer* BigBoxSR = nullptr;
    eng::SpriteRenderer* BigBoxShineSR = nullptr;
    eng::Object* BigBoxTrans = nullptr;
    eng::TouchArea* BigBoxCollider = nullptr;
    eng::Object* BBTextTrans = nullptr;
    std::string SmashPE;
    eng::Vec3 CentralisedVec;
    Vec2Int ESSCoordVec2;
    std::string BigBoxName;
    const eng::SpriteSet* BigBoxAnimSprites = nullptr;
    const eng::SpriteSet* BigBoxShineSprites = nullptr;
    BigBoxBoolClass* _BigBoxBoolClass = nullptr;
    ShapeGrid BoolRange;
    float ShakeAmount = 0;
    bool Busy = false;
    bool AIBusy = false;
    bool DestroyingSelf = false;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t BoxCount = 0;

    void Awake() override;

    // A new box anchored at (X, Y), made of the tiles whose records are in the list.
    void SetAllBigBoxValues(int X, int Y, const std::string& BBName, std::shared_ptr<const BigBoxScripts> scripts,
                            BigBoxBoolClass* bBC, const TileRecords& ListOfSingleBoxDataClasses,
                            const std::string& scoreTextGO, int BoxWidth, int BoxHeight, bool QuickenAnimation);
    // Growth to a new size with the records of the strip just taken in.
    void UpgradeBox(const std::string& BoxToUpgradeTo, const TileRecords& ListOfSingleBoxDataClasses, int BoxWidth,
                    int BoxHeight, bool QuickenAnimation);
    void SetBigBoxName(const std::string& BBName, int BoxWidth, int BoxHeight);
    void UpdateScore(const TileRecords& ListOfSingleBoxDataClasses);
    // Moves the anchor, with the anchor space's box reference and the box object.
    void SetCoordVec2(int X, int Y);
    Vec2Int GetCoordVec2() const { return ESSCoordVec2; }
    void SetCollider(bool on);
    // The smash without a tap (board drop, burning, game over).
    void BeginDestroyingSelf();
    void AITap(float TimeBetweenEachTap);

    const std::string& GetBigBoxName() const { return BigBoxName; }
    BigBoxTextClass& GetBigBoxTextClass() { return _BigBoxTextClass; }
    eng::SpriteRenderer* GetBigBoxSR() const { return BigBoxSR; }
    void SetBigBoxSR(eng::SpriteRenderer* renderer) { BigBoxSR = renderer; }
    int GetBoxMultiplier() const;
    const BoxTier& Tier() const { return TierOfArea(Width * Height); }

    // The player's tap.
    void OnPointerDown() override;

private:
    // Empty until set up.
    const BigBoxScripts& Scripts() const;
    // Not while a shape is held, the box or the board is busy, the smash has begun, or the computer plays.
    bool TapAllowed() const;
    eng::Routine SummoningRoutine(bool QuickenAnimation);
    eng::Routine DestroySelfRoutine();
    eng::Routine ModeEffectsRoutine();
    eng::Routine AITapRoutine(float TimeBetweenEachTap);
    eng::Routine ShineRoutine();
    void Shake() const;
    void CreateSmashEffect() const;
};

#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/SingleBoxDataClass.h"

class SingleBoxDesignerClass;
class EmptySpaceScript;
class BoxDropScript;

// One square tile of a shape, and later of the board: its look, its value and its own moves.
class SingleBoxScript : public eng::Component {
public:
    static constexpr float kLocalMoveTime = 0.125f;
    static constexpr float kFadeTime = 0.125f;
    static constexpr float kLandTime = 0.25f;
    static constexpr float kLandFadeTime = 0.1875f;
    static constexpr float kDarkenTime = 0.5f;
    static constexpr eng::Color kFadedOut{1, 1, 1, 0.25f};
    static constexpr eng::Color kOutlineHidden{1, 1, 1, 0};
    static constexpr eng::Color kDarkened{0.25f, 0.25f, 0.25f};
    static constexpr eng::Color kTowerGhost{1, 1, 1, 0.5f};
    // A tower tile waits smaller than a board tile, so the rows above the grid stand apart, clear of
    // the panels they pass behind; its drop onto the board grows it to full size.
    static constexpr float kTowerWaitingScale = 0.72f;

    eng::SpriteRenderer* SingleBlockSR = nullptr;
    eng::SpriteRenderer* ValueSR = nullptr;
    eng::Object* SingleBlockTrans = nullptr;
    std::shared_ptr<SingleBoxDesignerClass> _SingleBoxDesignerClass;
    bool Busy = false;
    bool Upgrading = false;
    int ValueReference = 0;
    std::optional<SingleBoxDataClass> _SingleBoxDataClass;  // none: a tile worth nothing
    // Shared by base and face, so that fades take both at once.
    std::shared_ptr<eng::Material> TileMaterial = std::make_shared<eng::Material>();
    // The outline's own: it shows while base and face are faded, so a held shape stays in sight
    // over filled spaces.
    std::shared_ptr<eng::Material> OutlineMaterial = std::make_shared<eng::Material>(eng::Material{kOutlineHidden});

    void Awake() override;

    // A tile of a shape being built: designed at the shape's origin, then sliding to its cell.
    void SetSingleBoxValues(float x, float y, float z, int VR, std::shared_ptr<SingleBoxDesignerClass> designer,
                            int SingleBoxType);
    // A tower tile waiting behind the board, half transparent.
    void SetSingleBoxValuesForTower(float x, float y, float z, int VR, std::shared_ptr<SingleBoxDesignerClass> designer,
                                    int SingleBoxType);
    void DesignBlock(int SingleBoxType);
    void SetSpecificValue(int value, int val) { _SingleBoxDataClass = SingleBoxDataClass{val, value}; }
    void SetSprite(const eng::Sprite* BaseSprite, const eng::Sprite* ValueSprite, float r, float g, float b, float a);
    void SetGlobduleSprite(int BinaryInt);
    void CreateMultiplierPE(const char* MultiplierPE);

    // Leaves the placed shape and flies onto its space.
    void DetachedAndMoveToEmptySpace(EmptySpaceScript* ess);
    void DropToEmptySpace(EmptySpaceScript* ess, BoxDropScript* bds, bool Darken, bool AlsoUpgrade,
                          bool AlphaAndOrderUp);
    // Worth nothing from now on: greyed, with the zero face.
    void DarkenSingleBox();
    void UpgradeSingleBox(int NumberOfUpgrades);
    // Hands attached run-reward loot to be collected; nothing in this game attaches any.
    void CashInLoot() {}

    void SetLocalPosition(float x, float y, float z);
    void FadeSpriteOut();
    void FadeSpriteIn();
    void InstantFadeSpriteOut() {
        TileMaterial->Colour = kFadedOut;
        OutlineMaterial->Colour = eng::Color::White();
    }
    void InstantFadeSpriteIn() {
        TileMaterial->Colour = eng::Color::White();
        OutlineMaterial->Colour = kOutlineHidden;
    }

private:
    eng::Routine LocalMoveRoutine(eng::Vec3 target, std::uint32_t move);
    eng::Routine DetachedAndMoveToEmptySpaceRoutine(eng::Ref<EmptySpaceScript> ess);
    eng::Routine DropToEmptySpaceRoutine(eng::Ref<EmptySpaceScript> ess, eng::Ref<BoxDropScript> bds, bool Darken,
                                         bool AlsoUpgrade, bool AlphaAndOrderUp);
    eng::Routine UpgradeSingleBoxRoutine(int NumberOfUpgrades);
    void Design(int VR, std::shared_ptr<SingleBoxDesignerClass> designer, int SingleBoxType);

    std::uint32_t moves_ = 0;  // only the latest local move clears Busy
};

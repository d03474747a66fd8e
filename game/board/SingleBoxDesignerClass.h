#pragma once
#include <cstdint>
#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "game/board/SingleBoxDataClass.h"
#include "game/common/AssetNames.h"

class SingleBoxScript;
class SkillScalerScript;

// Draws tiles: from a value reference and a tile type it picks the base sprite, the tint, the
// value face and the value record, by the mode of the running game.
class SingleBoxDesignerClass {
public:
    enum TileType { Standard = 0, Wunny = 1, Breaky = 2, Ghosty = 3, BrickWall = 4 };

    // What a value reference is worth and how it is tinted in one mode.
    struct ValueLook {
        std::optional<SingleBoxDataClass> Record;
        eng::Color Tint;
        bool MultiplierEffect = false;
    };

    eng::Ref<SkillScalerScript> SkillScaleScript;
    const eng::SpriteSet* BoxSprites = nullptr;
    const eng::SpriteSet* ValueSprites = nullptr;
    const eng::SpriteSet* BrickWallSprites = nullptr;
    const eng::SpriteSet* GlobduleBoxSprites = nullptr;
    const eng::Sprite* WunnyBoxSprite = nullptr;
    const eng::Sprite* BreakyBoxSprite = nullptr;
    const eng::Sprite* GhostyBoxSprite = nullptr;
    const char* MultiplierPE = AssetNames::Templates::SingleTileMultiplierPE;

    void SetUp(SkillScalerScript* skillScalerScript);
    void DesignBlock(SingleBoxScript* sbs, int ValueReference, int SingleBoxType);
    // Joined-blob sprite for a neighbour mask (8 above, 4 right, 2 below, 1 left).
    const eng::Sprite* GetBinarySprite(int BinaryInt) const;
    static eng::Color GetMarathonColour(int ValueReference);

    static ValueLook ClassicValue(int ValueReference);
    static ValueLook MarathonValue(int ValueReference);

private:
    const eng::Sprite* BaseSprite(int SingleBoxType);
    const eng::Sprite* RandomLook(const eng::SpriteSet* set);

    // Which of several equal looks a tile wears is cosmetic, so it never draws from the game's
    // generator (a seeded game must replay the same whatever the art holds).
    std::uint32_t lookState_ = 0x2545F491u;
};

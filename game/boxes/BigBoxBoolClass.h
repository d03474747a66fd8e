#pragma once
#include <array>
#include <string>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "game/board/ShapeGrid.h"
#include "game/common/AssetNames.h"
#include "game/common/BoxTiers.h"
#include "game/common/GridGeometry.h"

// What a box of W × H cells looks like and is worth: the cells it covers, its touch area, where
// its value stands, its frames and its tier (wooden, steel, red, diamond by area).
class BigBoxBoolClass {
public:
    // Smash-effect templates, one per tier slot.
    std::array<std::string, kBoxTiers.size()> BoxSmashPE;

    void SetUp();

    // Every cell of a W × H box, relative to its anchor (all 1).
    static ShapeGrid GetBoolRange(int W, int H);
    // The touch area's offset, from the bottom-left corner of the anchor space, and its size.
    static std::pair<eng::Vec2, eng::Vec2> GetBigBoxCollider(int W, int H);
    // Where the value text stands, for a box anchored on the space at `position`.
    static eng::Vec3 GetCentralisedVec(int W, int H, eng::Vec3 position);
    // Empty when the art of that size is missing. Every size is looked up when this is set up, so
    // that a box taking a new size does not search the asset store mid-game.
    const eng::SpriteSet& GetAnimSprites(int W, int H);
    const eng::SpriteSet& GetShineSprites(int W, int H);

    static int GetBoxMultiplier(int W, int H);
    static float GetShakeAmount(int W, int H);
    static int GetSmashSlot(int W, int H);
    const std::string& GetSmashParticleEffect(int W, int H) const;

private:
    static constexpr int kSides = AssetNames::BigBoxes::LargestSide - AssetNames::BigBoxes::SmallestSide + 1;
    using FramesBySize = std::array<const eng::SpriteSet*, kSides * kSides>;

    static const eng::SpriteSet& Frames(FramesBySize& frames, int W, int H, const char* part);

    FramesBySize animSprites_{};
    FramesBySize shineSprites_{};
};

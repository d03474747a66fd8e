#include "game/boxes/BigBoxBoolClass.h"

#include "engine/assets/AssetStore.h"
#include "game/common/AssetNames.h"

static_assert(kLargestBoxArea == Grid::Size * Grid::Size);

void BigBoxBoolClass::SetUp() {
    for (const BoxTier& tier : kBoxTiers) BoxSmashPE[tier.Index()] = tier.smashEffect;
    using AssetNames::BigBoxes::LargestSide, AssetNames::BigBoxes::SmallestSide;
    for (int W = SmallestSide; W <= LargestSide; ++W)
        for (int H = SmallestSide; H <= LargestSide; ++H) {
            GetAnimSprites(W, H);
            GetShineSprites(W, H);
        }
}

ShapeGrid BigBoxBoolClass::GetBoolRange(int W, int H) {
    ShapeGrid range(W, H);
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) range.At(x, y) = 1;
    return range;
}

std::pair<eng::Vec2, eng::Vec2> BigBoxBoolClass::GetBigBoxCollider(int W, int H) {
    const float w = static_cast<float>(W), h = static_cast<float>(H);
    return {{w * Grid::HalfStep, h * Grid::HalfStep}, {2 * w * Grid::HalfStep, 2 * h * Grid::HalfStep}};
}

eng::Vec3 BigBoxBoolClass::GetCentralisedVec(int W, int H, eng::Vec3 position) {
    return position + eng::Vec3{static_cast<float>(W - 1) * Grid::HalfStep, static_cast<float>(H - 2) * Grid::HalfStep + 0.5f, 0};
}

const eng::SpriteSet& BigBoxBoolClass::Frames(FramesBySize& frames, int W, int H, const char* part) {
    using AssetNames::BigBoxes::SmallestSide;
    const int column = W - SmallestSide, row = H - SmallestSide;
    if (column < 0 || column >= kSides || row < 0 || row >= kSides)
        return eng::AssetStore::Get().GetSpriteSet(AssetNames::BigBoxes::Set(W, H, part));
    // An empty answer is asked again: the art may still be on its way.
    const eng::SpriteSet*& set = frames[static_cast<std::size_t>(column * kSides + row)];
    if (!set || set->empty()) set = &eng::AssetStore::Get().GetSpriteSet(AssetNames::BigBoxes::Set(W, H, part));
    return *set;
}

const eng::SpriteSet& BigBoxBoolClass::GetAnimSprites(int W, int H) {
    return Frames(animSprites_, W, H, AssetNames::BigBoxes::Anim);
}

const eng::SpriteSet& BigBoxBoolClass::GetShineSprites(int W, int H) {
    return Frames(shineSprites_, W, H, AssetNames::BigBoxes::Shine);
}

int BigBoxBoolClass::GetBoxMultiplier(int W, int H) { return TierOfArea(W * H).multiplier; }

float BigBoxBoolClass::GetShakeAmount(int W, int H) { return TierOfArea(W * H).shake; }

int BigBoxBoolClass::GetSmashSlot(int W, int H) { return static_cast<int>(TierOfArea(W * H).Index()); }

const std::string& BigBoxBoolClass::GetSmashParticleEffect(int W, int H) const {
    return BoxSmashPE[static_cast<std::size_t>(GetSmashSlot(W, H))];
}

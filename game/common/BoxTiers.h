#pragma once
#include <array>
#include <cstddef>

#include "game/common/AssetNames.h"

// A box's tier follows its area W × H alone. The art generator draws from this table too, so it
// holds only plain values.
enum class BoxTierId { Wooden, Steel, Red, Diamond };

struct BoxTier {
    BoxTierId id;
    const char* name;         // as dumps and reports print it
    int minimumArea;          // the tier runs up to the next one's minimum
    int multiplier;           // of the box's value
    float shake;              // camera shake of the box's appearance, tap and smash
    const char* smashEffect;  // template of the smash effect
    int soundClip;            // in the box tap and box smash clip sets

    constexpr std::size_t Index() const { return static_cast<std::size_t>(id); }
};

// A box never outgrows the 6 × 6 board.
inline constexpr int kLargestBoxArea = 36;

// Smallest first.
inline constexpr std::array<BoxTier, 4> kBoxTiers{{
    {BoxTierId::Wooden, "wooden", 9, 1, 0.1f, AssetNames::Templates::WoodenSmashPE, 3},
    {BoxTierId::Steel, "steel", 16, 2, 0.125f, AssetNames::Templates::SteelSmashPE, 2},
    {BoxTierId::Red, "red", 25, 3, 0.15f, AssetNames::Templates::RedSmashPE, 1},
    {BoxTierId::Diamond, "diamond", 36, 5, 0.2f, AssetNames::Templates::DiamondSmashPE, 0},
}};

constexpr const BoxTier& TierOf(BoxTierId id) { return kBoxTiers[static_cast<std::size_t>(id)]; }

// An area no box can have (below 3 × 3 or past the board) counts as wooden.
constexpr const BoxTier& TierOfArea(int area) {
    if (area > kLargestBoxArea) return kBoxTiers.front();
    for (std::size_t i = kBoxTiers.size(); i-- > 1;)
        if (area >= kBoxTiers[i].minimumArea) return kBoxTiers[i];
    return kBoxTiers.front();
}

// Null for a multiplier no tier has.
constexpr const BoxTier* TierOfMultiplier(int multiplier) {
    for (const BoxTier& tier : kBoxTiers)
        if (tier.multiplier == multiplier) return &tier;
    return nullptr;
}

// The lookups rely on this order.
static_assert(
    [] {
        for (std::size_t i = 0; i < kBoxTiers.size(); ++i) {
            if (kBoxTiers[i].Index() != i) return false;
            if (i > 0 && kBoxTiers[i].minimumArea <= kBoxTiers[i - 1].minimumArea) return false;
        }
        return kBoxTiers.back().minimumArea <= kLargestBoxArea;
    }(),
    "tiers are listed by their id and by growing area");

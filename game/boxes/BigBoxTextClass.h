#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/TextLabel.h"
#include "game/board/SingleBoxDataClass.h"

using TileRecords = std::vector<std::optional<SingleBoxDataClass>>;

// A box's value and the number shown on it: the points of its point tiles, times its tier's
// multiplier, times every multiplier tile it took in.
class BigBoxTextClass {
public:
    eng::TextLabel* BBTextMesh = nullptr;
    eng::TextLabel* BBMeshRend = nullptr;  // the label draws itself
    std::int32_t BasePoints = 0;
    std::int32_t BoxMultiplier = 1;
    std::vector<std::int32_t> OtherMultipliers;
    std::int32_t ActualPointTotal = 0;

    void SetUp(eng::TextLabel* textMesh);
    // Takes in the tiles' records (empty ones add nothing) under the tier multiplier m.
    void SortTextAndScore(const TileRecords& SingleBoxDataList, std::int32_t multiplier, int BoxWidth);
    std::int32_t GetBoxScore() const { return ActualPointTotal; }
    void ClearTextMesh();

private:
    float baseTextSize_ = 0;
};

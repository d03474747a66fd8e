#include "game/boxes/BigBoxTextClass.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

#include "game/common/SortingOrders.h"

namespace {

// A big stack of multipliers can pass the 32-bit range; such a box is worth the most a score holds.
std::int32_t Total(std::int64_t basePoints, std::int64_t boxMultiplier, const std::vector<std::int32_t>& multipliers) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    std::int64_t total = std::min(basePoints * boxMultiplier, kMost);
    for (std::int32_t m : multipliers) total = std::min(total * m, kMost);
    return static_cast<std::int32_t>(total);
}

}  // namespace

void BigBoxTextClass::SetUp(eng::TextLabel* textMesh) {
    BBTextMesh = textMesh;
    BBMeshRend = textMesh;
    if (BBTextMesh) baseTextSize_ = BBTextMesh->Size;
}

void BigBoxTextClass::SortTextAndScore(const TileRecords& SingleBoxDataList, std::int32_t multiplier, int BoxWidth) {
    BoxMultiplier = multiplier;
    for (const auto& record : SingleBoxDataList) {
        if (!record) continue;
        if (record->ValueType == SingleBoxDataClass::Multiplier)
            OtherMultipliers.push_back(record->ValueInt);
        else if (record->ValueType == SingleBoxDataClass::Points)
            BasePoints += record->ValueInt;
    }
    ActualPointTotal = Total(BasePoints, BoxMultiplier, OtherMultipliers);
    if (!BBTextMesh) return;
    // Written into the label's own text, with no string made on the way.
    char number[std::numeric_limits<std::int32_t>::digits10 + 2];
    BBTextMesh->Text.assign(number, std::to_chars(std::begin(number), std::end(number), ActualPointTotal).ptr);
    BBMeshRend->SortingOrder = SortingOrders::BigBoxText;
    const int digits = static_cast<int>(BBTextMesh->Text.size());
    // Long numbers shrink to fit the box; once shrunk they stay so.
    if (digits > BoxWidth)
        BBTextMesh->Size = baseTextSize_ * static_cast<float>(BoxWidth) / static_cast<float>(digits) * 0.9f;
}

void BigBoxTextClass::ClearTextMesh() {
    if (BBTextMesh) BBTextMesh->Text.clear();
}

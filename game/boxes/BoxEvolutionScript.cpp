#include "game/boxes/BoxEvolutionScript.h"

#include <cstddef>

#include "game/board/EmptySpaceScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/boxes/BigBoxScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/common/GridGeometry.h"

void BoxEvolutionScript::Awake() {
    _SelectabilityGuruScript = GetComponent<SelectabilityGuruScript>();
    _BoxCheckerScript = GetComponent<BoxCheckerScript>();
}

std::string BoxEvolutionScript::BoxName(int W, int H) {
    return std::to_string(W) + "X" + std::to_string(H) + "Standard";
}

int BoxEvolutionScript::StripLength(int side, int W, int H) { return side == Left || side == Right ? H : W; }

std::pair<int, int> BoxEvolutionScript::StripCell(int side, int W, int H, int X, int Y, int k) {
    switch (side) {
        case Left: return {X - 1, Y + k};
        case Right: return {X + W, Y + k};
        case Top: return {X + k, Y + H};
        default: return {X + k, Y - 1};
    }
}

BoxEvolutionScript::Strip BoxEvolutionScript::StripCells(int side, int W, int H, int X, int Y) {
    Strip strip;
    for (int k = 0; k < StripLength(side, W, H); ++k) strip.push_back(StripCell(side, W, H, X, Y, k));
    return strip;
}

bool BoxEvolutionScript::StripIsFull(int side, int W, int H, int X, int Y, AIBitboard::Board loose) {
    for (int k = 0; k < StripLength(side, W, H); ++k) {
        const auto [x, y] = StripCell(side, W, H, X, Y, k);
        if (!Grid::OnGrid(x, y) || !(loose & AIBitboard::SpaceBit(x, y))) return false;
    }
    return true;
}

bool BoxEvolutionScript::CheckForQuickness(int W, int H, int X, int Y) const {
    const AIBitboard::Board loose = _SelectabilityGuruScript->LooseTiles();
    for (int side : {Left, Right, Top, Bottom})
        if (StripIsFull(side, W, H, X, Y, loose)) return true;
    return false;
}

void BoxEvolutionScript::CheckBoxEvolution() {
    Busy = true;
    StartRoutine(CheckUniversalRoutine());
}

eng::Routine BoxEvolutionScript::CheckUniversalRoutine() {
    std::size_t i = 0;
    while (i < _BoxCheckerScript->BigBoxList.size()) {
        const eng::Ref<BigBoxScript> box = _BoxCheckerScript->BigBoxList[i];
        if (!CheckUniversal(box.get())) {
            ++i;
            continue;
        }
        // Let the upgrade appear before the same box tries again.
        co_await eng::NextFrame();
        while (box && box->Busy) co_await eng::NextFrame();
    }
    Busy = false;
}

bool BoxEvolutionScript::CheckUniversal(BigBoxScript* bbs) {
    _ListSingleBoxDataClasses.clear();
    if (!bbs) return false;
    int W = bbs->Width, H = bbs->Height;
    int X = bbs->ESSCoordVec2.x, Y = bbs->ESSCoordVec2.y;
    const AIBitboard::Board loose = _SelectabilityGuruScript->LooseTiles();
    for (int side : H < W ? kWideGrowthOrder : kTallGrowthOrder) {
        if (!StripIsFull(side, W, H, X, Y, loose)) continue;
        for (const auto& [x, y] : StripCells(side, W, H, X, Y))
            _ListSingleBoxDataClasses.push_back(
                _SelectabilityGuruScript->EmptySpaceSczs[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]
                    ->DestroySBSOccupying(true));
        if (side == Left) --X;
        if (side == Bottom) --Y;
        if (side == Left || side == Right) ++W;
        else ++H;
        bbs->SetCoordVec2(X, Y);
        bbs->UpgradeBox(BoxName(W, H), _ListSingleBoxDataClasses, W, H, CheckForQuickness(W, H, X, Y));
        return true;
    }
    return false;
}

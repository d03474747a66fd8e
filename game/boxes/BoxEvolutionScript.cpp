#include "game/boxes/BoxEvolutionScript.h"

#include <cstddef>

#include "game/board/EmptySpaceScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/boxes/BigBoxScript.h"
#include "game/boxes/BoxCheckerScript.h"

void BoxEvolutionScript::Awake() {
    _SelectabilityGuruScript = GetComponent<SelectabilityGuruScript>();
    _BoxCheckerScript = GetComponent<BoxCheckerScript>();
}

std::string BoxEvolutionScript::BoxName(int W, int H) {
    return std::to_string(W) + "X" + std::to_string(H) + "Standard";
}

BoxEvolutionScript::Strip BoxEvolutionScript::StripCells(int side, int W, int H, int X, int Y) {
    Strip strip;
    const bool column = side == Left || side == Right;
    const int length = column ? H : W;
    for (int k = 0; k < length; ++k) {
        switch (side) {
            case Left: strip.emplace_back(X - 1, Y + k); break;
            case Right: strip.emplace_back(X + W, Y + k); break;
            case Top: strip.emplace_back(X + k, Y + H); break;
            default: strip.emplace_back(X + k, Y - 1); break;
        }
    }
    return strip;
}

bool BoxEvolutionScript::StripIsFull(const Strip& strip) const {
    for (const auto& [x, y] : strip)
        if (!_SelectabilityGuruScript->IsTileOccupiedAndNotBoxed(x, y)) return false;
    return true;
}

bool BoxEvolutionScript::CheckForQuickness(int W, int H, int X, int Y) const {
    for (int side : {Left, Right, Top, Bottom})
        if (StripIsFull(StripCells(side, W, H, X, Y))) return true;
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
    for (int side : H < W ? kWideGrowthOrder : kTallGrowthOrder) {
        const Strip strip = StripCells(side, W, H, X, Y);
        if (!StripIsFull(strip)) continue;
        for (const auto& [x, y] : strip)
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

#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/ai/AIBitboard.h"
#include "game/boxes/BigBoxTextClass.h"

class SelectabilityGuruScript;
class BoxCheckerScript;
class BigBoxScript;

// Grows the standing box: a full row or column of loose tiles along one of its sides is taken in,
// one strip per step, until nothing beside it is complete. Busy while a pass runs.
class BoxEvolutionScript : public eng::Component {
public:
    enum Side { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    using Strip = std::vector<std::pair<int, int>>;
    // A box grows along its short side first, so it stays near square.
    static constexpr std::array<int, 4> kTallGrowthOrder{Left, Right, Top, Bottom};
    static constexpr std::array<int, 4> kWideGrowthOrder{Top, Bottom, Left, Right};

    SelectabilityGuruScript* _SelectabilityGuruScript = nullptr;
    BoxCheckerScript* _BoxCheckerScript = nullptr;
    bool Busy = false;
    TileRecords _ListSingleBoxDataClasses;  // the strip just taken in

    void Awake() override;

    void CheckBoxEvolution();
    // One growth step; true when the box took a strip in.
    bool CheckUniversal(BigBoxScript* bbs);
    // Whether a box W x H anchored at (X, Y) has a side it could take in right now.
    bool CheckForQuickness(int W, int H, int X, int Y) const;

    static std::string BoxName(int W, int H);
    // The cells beside that side of a box W x H anchored at (X, Y), from its lower or left end.
    static Strip StripCells(int side, int W, int H, int X, int Y);

private:
    static std::pair<int, int> StripCell(int side, int W, int H, int X, int Y, int k);
    static int StripLength(int side, int W, int H);
    eng::Routine CheckUniversalRoutine();
    static bool StripIsFull(int side, int W, int H, int X, int Y, AIBitboard::Board loose);
};

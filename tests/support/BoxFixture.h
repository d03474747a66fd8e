#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Templates.h"
#include "game/boxes/BigBoxScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/BoxEvolutionScript.h"
#include "game/setup/UIKeeperScript.h"
#include "support/PieceFixture.h"

// A board on which a box can be set up by hand, as box detection would leave it.
class BoxFixture : public PieceFixture {
protected:
    static constexpr int kSettleFrames = 600;

    // The start sequence has filled the belt and the slots, so tiles are valued for the mode.
    explicit BoxFixture(const char* mode = "Classic") : PieceFixture(mode) {
        checker = Get<BoxCheckerScript>();
        creator = Get<NextShapeCreatorScript>();
        RunWhile([this] { return creator->Busy || !Belt(); });
    }

    ConveyorBeltScript* Belt() { return Get<UIKeeperScript>()->_ConveyorBeltScript.get(); }

    // A box W x H anchored at (x, y), made of tiles of `value`, with its appearance played out.
    BigBoxScript* FormBox(int x, int y, int w, int h, int value = 1) {
        for (int i = 0; i < w; ++i)
            for (int j = 0; j < h; ++j) Lay(x + i, y + j, value);
        return BoxFromTiles(x, y, w, h);
    }

    // The tiles already lying on the rectangle melt into a box.
    BigBoxScript* BoxFromTiles(int x, int y, int w, int h) {
        TileRecords records;
        for (int i = 0; i < w; ++i)
            for (int j = 0; j < h; ++j) records.push_back(At(x + i, y + j)->DestroySBSOccupying(true));
        auto* box = eng::Templates::Create(checker->BigBoxGO, nullptr)->GetComponent<BigBoxScript>();
        checker->AddBigBoxToList(box);
        At(x, y)->SetBigBoxOccupying(box);
        box->SetAllBigBoxValues(x, y, BoxEvolutionScript::BoxName(w, h), checker->Collaborators(), &checker->BBC,
                                records, checker->ScoreTextGO, w, h, false);
        RunWhile([box] { return box->Busy; });
        return box;
    }

    // Frames until `busy` reads false (a bounded wait, so a hang fails the test instead).
    bool RunWhile(const std::function<bool()>& busy, int maxFrames = kSettleFrames) {
        for (int i = 0; i < maxFrames && busy(); ++i) Frames(1);
        return !busy();
    }

    // Lays tiles on every free space except the holes.
    void FillBoardExcept(const std::vector<std::pair<int, int>>& holes) {
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y)
                if (!At(x, y)->Occupied && std::find(holes.begin(), holes.end(), std::pair{x, y}) == holes.end())
                    Lay(x, y);
    }

    BoxCheckerScript* checker = nullptr;
    NextShapeCreatorScript* creator = nullptr;
};

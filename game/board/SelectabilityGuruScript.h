#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "game/ai/AIBitboard.h"
#include "game/common/AssetNames.h"

class EmptySpaceScript;
class PlayableShapeScript;
class NextShapeCreatorScript;
class ChancellorOfTheBoxCheckerScript;
class ClassicInGameLevelingScript;
class GameObjectiveScript;
class BoxDropScript;
class BoxCheckerScript;
class ValidPlacementScript;

// The placement owner: holds the grid, knows the held shape, decides where it may land, lands it
// tile by tile and sets off what follows a move.
class SelectabilityGuruScript : public eng::Component {
public:
    using SpaceGrid = std::array<std::array<eng::Ref<EmptySpaceScript>, 6>, 6>;  // [X][Y]
    // The tiles are still flying in.
    static constexpr float kChecksDelay = 0.25f;
    static constexpr float kBurnPause = 0.1f;

    NextShapeCreatorScript* _NextShapeCreatorScript = nullptr;
    BoxDropScript* _BoxDropScript = nullptr;
    BoxCheckerScript* _BoxCheckerScript = nullptr;
    ValidPlacementScript* _ValidPlacementScript = nullptr;
    ChancellorOfTheBoxCheckerScript* _ChancellorOfTheBoxCheckerScript = nullptr;
    ClassicInGameLevelingScript* _ClassicInGameLevelingScript = nullptr;
    GameObjectiveScript* _GameObjectiveScript = nullptr;
    SpaceGrid EmptySpaceSczs;
    eng::Ref<PlayableShapeScript> CurrentPSS;
    eng::Ref<EmptySpaceScript> CurrentESS;
    bool PlayableShapeSelected = false;
    bool IsPlacementValid = false;
    bool Busy = false;  // a computer landing runs
    bool BurnClearing = false;
    const char* SingleTileLandPE = AssetNames::Templates::SingleTileLandPE;

    void Awake() override;

    void ActivatePlayableShape(PlayableShapeScript* pss);
    // The pointer is over `ess` with a shape held: highlight the cells the shape would take.
    void CheckSelectability(EmptySpaceScript* ess);
    // Every space un-highlights and loses its invalid mark.
    void ResetSelectabilityTiles();
    // On release: lands the held shape when its last check fitted and the board is free.
    bool ReadyToPlace(bool busy);
    // The computer lands the held shape with its cell (0, 0) on `emptySpaceScript`.
    void AIPlaceShape(EmptySpaceScript* emptySpaceScript);
    // Whether the shape in that slot fits with its cell (0, 0) on (X, Y) in any orientation.
    bool CheckSelectability(int X, int Y, int ShapeNumber) const;
    void DecideWhetherToMakeANewShape();
    void CreateTileLandPE(EmptySpaceScript* ess);
    // Shifts every tile down over the empty rows at the bottom; returns how many rows that was.
    int MoveAllTilesDown();
    void SetGlobduleTiles();

    bool IsTileValid(int X, int Y) const;
    bool IsTileFree(int X, int Y) const;
    bool IsTileOccupiedAndNotBoxed(int X, int Y) const;
    // The same tests for every space at once, one bit per space.
    AIBitboard::Board FreeSpaces() const;
    AIBitboard::Board LooseTiles() const;
    // Only the anchor space of a box that is still 3 × 3.
    bool IsTileHolding3X3Box(int X, int Y) const;
    // Takes the box anchored at (X, Y) off the board unscored; its spaces' flags are the caller's.
    void RemoveBoxFromEmptySpaceWithoutScoring(int X, int Y);
    // Burns the whole board clear, space by space; BurnClearing while it runs.
    void ClearAllSpaces();

private:
    // One bit for each space that passes the test.
    template <bool (SelectabilityGuruScript::*Test)(int, int) const>
    AIBitboard::Board SpacesWhere() const;
    // Lands the current shape with its cell (X, Y) on (anchor + (X, Y) - pivotOffset).
    eng::Routine PlacingShapeRoutine(eng::Ref<EmptySpaceScript> anchor, bool fromPivot);
    EmptySpaceScript* SpaceAt(int X, int Y) const;
    eng::Routine ClearAllSpacesRoutine();
};

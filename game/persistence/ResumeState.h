#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/board/ShapeGrid.h"

// A tile lying on the board: its value reference and what it is worth now (a darkened tile keeps
// its reference but is worth nothing).
struct ResumeTile {
    std::int32_t ValueReference = 0;
    bool HasValue = false;
    std::int32_t ValueType = 0;
    std::int32_t ValueInt = 0;
    bool operator==(const ResumeTile&) const = default;
};

struct ResumeSpace {
    bool Occupied = false;
    bool Boxed = false;
    std::optional<ResumeTile> Tile;
    bool operator==(const ResumeSpace&) const = default;
};

struct ResumeBox {
    std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
    std::string Name;
    std::int32_t BasePoints = 0;
    std::int32_t BoxMultiplier = 1;
    std::vector<std::int32_t> Multipliers;  // in the order taken in
    std::int32_t Total = 0;
    bool operator==(const ResumeBox&) const = default;
};

// A shape on the belt or in a slot: its valued grid as turned now, its catalogue number and the
// look of the belt box that carries it.
struct ResumeShape {
    ShapeGrid Values;
    std::int32_t Reference = 0;
    std::int32_t Look = 0;
    bool Upgraded = false;
    bool operator==(const ResumeShape&) const = default;
};

// Everything the rules of a running game read, taken at a quiet moment, so that a game rebuilt
// from it goes on exactly as the interrupted one would have.
struct ResumeState {
    static constexpr int kGridSize = 6;
    static constexpr int kSlots = 3;

    std::string Mode;

    // The difficulty scaler.
    std::int32_t CurrentLevel = 1;
    std::int32_t ShapesPlaced = 0;
    std::vector<std::int32_t> ValueChances;
    std::vector<std::int32_t> SpecialValueChances;
    std::vector<std::int32_t> ShapeChances;
    float TimeBetweenEachBoxAddition = 0;
    float ReductionInTimeBetweenEachBox = 0;
    std::int32_t ConveyorBoxTotal = 0;
    std::int32_t NumberOfBoxesRefreshedAfterEmptyingConveyorBelt = 0;
    std::int32_t NumberOfValueUpgradesPerLevel = 0;
    std::int32_t NumberOfShapeUpgradesPerLevel = 0;
    std::int32_t NumberOfShapesThatAreNeededForLevelUp = 0;
    bool AllowTripleTriple = false;
    bool PrioritiseSquares = false;
    std::int32_t DroppingMode = 0;
    float GameTimer = 0;
    std::int32_t NumberOfValueUpgrades = 0;
    std::int32_t NOVUFromLevels = 0;
    std::int32_t NOVUFromEmptyConveyor = 0;
    std::int32_t NOVUFromBoxes = 0;
    bool ContinueAvailable = false;

    // The in-game levels.
    std::int32_t ClassicLevel = 1;
    std::int32_t ShapesInCurrentLevel = 0;
    std::int32_t ShapesNeededForNextLevel = 0;

    // The belt (leftmost first), its timer, and the slots left to right.
    float BeltTimer = 0;
    std::vector<ResumeShape> Belt;
    std::array<std::optional<ResumeShape>, kSlots> Slots;

    // The grid [x][y] and the boxes in order of forming.
    std::array<std::array<ResumeSpace, kGridSize>, kGridSize> Spaces;
    std::vector<ResumeBox> Boxes;

    std::int32_t Score = 0;

    // The game's counters.
    std::int32_t WoodenBoxes = 0;
    std::int32_t SteelBoxes = 0;
    std::int32_t RedBoxes = 0;
    std::int32_t DiamondBoxes = 0;
    std::int32_t ShapesPlayed = 0;
    std::int32_t TotalBoxes = 0;
    std::int32_t HighestScoreFromOneBox = 0;

    // The practice guide's step and the shapes played at its third tip (practice games only).
    std::int32_t PracticeStep = 0;
    std::int32_t PracticeShapesAtThirdTip = -1;

    // The shared generator.
    std::uint64_t RandomState = 0;
    std::uint64_t RandomIncrement = 0;

    bool operator==(const ResumeState&) const = default;
};

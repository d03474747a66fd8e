#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ShapeValueIntClass;

// A prepared tower: the brick pattern that works down onto the board, which slots stay locked,
// and the shapes the belt deals, in order.
struct TutorialTowerClass {
    static constexpr int kRows = 18;
    static constexpr int kColumns = 6;
    using Row = std::array<std::int32_t, kColumns>;

    // Row 0 first; above 0 a tile of that value reference, 0 an empty cell.
    std::array<Row, kRows> TowerIntSetUp{};
    std::array<bool, 3> LockedShapeBools{};
    std::vector<std::shared_ptr<ShapeValueIntClass>> Shapes;
};

#pragma once
#include <cstddef>
#include <vector>

// A shape's cells indexed [X, Y]: X the column from the left, Y the row from the bottom.
// 0 is an empty cell; anything else is a tile (its value reference once valued).
class ShapeGrid {
public:
    ShapeGrid() = default;
    ShapeGrid(int width, int height) : width_(width), height_(height), cells_(static_cast<std::size_t>(width * height)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    int& At(int x, int y) { return cells_[Index(x, y)]; }
    int At(int x, int y) const { return cells_[Index(x, y)]; }
    bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    int SquareCount() const {
        int n = 0;
        for (int v : cells_) n += v != 0;
        return n;
    }
    bool operator==(const ShapeGrid&) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x * height_ + y); }
    int width_ = 0, height_ = 0;
    std::vector<int> cells_;  // column by column
};

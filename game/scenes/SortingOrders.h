#pragma once

// Draw layers of the game scene, back to front.
namespace SortingOrders {
inline constexpr int Background = -10;
inline constexpr int Board = 0;
inline constexpr int Spaces = 1;
inline constexpr int Score = 5;
inline constexpr int Effects = 20;
inline constexpr int Banner = 25;
inline constexpr int BannerText = 26;
}  // namespace SortingOrders

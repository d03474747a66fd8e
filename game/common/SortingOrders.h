#pragma once

// Draw layers of the game scene, back to front.
namespace SortingOrders {
inline constexpr int Background = -10;
// The old backdrop, over the new one while a level change reveals it.
inline constexpr int BackgroundReveal = -9;
// Tower rows wait behind the board until they rise into the grid.
inline constexpr int TowerTile = -3;
inline constexpr int TowerTileFace = -2;
inline constexpr int Board = 0;
inline constexpr int Spaces = 1;
// A tile that has come to rest on the board drops under the shapes still in play.
inline constexpr int LandedTile = 3;
inline constexpr int LandedTileFace = 4;
inline constexpr int Score = 5;
// A box lies over the tiles around it, so its smash frames fly over them.
inline constexpr int BigBox = 5;
inline constexpr int BigBoxShine = 6;
// The belt under the slots, its boxes and its warning sign; shapes fly out above them.
inline constexpr int Belt = 6;
inline constexpr int BeltBox = 7;
inline constexpr int BeltWarning = 8;
inline constexpr int BigBoxText = 9;
inline constexpr int FloatingScore = 10;
// Shapes in the slots and in the hand, above everything on the board.
inline constexpr int ShapeTile = 10;
inline constexpr int ShapeTileFace = 11;
// Objective-complete boxes lie over the board and the shapes in play; the message on top.
inline constexpr int ObjectivePanel = 14;
inline constexpr int ObjectiveTickBox = 15;
inline constexpr int ObjectiveText = 16;
// Quick messages speak over the board and the menus; their arrows lie over the box they fly from.
inline constexpr int QuickMessageBox = 15;
inline constexpr int QuickMessageText = 16;
inline constexpr int QuickMessageArrow = 17;
// The tutorials' hand acts over the board, the shapes and the messages.
inline constexpr int TutorialHand = 18;
inline constexpr int Effects = 20;
inline constexpr int Banner = 25;
inline constexpr int BannerText = 26;
inline constexpr int Opener = 25;
// The wipe between scenes covers everything, menus and advertisements included.
inline constexpr int ScreenTransition = 1000;
}  // namespace SortingOrders

#pragma once

// The panels under the board that hold the three next shapes (world units, y up). Each panel is
// centred on its slot's position, so a shape whose middle column and row sit on the slot is
// centred in it; the rotate arrow has a tab of its own above the panel, clear of the shape.
namespace SlotPanels {
inline constexpr int Count = 3;
inline constexpr float SlotX[Count] = {-1.565f, -0.18f, 1.205f};
inline constexpr float SlotY = -3.636f;
inline constexpr float HalfWidth = 0.66f;
// The bottom edge stays clear of the belt housing.
inline constexpr float HalfHeight = 0.53f;
// The shallow bed the shape rests in, this far inside the panel's edges.
inline constexpr float BedInset = 0.04f;
// Tiles keep this far in from the panel's edges. Kept small so that every shape up to three wide
// keeps the usual slot size; a three-row shape may rest on the bed's rim.
inline constexpr float Inset = 0.02f;
// The arrow tab: its centre above the panel's centre, its half size.
inline constexpr float TabRise = 0.68f;
inline constexpr float TabHalfWidth = 0.27f;
inline constexpr float TabHalfHeight = 0.18f;
// In the two-arrow layout the tabs sit this far either side of the panel's centre.
inline constexpr float DoubleTabOffset = 0.3f;
}  // namespace SlotPanels

#pragma once

// Frames at 60 a second that cover a closing wipe (0.5 s) and the scene load that follows it.
inline constexpr int kWipeFrames = 33;

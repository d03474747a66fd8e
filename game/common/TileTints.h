#pragma once

// The colours tiles are tinted by value; the tile art is drawn light so these multiply it. Kept
// free of the engine so the art generator can check its tiles against them.
namespace TileTints {

struct Tint {
    float r = 1, g = 1, b = 1;
};

inline constexpr Tint White{1, 1, 1};
inline constexpr Tint Grey{0.5f, 0.5f, 0.5f};
inline constexpr Tint Yellow{1, 0.9215686f, 0.0156863f};
inline constexpr Tint Red{1, 0, 0};
inline constexpr Tint Ghosty{0.608f, 0, 0.647f};
inline constexpr Tint Olive{0.6f, 0.6f, 0};
inline constexpr Tint Gold{0.8f, 0.8f, 0};

// Classic value references 1..14; 10 is the valueless reference.
inline constexpr int ClassicCount = 14;
inline constexpr Tint Classic(int reference) {
    constexpr Tint kByReference[ClassicCount] = {Grey,  White, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 0.5f, 0},
                                                 Olive, Gold,  Yellow,       Yellow,       White,
                                                 Olive, Gold,  Yellow,       Yellow};
    return reference >= 1 && reference <= ClassicCount ? kByReference[reference - 1] : White;
}

// Marathon value references 1..65: green rising, then through blue and red to yellow.
inline constexpr int MarathonCount = 65;
inline constexpr Tint Marathon(int reference) {
    const float f = static_cast<float>(reference);
    if (reference >= 1 && reference <= 15) return {0, f / 15, 0};
    if (reference >= 16 && reference <= 30) return {0, (30 - f) / 15, (f - 15) / 15};
    if (reference >= 31 && reference <= 45) return {(f - 30) / 15, 0, (45 - f) / 15};
    if (reference >= 46 && reference <= 60) return {(60 - f) / 15, (f - 45) / 15, 0};
    if (reference == 61) return {1, 1, 0};
    if (reference >= 62 && reference <= 65) return Ghosty;
    return {0, 0, 0};
}

}  // namespace TileTints

#pragma once

#include "Canvas.h"

// One palette for every family, so the sprites read as a set.
namespace palette {

inline const Color kSkyTop = Hex(0x15122F);
inline const Color kSkyMid = Hex(0x1B1740);
inline const Color kSkyLow = Hex(0x3A2F7A);
inline const Color kHorizon = Hex(0x6A4FA8);

inline const Color kPanelTop = Hex(0x352D6C);
inline const Color kPanel = Hex(0x2A2457);
inline const Color kRim = Hex(0x4B3F9A);
inline const Color kRimLight = Hex(0x7565D0);
inline const Color kWell = Hex(0x17133A);
inline const Color kWellLow = Hex(0x1E1948);
inline const Color kInk = Hex(0x0B0920);

inline const Color kSpace = Hex(0x5A4FA8);
inline const Color kSpaceTop = Hex(0x6A5EBE);
inline const Color kButton = Hex(0x3E3682);
inline const Color kButtonTop = Hex(0x4A4197);

inline const Color kMint = Hex(0x5CE0A0);
inline const Color kMintLight = Hex(0xA6F7CF);
inline const Color kMintDeep = Hex(0x25A86E);
inline const Color kCoral = Hex(0xFF5C6C);
inline const Color kCoralLight = Hex(0xFFA3AB);
inline const Color kCoralDeep = Hex(0xC93447);

inline const Color kGold = Hex(0xFFC94A);
inline const Color kGoldLight = Hex(0xFFE9A8);
inline const Color kGoldDeep = Hex(0xC5861E);

inline const Color kMoon = Hex(0xFFF3D6);
inline const Color kWhite = Hex(0xFFFFFF);
inline const Color kBlack = Hex(0x000000);

} // namespace palette

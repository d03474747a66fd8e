#pragma once
#include <string_view>
#include <vector>

namespace eng {
class AssetStore;
}

// Reads every picture's size and slicing and every sound the game names (music only as far as
// its header: it streams), so that no frame of play waits on the disk for a first use. What is
// already read is not read again.
void ReadEveryAssetAhead(eng::AssetStore& assets);

// The images a scene shows in its first frames that no object holds before it starts (its
// scripts pick them as they start), so they can be decoded while it loads: for the main game, its
// base for the rotation squares in use and the first frame of the mode's backdrop.
std::vector<int> OpeningPictures(eng::AssetStore& assets, std::string_view scene, std::string_view mode,
                                 bool singleRotationSquare);

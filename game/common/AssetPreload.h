#pragma once

namespace eng {
class AssetStore;
}

// Reads every picture's size and slicing and every sound the game names (music only as far as
// its header: it streams), so that no frame of play waits on the disk for a first use. What is
// already read is not read again.
void ReadEveryAssetAhead(eng::AssetStore& assets);

#pragma once

namespace eng {
class AssetStore;
}

// Reads the size and slicing of every picture the game names, so that no frame of play waits on
// the disk for a picture's first use. Pictures already read are not read again.
void ReadEveryPictureAhead(eng::AssetStore& assets);

#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AssetStore;
class ClipDecoder;
}  // namespace eng

// Every sound the game names, effects and music.
std::vector<std::string> EverySound();

// Reads every picture's size and slicing, and starts decoding every sound the game names (music
// only as far as its header: it streams), so that no frame of play waits on the disk for a first
// use. What is already read or asked for is not asked for again.
void ReadEveryAssetAhead(eng::AssetStore& assets);

// Only the pictures' sizes and slicing: what a simulated game, which plays no sound, reads ahead.
void ReadEveryPictureAhead(eng::AssetStore& assets);

// Every sound the game names, decoding from now on for the asset store of `root` that is made
// later (AssetStore::UseClipDecoder): the desktop starts it before its window opens.
std::unique_ptr<eng::ClipDecoder> DecodeEverySoundAhead(const std::string& root);

// The images a scene shows in its first frames that no object holds before it starts (its
// scripts make or pick them as they start), so they can be decoded while it loads, in the order
// they are first drawn: the wipe a scene opens behind, then for the main game its base for the
// rotation squares in use and the first frame of the mode's backdrop.
std::vector<int> OpeningPictures(eng::AssetStore& assets, std::string_view scene, std::string_view mode,
                                 bool singleRotationSquare);

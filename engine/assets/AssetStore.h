#pragma once
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"

namespace eng {

class ClipDecoder;

// Sprites, sprite sets and sounds by path, as the game names them:
//   "Sprites/UIStuff/FixBanner"        -> <root>/Sprites/UIStuff/FixBanner.png
//   "Sprites/SpaceSprites/.../Green"   -> every .png of that folder, in name order
//   "Sounds/UI/Click"                  -> <root>/Sounds/UI/Click.ogg, or else .wav
// A folder's meta.txt gives pixels per unit, pivot and slicing borders (see README). Only image
// sizes are read here; pixels are decoded by the platform that draws them.
class AssetStore {
public:
    explicit AssetStore(std::string root);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;
    static AssetStore& Get();

    const std::string& Root() const { return root_; }
    std::string FontPath() const;

    // Null (reported once) when there is no such file.
    const Sprite* GetSprite(const std::string& path);
    // Empty (reported once) when there is no such folder.
    const SpriteSet& GetSpriteSet(const std::string& path);
    // Null (reported once) when there is no such sound or it cannot be decoded. A sound asked for
    // ahead waits here for its own decode only.
    const AudioClip* GetClip(const std::string& path);
    // Starts decoding a sound before its first GetClip, on a worker thread where there are threads.
    // One with no file is reported missing now.
    void ClipAhead(const std::string& path);
    // Sounds already asked for of a decoder made before the store (for this same root) are taken
    // from it; it decodes for the store from now on.
    void UseClipDecoder(std::unique_ptr<ClipDecoder> decoder);
    // The sounds of a folder in name order; the folder is read at the first ask only (while late
    // assets are awaited, at every ask).
    std::vector<const AudioClip*> GetClipSet(const std::string& folder);

    const std::string& ImagePath(int image) const { return imagePaths_.at(static_cast<std::size_t>(image)); }
    int ImageCount() const { return static_cast<int>(imagePaths_.size()); }
    // Width and height in pixels, as its file says.
    Vec2 ImageSize(int image) const { return imageSizes_.at(static_cast<std::size_t>(image)); }
    // The images of the sprite set `image` was read for, itself included (an animation's other
    // frames, drawn soon after it); empty for a picture read on its own.
    std::span<const int> SetImages(int image) const;
    // Every asset asked for and not found, as "sprite \"path\"" and the like, in asking order.
    const std::vector<std::string>& Missing() const { return missing_; }

    // The browser's assets come in two parts, the second after the first frame. Until it has
    // arrived, an asset not there is not missing yet: it is neither remembered nor reported, so a
    // later ask finds it, and NotYetThere() lists it.
    void AwaitLateAssets() { awaitingLate_ = true; }
    void LateAssetsArrived();
    bool AwaitingLateAssets() const { return awaitingLate_; }
    const std::vector<std::string>& NotYetThere() const { return notYetThere_; }

private:
    // False when the asset may still arrive, and must not be remembered as missing.
    bool ReportMissing(const char* what, const std::string& path);
    struct FolderMeta;
    const Sprite* LoadSprite(const std::string& file, const FolderMeta& meta, const std::string& stem);
    const FolderMeta& MetaFor(const std::string& folder);
    ClipDecoder& Clips();

    std::string root_;
    std::vector<std::string> imagePaths_;
    std::vector<Vec2> imageSizes_;
    std::deque<Sprite> sprites_;  // stable addresses
    std::unordered_map<std::string, const Sprite*> spriteByPath_;
    std::unordered_map<std::string, SpriteSet> sets_;
    std::deque<std::vector<int>> setImages_;  // stable addresses
    std::vector<const std::vector<int>*> setOfImage_;
    std::unordered_map<std::string, std::unique_ptr<FolderMeta>> metas_;
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::unordered_map<std::string, std::vector<const AudioClip*>> clipSets_;
    std::unique_ptr<ClipDecoder> clipDecoder_;  // made at the first sound asked for
    std::vector<std::string> missing_;
    bool awaitingLate_ = false;
    std::vector<std::string> notYetThere_;
};

}  // namespace eng

#pragma once

#include "Canvas.h"
#include "Meta.h"
#include "Synth.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

// Turns logical asset paths into files under the output folder and records their meta. Safe to
// call from several threads at once (families may draw in parallel).
class AssetWriter {
public:
    explicit AssetWriter(std::filesystem::path root);

    // "Sprites/A/B/Name" -> <root>/Sprites/A/B/Name.png
    void Sprite(const std::string& path, const Canvas& image, const SpriteMeta& meta = {});

    // "Sprites/X/Y" -> <root>/Sprites/X/Y/00.png, 01.png, ...
    void SpriteSet(const std::string& path, const std::vector<Canvas>& frames, const SpriteMeta& meta = {});

    // A big smooth picture (a backdrop, big round letters) drawn at the usual density, stored at
    // `scale` of it with the pixels per unit to match, so its world size stays: a phone's screen
    // (about 190 pixels per unit) shows a sky or a far hill no sharper at full density, which
    // costs four times the bytes.
    static constexpr float kSparseScale = 0.5f;
    void SparseSprite(const std::string& path, const Canvas& image, SpriteMeta meta = {},
                      float scale = kSparseScale);
    void SparseSpriteSet(const std::string& path, std::vector<Canvas> frames, SpriteMeta meta = {},
                         float scale = kSparseScale);

    // "Sounds/Folder/Name" -> <root>/Sounds/Folder/Name.ogg, Vorbis at `quality` (-0.1..1): a sixth of
    // the size of 16-bit samples for the effects, a tenth for the music at its lower quality.
    static constexpr float kEffectQuality = 0.4f;
    void Sound(const std::string& path, const Samples& samples, int sampleRate = kSampleRate,
               float quality = kEffectQuality);

    // Writes the meta.txt files; call once after every family has drawn.
    void Finish() const;

private:
    std::filesystem::path MakeFolder(const std::filesystem::path& folder);
    void WriteImage(const std::filesystem::path& folder, const std::string& name, const Canvas& image,
                    const SpriteMeta& meta);

    std::filesystem::path root_;
    std::mutex lock_; // guards folder creation and meta_
    MetaBook meta_;
};

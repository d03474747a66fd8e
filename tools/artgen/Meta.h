#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// How the engine should import one image.
struct SpriteMeta {
    struct Border {
        int left = 0, bottom = 0, right = 0, top = 0; // 9-slice insets in image pixels
        bool operator==(const Border&) const = default;
    };

    float ppu = 184.0f;   // image pixels per world unit
    float pivotX = 0.5f;  // fraction of width, 0 = left
    float pivotY = 0.5f;  // fraction of height, 0 = bottom
    std::optional<Border> border{};

    bool operator==(const SpriteMeta&) const = default;
};

// Collects the meta of every image written and emits one meta.txt per folder:
//
//   ppu 184
//   pivot 0.5 0.5
//   border L B R T                          (only when every file in the folder shares it)
//   file NAME ppu P pivot X Y border L B R T (only the fields that differ from the lines above)
//
// NAME is the image file name without ".png". Folder lines state the meta all files share,
// or the plain default when they differ.
class MetaBook {
public:
    void Add(const std::filesystem::path& folder, const std::string& name, const SpriteMeta& meta);
    void WriteAll() const;

private:
    std::map<std::filesystem::path, std::vector<std::pair<std::string, SpriteMeta>>> folders_;
};

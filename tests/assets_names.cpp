#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "game/common/AssetNames.h"
#include "game/scenes/Scenes.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

// Every name of the asset table against the generated asset folder and the template registry:
// a name the game loads or creates must be there, or the game runs on blank art or aborts.
namespace {

namespace fs = std::filesystem;

const fs::path kAssets{CRATELUNE_TEST_ASSETS};

std::vector<std::string> SpriteSets() {
    std::vector<std::string> sets(AssetNames::AllSpriteSets.begin(), AssetNames::AllSpriteSets.end());
    using namespace AssetNames::BigBoxes;
    for (int w = SmallestSide; w <= LargestSide; ++w)
        for (int h = SmallestSide; h <= LargestSide; ++h)
            for (const char* part : Parts) sets.push_back(Set(w, h, part));
    return sets;
}

int FilesEndingIn(const fs::path& folder, const char* extension) {
    std::error_code ec;
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == extension) ++count;
    return count;
}

bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

TEST(AssetNames, EverySpriteIsAPngInAFolderWithMeta) {
    for (const char* name : AssetNames::AllSprites) {
        const fs::path png = kAssets / (std::string(name) + ".png");
        EXPECT_TRUE(IsFile(png)) << name;
        EXPECT_TRUE(IsFile(png.parent_path() / "meta.txt")) << name;
    }
}

TEST(AssetNames, EverySpriteSetIsAFolderOfPngsWithMeta) {
    for (const std::string& name : SpriteSets()) {
        EXPECT_GT(FilesEndingIn(kAssets / name, ".png"), 0) << name;
        EXPECT_TRUE(IsFile(kAssets / name / "meta.txt")) << name;
    }
}

// A clip is one sound file: Ogg Vorbis (the music) or WAV (the short effects), never both.
bool IsOneSoundFile(const std::string& clip) {
    return IsFile(kAssets / (clip + ".ogg")) != IsFile(kAssets / (clip + ".wav"));
}

TEST(AssetNames, EveryClipIsOneOggOrWav) {
    for (const char* name : AssetNames::AllClips) EXPECT_TRUE(IsOneSoundFile(name)) << name;
}

// The game picks clips of a set by number, so the set holds exactly its numbered clips.
TEST(AssetNames, EveryClipSetHoldsItsNumberedClipsAndNoMore) {
    for (const AssetNames::ClipSet& set : AssetNames::AllClipSets) {
        for (int i = 0; i < set.count; ++i) {
            const std::string clip = AssetNames::ClipInSet(set, i);
            EXPECT_TRUE(IsOneSoundFile(clip)) << clip;
        }
        EXPECT_EQ(FilesEndingIn(kAssets / set.folder, ".wav") + FilesEndingIn(kAssets / set.folder, ".ogg"), set.count)
            << set.folder;
    }
}

// Registered as at start-up: every listed template is there, and every game template is listed.
TEST(AssetNames, TheRegisteredTemplatesAreTheListedOnes) {
    RegisterScenes();
    const auto& listed = AssetNames::AllTemplates;
    for (const char* path : listed) EXPECT_TRUE(eng::Templates::Has(path)) << path;
    // Other tests register stand-ins of their own outside "Prefabs/".
    for (const std::string& path : eng::Templates::Paths()) {
        if (!path.starts_with("Prefabs/")) continue;
        EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const char* name) { return path == name; })) << path;
    }
}

}  // namespace

#include "game/common/AssetPreload.h"

#include <algorithm>
#include <iterator>

#include "engine/assets/AssetStore.h"
#include "engine/audio/ClipDecoder.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"

std::vector<std::string> EverySound() {
    namespace names = AssetNames;
    std::vector<std::string> sounds(std::begin(names::AllClips), std::end(names::AllClips));
    for (const names::ClipSet& set : names::AllClipSets)
        for (int i = 0; i < set.count; ++i) sounds.push_back(names::ClipInSet(set, i));
    return sounds;
}

void ReadEveryAssetAhead(eng::AssetStore& assets) {
    // Sounds first: their worker decodes while the pictures are read.
    for (const std::string& sound : EverySound()) assets.ClipAhead(sound);
    ReadEveryPictureAhead(assets);
}

void ReadEveryPictureAhead(eng::AssetStore& assets) {
    namespace names = AssetNames;
    for (const char* sprite : names::AllSprites) assets.GetSprite(sprite);
    for (const char* set : names::AllSpriteSets) assets.GetSpriteSet(set);
    for (int w = names::BigBoxes::SmallestSide; w <= names::BigBoxes::LargestSide; ++w)
        for (int h = names::BigBoxes::SmallestSide; h <= names::BigBoxes::LargestSide; ++h)
            for (const char* part : names::BigBoxes::Parts) assets.GetSpriteSet(names::BigBoxes::Set(w, h, part));
}

std::unique_ptr<eng::ClipDecoder> DecodeEverySoundAhead(const std::string& root) {
    auto decoder = std::make_unique<eng::ClipDecoder>(root);
    for (const std::string& sound : EverySound()) decoder->Request(sound);
    return decoder;
}

std::vector<int> OpeningPictures(eng::AssetStore& assets, std::string_view scene, std::string_view mode,
                                 bool singleRotationSquare) {
    namespace names = AssetNames;
    // The scenes that open behind the two-panel wipe: their first frame shows only its panels.
    constexpr std::string_view kWipeOpened[] = {"MainGame", "CrateluneMenuScene", "LeaderBoard"};
    if (std::find(std::begin(kWipeOpened), std::end(kWipeOpened), scene) == std::end(kWipeOpened)) return {};
    std::vector<int> images;
    const auto add = [&](const eng::Sprite* sprite) {
        if (sprite) images.push_back(sprite->image);
    };
    add(assets.GetSprite(names::Sprites::ScreenTransitionLeft));
    add(assets.GetSprite(names::Sprites::ScreenTransitionRight));
    if (scene != "MainGame") return images;
    // The game's next frame: its base for the rotation squares in use and the mode's backdrop.
    add(assets.GetSprite(singleRotationSquare ? names::Sprites::ClassicUISingle : names::Sprites::ClassicUIDouble));
    const eng::SpriteSet& backdrop = assets.GetSpriteSet(mode == Modes::Practice ? names::SpriteSets::BackgroundPractice
                                                                                 : names::SpriteSets::BackgroundBasic);
    if (!backdrop.empty()) add(backdrop.front());
    return images;
}

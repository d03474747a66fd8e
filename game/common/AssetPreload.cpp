#include "game/common/AssetPreload.h"

#include "engine/assets/AssetStore.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"

void ReadEveryAssetAhead(eng::AssetStore& assets) {
    namespace names = AssetNames;
    for (const char* sprite : names::AllSprites) assets.GetSprite(sprite);
    for (const char* set : names::AllSpriteSets) assets.GetSpriteSet(set);
    for (int w = names::BigBoxes::SmallestSide; w <= names::BigBoxes::LargestSide; ++w)
        for (int h = names::BigBoxes::SmallestSide; h <= names::BigBoxes::LargestSide; ++h)
            for (const char* part : names::BigBoxes::Parts) assets.GetSpriteSet(names::BigBoxes::Set(w, h, part));
    for (const char* clip : names::AllClips) assets.GetClip(clip);
    for (const names::ClipSet& set : names::AllClipSets)
        for (int i = 0; i < set.count; ++i) assets.GetClip(names::ClipInSet(set, i));
}

std::vector<int> OpeningPictures(eng::AssetStore& assets, std::string_view scene, std::string_view mode,
                                 bool singleRotationSquare) {
    namespace names = AssetNames;
    if (scene != "MainGame") return {};
    std::vector<int> images;
    if (const eng::Sprite* base =
            assets.GetSprite(singleRotationSquare ? names::Sprites::ClassicUISingle : names::Sprites::ClassicUIDouble))
        images.push_back(base->image);
    const eng::SpriteSet& backdrop = assets.GetSpriteSet(mode == Modes::Practice ? names::SpriteSets::BackgroundPractice
                                                                                 : names::SpriteSets::BackgroundBasic);
    if (!backdrop.empty()) images.push_back(backdrop.front()->image);
    return images;
}

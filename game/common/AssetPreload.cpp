#include "game/common/AssetPreload.h"

#include "engine/assets/AssetStore.h"
#include "game/common/AssetNames.h"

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

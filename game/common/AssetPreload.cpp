#include "game/common/AssetPreload.h"

#include "engine/assets/AssetStore.h"
#include "game/common/AssetNames.h"

void ReadEveryPictureAhead(eng::AssetStore& assets) {
    for (const char* sprite : AssetNames::AllSprites) assets.GetSprite(sprite);
    for (const char* set : AssetNames::AllSpriteSets) assets.GetSpriteSet(set);
    for (int w = AssetNames::BigBoxes::SmallestSide; w <= AssetNames::BigBoxes::LargestSide; ++w)
        for (int h = AssetNames::BigBoxes::SmallestSide; h <= AssetNames::BigBoxes::LargestSide; ++h)
            for (const char* part : AssetNames::BigBoxes::Parts)
                assets.GetSpriteSet(AssetNames::BigBoxes::Set(w, h, part));
}

#include "app/LateAssets.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/common/AssetPreload.h"
#include "game/scenes/OpeningScene.h"

void AwaitLateAssets(eng::Engine& engine) {
    eng::AssetStore& assets = engine.Assets();
    assets.AwaitLateAssets();
    eng::SceneManager::HoldLoadsWhile(
        [&assets](const std::string& scene) { return assets.AwaitingLateAssets() && scene != kOpeningSceneName; });
}

void LateAssetsArrived(eng::Engine& engine) {
    engine.Assets().LateAssetsArrived();
    ReadEveryAssetAhead(engine.Assets());
}

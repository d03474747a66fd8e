#include "game/presentation/FizzyCircleScript.h"

#include <cstddef>

#include "engine/assets/AssetStore.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/presentation/Flickbook.h"

void FizzyCircleScript::Awake() { StartRoutine(FizzRoutine()); }

eng::Routine FizzyCircleScript::FizzRoutine() {
    if (Flickbook* flickbook = Flickbook::Instance) {
        const int fizz = flickbook->PlayPingPongOnce(
            GetComponent<eng::SpriteRenderer>(),
            eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::FizzyCircle), nullptr, kTimePerFrame, false);
        co_await eng::WaitWhile(
            [fizz] { return Flickbook::Instance && Flickbook::Instance->ChumBools[static_cast<std::size_t>(fizz)]; });
    }
    eng::Destroy(GetObject());
}

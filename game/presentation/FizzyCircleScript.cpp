#include "game/presentation/FizzyCircleScript.h"

#include <cstddef>

#include "engine/assets/AssetStore.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/presentation/Flickbook.h"

void FizzyCircleScript::Awake() { StartRoutine(FizzRoutine()); }

eng::Routine FizzyCircleScript::FizzRoutine() {
    const int fizz = Flickbook::Instance().PlayPingPongOnce(GetComponent<eng::SpriteRenderer>(),
                                                            eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::FizzyCircle), nullptr,
                                                            kTimePerFrame, false);
    co_await eng::WaitWhile([fizz] { return Flickbook::Instance().Playing(fizz); });
    eng::Destroy(GetObject());
}

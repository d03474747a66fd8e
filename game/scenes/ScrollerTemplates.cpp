#include "game/scenes/ScrollerTemplates.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/presentation/TravelScrollerMasterScript.h"
#include "game/presentation/TravelScrollerScript.h"

namespace {

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

eng::Object* TravelLevelGO(eng::Object* parent) {
    eng::Object* level = New("TravelLevelGO", parent);
    level->AddComponent<TravelScrollerMasterScript>();
    return level;
}

// The piece's picture and layer come with its SetUp.
eng::Object* ScrollerGO(eng::Object* parent) {
    eng::Object* piece = New("ScrollerGO", parent);
    piece->AddComponent<eng::SpriteRenderer>();
    piece->AddComponent<TravelScrollerScript>();
    return piece;
}

}  // namespace

void RegisterScrollerTemplates() {
    eng::Templates::Register(AssetNames::Templates::TravelLevelGO, TravelLevelGO);
    eng::Templates::Register(AssetNames::Templates::ScrollerGO, ScrollerGO);
}

#include "game/scenes/TutorialTemplates.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"
#include "game/tutorial/ClassicQuickMessageScript.h"
#include "game/tutorial/TutorialArrowScript.h"
#include "game/tutorial/TutorialHandScript.h"

namespace {

// One line per 0.2 of box height, as the box is sized: the text fills it between the margins.
constexpr float kLineHeight = ClassicQuickMessageScript::kBoxPerCharacter;
constexpr eng::Color kInk = eng::Color::Hex(0x2A2457);

eng::Object* QuickMessageGO(eng::Object* parent) {
    eng::World& world = eng::World::Current();
    eng::Object* message = world.CreateObject("QuickMessageGO", parent);
    auto* box = message->AddComponent<eng::SpriteRenderer>();
    box->Picture = eng::AssetStore::Get().GetSprite(AssetNames::Sprites::QuickMessageBox);
    box->Mode = eng::SpriteRenderer::DrawMode::Sliced;
    box->SortingOrder = SortingOrders::QuickMessageBox;

    auto* label = world.CreateObject("Text", message)->AddComponent<eng::TextLabel>();
    label->Size = kLineHeight;
    label->Colour = kInk;
    label->Align = eng::TextAlign::Centre;
    label->SortingOrder = SortingOrders::QuickMessageText;

    message->AddComponent<ClassicQuickMessageScript>();
    return message;
}

eng::Object* ArrowGO(eng::Object* parent) {
    eng::Object* arrow = eng::World::Current().CreateObject("ArrowGO", parent);
    auto* sprite = arrow->AddComponent<eng::SpriteRenderer>();
    const eng::SpriteSet& frames = eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::Arrow);
    sprite->Picture = frames.empty() ? nullptr : frames.front();
    sprite->SortingOrder = SortingOrders::QuickMessageArrow;
    arrow->AddComponent<TutorialArrowScript>();
    return arrow;
}

// The hand starts empty and clear: its gesture places it and fades it in.
eng::Object* TutorialHandGO(eng::Object* parent) {
    eng::Object* hand = eng::World::Current().CreateObject("TutorialHandGO", parent);
    auto* sprite = hand->AddComponent<eng::SpriteRenderer>();
    sprite->SortingOrder = SortingOrders::TutorialHand;
    sprite->Tint = {1, 1, 1, 0};
    hand->AddComponent<TutorialHandScript>();
    return hand;
}

}  // namespace

void RegisterTutorialTemplates() {
    eng::Templates::Register(AssetNames::Templates::TutorialHandGO, TutorialHandGO);
    eng::Templates::Register(AssetNames::Templates::QuickMessageGO, QuickMessageGO);
    eng::Templates::Register(AssetNames::Templates::ArrowGO, ArrowGO);
}

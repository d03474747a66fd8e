#include "game/scenes/PanelWidgets.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/common/AssetNames.h"
#include "game/common/TapActionScript.h"

namespace PanelWidgets {

eng::Object* Panel(const char* name, const char* sprite, eng::Vec3 at, eng::Vec2 size, int order,
                   eng::Object* parent) {
    eng::Object* object = eng::World::Current().CreateObject(name, parent);
    object->LocalPosition = at;
    auto* renderer = object->AddComponent<eng::SpriteRenderer>();
    renderer->Picture = eng::AssetStore::Get().GetSprite(sprite);
    renderer->Mode = eng::SpriteRenderer::DrawMode::Sliced;
    renderer->Size = size;
    renderer->SortingOrder = order;
    return object;
}

eng::TextLabel* Text(const char* name, const std::string& text, eng::Vec3 at, float lineHeight, eng::Color colour,
                     eng::Object* parent) {
    eng::Object* object = eng::World::Current().CreateObject(name, parent);
    object->LocalPosition = at;
    auto* label = object->AddComponent<eng::TextLabel>();
    label->Text = text;
    label->Size = lineHeight;
    label->Colour = colour;
    label->SortingOrder = kTextOrder;
    return label;
}

eng::Object* TextButton(const char* name, const std::string& caption, eng::Vec3 at, eng::Vec2 size,
                        std::function<void()> action) {
    eng::Object* button = Panel(name, AssetNames::Sprites::NameEntryButton, at, size, kWidgetOrder);
    button->AddComponent<eng::TouchArea>()->Size = size;
    button->AddComponent<TapActionScript>()->Action = std::move(action);
    Text("Caption", caption, {}, size.y * 0.5f, kDarkText, button);
    return button;
}

}  // namespace PanelWidgets

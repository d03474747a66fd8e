#include "game/presentation/MenuSprites.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/presentation/Fade.h"

namespace {
constexpr int kMenuTextOrder = 21;
}  // namespace

eng::TextLabel* PrepareMenuText(eng::TextLabel* label) {
    if (!label) return nullptr;
    label->SortingOrder = kMenuTextOrder;
    label->Colour = kClearColour;
    return label;
}

MenuSpriteList CollectClearSprites(eng::Object* menu) {
    MenuSpriteList sprites;
    for (eng::SpriteRenderer* sr : menu->GetComponentsInChildren<eng::SpriteRenderer>()) {
        sr->Tint = kClearColour;
        sprites.emplace_back(sr);
    }
    return sprites;
}

void FadeSpritesIn(const MenuSpriteList& sprites, eng::Color (*colourAt)(std::size_t index), float seconds) {
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i]) FadeSprite(sprites[i].get(), colourAt(i), seconds);
}

int FadeSpritesOut(const MenuSpriteList& sprites, float seconds) {
    int last = -1;
    for (const auto& sr : sprites)
        if (sr) last = FadeSprite(sr.get(), kClearColour, seconds);
    return last;
}

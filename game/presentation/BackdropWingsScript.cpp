#include "game/presentation/BackdropWingsScript.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"

namespace {
enum Side { Left, Right, Below, Above, SideCount };
static_assert(SideCount * BackdropWingsScript::kMostCopiesASide == BackdropWingsScript::kCopies);

struct StageWing {
    const char* frames;
    const char* wing;
};
// The factory's glow is soft and its gears turn at the sides: its mirrored frames repeat nothing.
constexpr StageWing kStageWings[] = {
    {AssetNames::SpriteSets::BackgroundBasic, AssetNames::Sprites::BackgroundBasicWing},
    {AssetNames::SpriteSets::BackgroundHundredShapes, AssetNames::Sprites::BackgroundHundredShapesWing},
    {AssetNames::SpriteSets::BackgroundStandard, AssetNames::Sprites::BackgroundStandardWing},
    {AssetNames::SpriteSets::BackgroundPractice, AssetNames::Sprites::BackgroundPracticeWing},
};
}  // namespace

void BackdropWingsScript::Awake() { source_ = GetComponent<eng::SpriteRenderer>(); }

const eng::Sprite* BackdropWingsScript::WingFor(const eng::Sprite* frame) {
    if (!wingsRead_) {
        wingsRead_ = true;
        eng::AssetStore& assets = eng::AssetStore::Get();
        for (const StageWing& stage : kStageWings) {
            const eng::Sprite* wing = assets.GetSprite(stage.wing);
            if (!wing) continue;
            for (const eng::Sprite* picture : assets.GetSpriteSet(stage.frames)) wings_[picture] = wing;
        }
    }
    const auto found = wings_.find(frame);
    return found == wings_.end() ? frame : found->second;
}

eng::SpriteRenderer* BackdropWingsScript::Copy(std::size_t index) {
    eng::SpriteRenderer*& sr = copies_[index];
    if (!sr) sr = eng::World::Current().CreateObject("BackdropWing", GetObject())->AddComponent<eng::SpriteRenderer>();
    return sr;
}

void BackdropWingsScript::Update() {
    // A simulation draws nothing, so the wings need not follow.
    if (!source_ || eng::Engine::Get().Simulating()) return;
    const eng::Sprite* picture = source_->Picture;
    const eng::Vec2 screen = eng::Engine::Get().GetPlatform().ScreenSize();
    const float ppu = eng::Camera::PixelsPerUnit(screen);
    const bool drawable = picture && ppu > 0 && picture->pixelsPerUnit > 0;
    const float w = drawable ? picture->width / picture->pixelsPerUnit : 0;
    const float h = drawable ? picture->height / picture->pixelsPerUnit : 0;
    // Copies needed on each side to reach the window's edge from the backdrop's.
    const auto needed = [](float view, float art) {
        if (art <= 0) return 0;
        return std::clamp(static_cast<int>(std::ceil((view - art) / 2 / art)), 0, kMostCopiesASide);
    };
    const int across = drawable ? needed(screen.x / ppu, w) : 0;
    const int upDown = drawable ? needed(screen.y / ppu, h) : 0;
    const eng::Sprite* wing = across > 0 || upDown > 0 ? WingFor(picture) : nullptr;
    for (int side = 0; side < SideCount; ++side)
        for (int k = 1; k <= kMostCopiesASide; ++k) {
            const auto index = static_cast<std::size_t>(side * kMostCopiesASide + k - 1);
            const bool horizontal = side == Left || side == Right;
            if (k > (horizontal ? across : upDown)) {
                if (copies_[index]) copies_[index]->GetObject()->SetActive(false);
                continue;
            }
            eng::SpriteRenderer* sr = Copy(index);
            sr->GetObject()->SetActive(true);
            const float sign = side == Left || side == Below ? -1.f : 1.f;
            const bool mirrored = k % 2 == 1;
            sr->Picture = wing;
            sr->Tint = source_->FinalColour();
            sr->SortingOrder = source_->SortingOrder;
            sr->FlipX = source_->FlipX != (horizontal && mirrored);
            sr->FlipY = source_->FlipY != (!horizontal && mirrored);
            sr->GetObject()->LocalPosition = horizontal ? eng::Vec3{sign * w * static_cast<float>(k), 0, 0}
                                                        : eng::Vec3{0, sign * h * static_cast<float>(k), 0};
        }
}

int BackdropWingsScript::CopiesShown() const {
    return static_cast<int>(std::count_if(copies_.begin(), copies_.end(), [](const eng::SpriteRenderer* sr) {
        return sr && sr->GetObject()->ActiveSelf();
    }));
}

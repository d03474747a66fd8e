#include "game/presentation/TravelScrollerScript.h"

#include "engine/core/Random.h"

namespace {

struct LayerLook {
    int sortingOrder;
    eng::Color tint;
    float scale;
    bool mayMirror;
};

// By layer: back, middle, path, floor, foreground. The foreground hangs, big and see-through, in
// front of the rest.
constexpr LayerLook kLayerLooks[] = {
    {-6, eng::Color::White(), 1, false}, {-5, eng::Color::White(), 1, false},     {-4, eng::Color::White(), 1, false},
    {-3, eng::Color::White(), 1, false}, {0, eng::Color{1, 1, 1, 0.5f}, 2, true},
};
constexpr int kLayerCount = static_cast<int>(sizeof(kLayerLooks) / sizeof(kLayerLooks[0]));

}  // namespace

void TravelScrollerScript::Awake() {
    ScrollTrans = GetObject();
    ScrollSR = GetComponent<eng::SpriteRenderer>();
}

void TravelScrollerScript::SetUp(eng::Vec3 StartVec, std::int32_t TicksNeededPerJog, std::int32_t StartingAmountOfJogs,
                                 std::int32_t JogsBeforeClicking, float furthestX, const eng::Sprite* BGSprite,
                                 int layerInt) {
    Jogs = StartingAmountOfJogs;
    // A lap or a step of no ticks would never move or never stop stepping.
    NumberOfJogsBeforeClicking = JogsBeforeClicking > 0 ? JogsBeforeClicking : 1;
    BaseVec = StartVec;
    Place();
    NumberOfTicksNeeded = TicksNeededPerJog > 0 ? TicksNeededPerJog : 1;
    const LayerLook& look = kLayerLooks[layerInt >= 0 && layerInt < kLayerCount ? layerInt : 0];
    if (ScrollSR) {
        ScrollSR->Picture = BGSprite;
        ScrollSR->SortingOrder = look.sortingOrder;
        ScrollSR->Tint = look.tint;
        if (look.mayMirror) ScrollSR->FlipX = eng::Random::Range(0, 2) == 0;
    }
    ScrollTrans->LocalScale = {look.scale, look.scale, 1};
    FurthestX = furthestX;
}

void TravelScrollerScript::TickForward() {
    if (++TickCounter < NumberOfTicksNeeded) return;
    TickCounter -= NumberOfTicksNeeded;
    ++Jogs;
    Place();
    if (Jogs >= NumberOfJogsBeforeClicking) Jogs -= NumberOfJogsBeforeClicking;
}

void TravelScrollerScript::Place() {
    FlexiVec = {Niblet * static_cast<float>(Jogs), 0, 0};
    ScrollTrans->SetPosition(BaseVec - FlexiVec);
}

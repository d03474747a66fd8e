#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Object;
class Renderer;
class SpriteRenderer;
class TextLabel;
}  // namespace eng

// The main menu's hiscore of the mode chosen there, on a plaque that fades with it.
class ClassicHiscoreScript : public eng::Component {
public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr int kTextOrder = 10;

    eng::Object* HiscoreTrans = nullptr;
    eng::TextLabel* HiscoreTM = nullptr;
    eng::Renderer* HiscoreMR = nullptr;
    bool Busy = false;

    void Awake() override;
    void FadeIn();
    void FadeOut(bool AndBackIn);

    // "Classic\nHiscore\n00001234": the number with at least eight digits.
    static std::string TextFor(const std::string& menuMode, std::int32_t classicHiscore, std::int32_t marathonHiscore);

private:
    eng::SpriteRenderer* BackingSR = nullptr;

    eng::Routine FadeInRoutine();
    eng::Routine FadeOutRoutine(bool AndBackIn);
    // The slot of the text's fade, to wait on.
    int FadeTo(float alpha);
};

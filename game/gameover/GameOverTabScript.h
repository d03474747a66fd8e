#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
class SpriteRenderer;
class TextLabel;
}  // namespace eng

// Panel texts read as dark ink on the white panels; they fade in to this where a dark panel
// would take white.
inline constexpr eng::Color kGameOverInk = eng::Color::Hex(0x2A2457);

// A panel text starts empty and clear, over its panel; null stays null.
eng::TextLabel* PreparePanelText(eng::TextLabel* label);

// The background of a game-over panel: it drops into place from a small square, then widens and
// lengthens. Its node is the panel's top-left corner.
class GameOverTabScript : public eng::Component {
public:
    static constexpr float kWidth = 4.4f;
    static constexpr float kPhaseSeconds = 0.25f;
    static constexpr float kDropArc = -0.5f;

    eng::Object* TabTrans = nullptr;
    eng::SpriteRenderer* TabSR = nullptr;
    bool Busy = false;

    void Awake() override;
    void SetSizeOfTab(float Width, float Length, eng::Vec3 DestinationVec, eng::Color TabColour);
    eng::Object* GetTrans() const { return TabTrans; }
    eng::SpriteRenderer* GetSR() const { return TabSR; }

private:
    eng::Routine UnfoldRoutine(float Width, float Length, eng::Vec3 DestinationVec, eng::Color TabColour);
};

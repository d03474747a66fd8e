#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
struct Sprite;
}  // namespace eng

// The in-game button: the down picture while the finger is on it, activated when the finger is
// released over it. Derived buttons load their pictures in SetUpInGeneral and act in Activate.
class BasicButtonScript : public eng::Component {
public:
    eng::SpriteRenderer* ButtonSR = nullptr;
    const eng::Sprite* ButtonUpSprite = nullptr;
    const eng::Sprite* ButtonDownSprite = nullptr;

    void Awake() override;
    void Start() override;
    void OnPointerDown() override;
    void OnClick() override { Activate(); }

protected:
    virtual void SetUpInGeneral() {}
    virtual void Activate() {}
    // A two-picture set: [0] up, [1] down.
    void LoadPictures(const std::string& spriteSetPath);

private:
    eng::Routine PressedRoutine();
};

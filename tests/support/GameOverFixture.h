#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/services/AdService.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/gameover/GameOverContinueMenuScript.h"
#include "game/gameover/GameOverScript.h"
#include "game/progression/SkillScalerScript.h"
#include "platform/headless/ScriptedAdService.h"

// Game over with scripted advertisements: ready, and on until answered.
template <class Base>
class WithGameOver : public Base {
protected:
    static constexpr int kFramesPerSecond = 60;

    template <class... Args>
    explicit WithGameOver(Args&&... args) : Base(std::forward<Args>(args)...) {
        eng::Ads::Use(ads);
    }
    ~WithGameOver() override { eng::Ads::Use(nullptr); }

    void Seconds(float s) { this->Frames(static_cast<int>(s * kFramesPerSecond)); }
    // Frames until `done` holds, at most `maxSeconds` of them; true when it held.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 30) {
        for (int i = 0; i < static_cast<int>(maxSeconds * kFramesPerSecond) && !done(); ++i) this->Frames(1);
        return done();
    }
    void Tap(eng::Vec3 at) {
        this->platform.PointerToWorld(at);
        this->Frames(1);
        this->platform.Press();
        this->Frames(1);
        this->platform.Release();
        this->Frames(1);
    }

    GameOverScript* GameOver() { return this->World().template FindComponent<GameOverScript>(); }
    SkillScalerScript* Skill() { return this->World().template FindComponent<SkillScalerScript>(); }
    GameOverContinueMenuScript* Offer() { return this->World().template FindComponent<GameOverContinueMenuScript>(); }
    bool ScreenShown() { return this->World().Find("GameOverScreenGO") != nullptr; }
    void SetShapesPlayed(int n) { this->World().template FindComponent<GameObjectiveScript>()->ShapesPlayed = n; }
    // Taps the offer's continue or give-up button.
    void Answer(bool continueGame) {
        eng::Object* button = Offer()->GetObject()->FindChild(continueGame ? "ContinueButton" : "GiveUpButton");
        Tap(button->Position());
    }
    // The offer made and past the time during which it ignores its buttons.
    void OfferAndWait(int shapes = 11) {
        SetShapesPlayed(shapes);
        GameOver()->StartGameOver();
        ASSERT_NE(Offer(), nullptr);
        Seconds(1.4f);
        ASSERT_FALSE(Offer()->Busy);
    }

    std::shared_ptr<eng::ScriptedAdService> ads = std::make_shared<eng::ScriptedAdService>();
};

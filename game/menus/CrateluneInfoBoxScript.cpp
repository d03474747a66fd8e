#include "game/menus/CrateluneInfoBoxScript.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/menus/InfoBoxPages.h"
#include "game/presentation/Fade.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"

void CrateluneInfoBoxScript::Awake() {
    BoxTrans = GetObject();
    BoxSR = GetComponent<eng::SpriteRenderer>();
    BoxTM = BoxTrans->GetComponentInChildren<eng::TextLabel>();
    BoxMR = BoxTM;
    BoxSR->SortingOrder = kPanelOrder;
    BoxMR->SortingOrder = kTextOrder;
    SetFold(0, 0);
}

void CrateluneInfoBoxScript::SetFold(float widthT, float heightT) {
    BoxSR->Size = {kFoldedSide + kWidthGrowth * std::clamp(widthT, 0.0f, 1.0f),
                   kFoldedSide + kHeightGrowth * std::clamp(heightT, 0.0f, 1.0f)};
}

void CrateluneInfoBoxScript::SetPage(const std::string& page) {
    SlideString = page;
    BoxTM->Text = InfoBoxPages::PageText(page);
    BoxTM->Size =
        page == InfoBoxPages::Credits ? InfoBoxPages::kCreditsCharacterSize : InfoBoxPages::kGeneralCharacterSize;
}

void CrateluneInfoBoxScript::Summon() { StartRoutine(SummonRoutine()); }

eng::Routine CrateluneInfoBoxScript::SummonRoutine() {
    Busy = true;
    BoxTM->Colour = kClearColour;
    BoxSR->Tint = kClearColour;
    co_await WhileTweenRuns(FadeSprite(BoxSR, eng::Color::White(), kFadeSeconds));
    co_await UnfoldRoutine(true, true);
    co_await UnfoldRoutine(false, true);
    SetPage(std::string(InfoBoxPages::General));
    co_await WhileTweenRuns(FadeText(BoxTM, eng::Color::White(), kFadeSeconds));
    Showing = true;
    Busy = false;
}

// One side at a time, the width before the height, whether unfolding or folding away.
eng::Routine CrateluneInfoBoxScript::UnfoldRoutine(bool width, bool unfolding) {
    float t = unfolding ? 0.0f : 1.0f;
    while (unfolding ? t < 1 : t > 0) {
        t += (unfolding ? kFoldSpeed : -kFoldSpeed) * eng::Time::DeltaTime();
        if (width)
            SetFold(t, unfolding ? 0.0f : 1.0f);
        else
            SetFold(unfolding ? 1.0f : 0.0f, t);
        co_await eng::NextFrame();
    }
}

void CrateluneInfoBoxScript::OnPointerDown() { NextSlide(); }

void CrateluneInfoBoxScript::NextSlide() {
    const CrateluneBusyScript* lock = CrateluneBusyScript::Find();
    if (Busy || (lock && lock->Busy)) return;
    StartRoutine(NextSlideRoutine());
}

eng::Routine CrateluneInfoBoxScript::NextSlideRoutine() {
    Busy = true;
    co_await WhileTweenRuns(
        Mover::Instance().BoinkToSize(BoxTrans, {1, 1, 1}, kBounceSeconds, kBounceAmplification, kBounceFirst));
    co_await WhileTweenRuns(FadeText(BoxTM, kClearColour, kFadeSeconds));
    if (SlideString == InfoBoxPages::General) {
        SetPage(std::string(InfoBoxPages::Credits));
        co_await WhileTweenRuns(FadeText(BoxTM, eng::Color::White(), kFadeSeconds));
        Busy = false;
    } else {
        UnSummon();
    }
}

void CrateluneInfoBoxScript::UnSummon() { StartRoutine(UnSummonRoutine()); }

eng::Routine CrateluneInfoBoxScript::UnSummonRoutine() {
    Busy = true;
    Showing = false;
    Dissolving = true;
    BoxSR->Tint = eng::Color::White();
    co_await WhileTweenRuns(FadeText(BoxTM, kClearColour, kFadeSeconds));
    co_await UnfoldRoutine(true, false);
    co_await UnfoldRoutine(false, false);
    co_await WhileTweenRuns(FadeSprite(BoxSR, kClearColour, kFadeSeconds));
    Busy = false;
    if (OnClosed) OnClosed();
    eng::Destroy(BoxTrans);
}

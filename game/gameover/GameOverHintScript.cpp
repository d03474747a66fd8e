#include "game/gameover/GameOverHintScript.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/TextLabel.h"
#include "game/gameover/GameOverButtonSelectionScript.h"
#include "game/gameover/GameOverTabScript.h"
#include "game/presentation/Fade.h"
#include "game/presentation/TweenWait.h"

namespace {
constexpr float kContentX = GameOverTabScript::kWidth / 2;
constexpr float kTopY = 1;
}  // namespace

float GameOverHintScript::LengthFor(const std::string& hint) {
    return kLengthPerLineBreak * static_cast<float>(EndOfGameHintClass::NumberOfLineBreaks(hint)) + kBaseLength;
}

void GameOverHintScript::Awake() {
    _GameOverTabScript = GetComponent<GameOverTabScript>();
    HintTM = PreparePanelText(GetObject()->GetComponentOfChild<eng::TextLabel>("Hint"));
}

void GameOverHintScript::Summon() { StartRoutine(SummonRoutine()); }

eng::Routine GameOverHintScript::SummonRoutine() {
    Busy = true;
    const std::string hint = _EndOfGameHintClass.GetEndOfGameHint();
    const float length = LengthFor(hint);
    eng::Templates::Create(GameOverButtonSelectionGO)->GetComponent<GameOverButtonSelectionScript>()->Summon(length);
    if (HintTM) {
        HintTM->Text = hint;
        HintTM->Size = kCharacterSize;
        HintTM->GetObject()->LocalPosition = {kContentX, -length / 2, 0};
    }
    GameOverTabScript* tab = _GameOverTabScript;
    tab->SetSizeOfTab(GameOverTabScript::kWidth, length, {-kContentX, kTopY, 0}, eng::Color::White());
    co_await eng::WaitWhile([tab] { return tab->Busy; });
    if (HintTM) co_await WhileTweenRuns(FadeText(HintTM, kGameOverInk, GameOverTabScript::kPhaseSeconds));
    Busy = false;
}

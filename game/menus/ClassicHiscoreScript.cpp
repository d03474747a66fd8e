#include "game/menus/ClassicHiscoreScript.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/common/Modes.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/presentation/Fade.h"
#include "game/presentation/TweenWait.h"

namespace {

// Zero-padded to eight digits after any sign, as "-00000005".
std::string EightDigits(std::int32_t value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%s%08lld", value < 0 ? "-" : "", std::llabs(static_cast<long long>(value)));
    return digits;
}

}  // namespace

std::string ClassicHiscoreScript::TextFor(const std::string& menuMode, std::int32_t classicHiscore,
                                          std::int32_t marathonHiscore) {
    if (menuMode == Modes::Marathon) return "Marathon\nHiscore\n" + EightDigits(marathonHiscore);
    return "Classic\nHiscore\n" + EightDigits(classicHiscore);
}

void ClassicHiscoreScript::Awake() {
    HiscoreTrans = GetObject();
    HiscoreTM = GetObject()->GetComponentInChildren<eng::TextLabel>();
    HiscoreMR = HiscoreTM;
    BackingSR = GetComponent<eng::SpriteRenderer>();
    if (HiscoreTM) HiscoreTM->Colour = kClearColour;
    if (BackingSR) BackingSR->Tint = kClearColour;
}

void ClassicHiscoreScript::FadeIn() { StartRoutine(FadeInRoutine()); }

void ClassicHiscoreScript::FadeOut(bool AndBackIn) { StartRoutine(FadeOutRoutine(AndBackIn)); }

int ClassicHiscoreScript::FadeTo(float alpha) {
    const eng::Color colour{1, 1, 1, alpha};
    if (BackingSR) FadeSprite(BackingSR, colour, kFadeSeconds);
    return HiscoreTM ? FadeText(HiscoreTM, colour, kFadeSeconds) : -1;
}

eng::Routine ClassicHiscoreScript::FadeInRoutine() {
    Busy = true;
    if (HiscoreTM) {
        const CrateluneMasterScript* master = CrateluneMasterScript::Instance;
        HiscoreTM->Text = master ? TextFor(master->CurrentMenuMode, master->ClassicHiscore, master->MarathonHiscore)
                                 : TextFor(std::string(Modes::Classic), 0, 0);
        HiscoreTM->Colour = kClearColour;
    }
    co_await WhileTweenRuns(FadeTo(1));
    Busy = false;
}

eng::Routine ClassicHiscoreScript::FadeOutRoutine(bool AndBackIn) {
    Busy = true;
    co_await WhileTweenRuns(FadeTo(0));
    if (AndBackIn)
        co_await FadeInRoutine();
    else
        Busy = false;
}

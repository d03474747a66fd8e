/*
 * Puts a picture on screen while the scripted service decides the outcome; Show() ties the two
 * together by wrapping the caller's callback, and Initialize() must run first because the picture
 * needs its arguments.
 */
#include "app/desktop/TourAdService.h"

#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/ads/TestAdScript.h"
#include "platform/headless/ScriptedAdService.h"

void TourAdService::Initialize(const std::string& gameId, bool testMode) {
    gameId_ = gameId;
    testMode_ = testMode;
    scripted_.Initialize(gameId, testMode);
}

bool TourAdService::IsReady(const std::string& placement) const { return scripted_.IsReady(placement); }

void TourAdService::Show(const std::string& placement, eng::ShowOptions options) {
    // The picture only: its own buttons and countdown answer nothing, the script does.
    const eng::Ref<TestAdScript> picture(TestAdScript::Create(gameId_, testMode_, nullptr));
    auto done = std::move(options.resultCallback);
    scripted_.Show(placement, {[picture, done = std::move(done)](eng::ShowResult result) {
                       // The picture goes before the caller hears the result, so a callback that
                       // continues the game finds it already given up.
                       if (picture) eng::Destroy(picture->GetObject());
                       if (done) done(result);
                   }});
}

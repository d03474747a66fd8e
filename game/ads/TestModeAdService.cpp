#include "game/ads/TestModeAdService.h"

#include "engine/core/Log.h"
#include "game/ads/TestAdScript.h"

void TestModeAdService::Initialize(const std::string& gameId, bool testMode) {
    gameId_ = gameId;
    testMode_ = testMode;
    initialized_ = true;
    eng::Log::Debug("Advertising: test service ready for game '" + gameId + "'");
}

bool TestModeAdService::IsReady(const std::string&) const { return initialized_; }

void TestModeAdService::Show(const std::string&, eng::ShowOptions options) {
    if (!initialized_) {
        if (options.resultCallback) options.resultCallback(eng::ShowResult::Failed);
        return;
    }
    TestAdScript::Create(gameId_, testMode_, std::move(options.resultCallback));
}

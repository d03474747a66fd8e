/*
 * Keeps at most one result callback at a time: Show stores it, and Answer, called from Show or
 * from outside, passes it one result.
 */
#include "platform/headless/ScriptedAdService.h"

#include <utility>

namespace eng {

void ScriptedAdService::Initialize(const std::string&, bool testMode) {
    TestMode = testMode;
    Initialized = true;
}

bool ScriptedAdService::IsReady(const std::string&) const { return Ready; }

void ScriptedAdService::Show(const std::string&, ShowOptions options) {
    ++Shown;
    pending_ = std::move(options.resultCallback);
    if (!Ready)
        Answer(ShowResult::Failed);
    else if (AutoAnswer)
        Answer(*AutoAnswer);
}

bool ScriptedAdService::Answer(ShowResult result) {
    if (!pending_) return false;
    // Emptied before the call, so that a callback which shows another advertisement keeps its new
    // callback pending.
    auto callback = std::move(pending_);
    pending_ = nullptr;
    if (callback) callback(result);
    return true;
}

}  // namespace eng

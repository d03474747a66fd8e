#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/services/AdService.h"

namespace eng {

// Advertisements for tests and scripts: Ready says whether one is available; a shown one stays
// on until Answer ends it, unless AutoAnswer ends it at once.
class ScriptedAdService : public AdService {
public:
    bool Ready = true;
    std::optional<ShowResult> AutoAnswer;
    bool TestMode = false;
    bool Initialized = false;
    int Shown = 0;

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, ShowOptions options) override;
    bool Showing() const { return static_cast<bool>(pending_); }
    // Ends the advertisement on show; false when none is on.
    bool Answer(ShowResult result);

private:
    std::function<void(ShowResult)> pending_;
};

}  // namespace eng

#pragma once
#include <string>

#include "engine/services/AdService.h"

namespace eng {
class ScriptedAdService;
}

// A tour's advertisements: the script answers them, as in a headless run (`ad finished`, `ads none`),
// while the window shows the test advertisement a player would see until the answer comes.
class TourAdService : public eng::AdService {
public:
    explicit TourAdService(eng::ScriptedAdService& scripted) : scripted_(scripted) {}

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, eng::ShowOptions options) override;

private:
    eng::ScriptedAdService& scripted_;
    std::string gameId_;
    bool testMode_ = false;
};

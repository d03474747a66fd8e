#pragma once
#include <string>

#include "engine/services/AdService.h"

// The built-in advertising service: no network, just a clearly labelled test advertisement laid
// over the current scene, which counts down and can be skipped until done, then only closed.
class TestModeAdService : public eng::AdService {
public:
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, eng::ShowOptions options) override;

private:
    std::string gameId_;
    bool testMode_ = false;
    bool initialized_ = false;
};

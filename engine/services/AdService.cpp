#include "engine/services/AdService.h"

namespace eng {

namespace {

class NoAdService : public AdService {
public:
    void Initialize(const std::string&, bool) override {}
    bool IsReady(const std::string&) const override { return false; }
    void Show(const std::string&, ShowOptions options) override {
        if (options.resultCallback) options.resultCallback(ShowResult::Failed);
    }
};

std::shared_ptr<AdService>& Current() {
    static std::shared_ptr<AdService> service;
    return service;
}

}  // namespace

AdService& Ads::Service() {
    static NoAdService none;
    const auto& service = Current();
    return service ? *service : static_cast<AdService&>(none);
}

void Ads::Use(std::shared_ptr<AdService> service) { Current() = std::move(service); }

}  // namespace eng

#pragma once
#include <functional>
#include <memory>
#include <string>

namespace eng {

// How a shown advertisement ended; the numbers are the service's own.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

struct ShowOptions {
    // Called once, on the frame loop, when the advertisement has ended.
    std::function<void(ShowResult)> resultCallback;
};

// A rewarded-video advertising network as the game uses it.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    // Shows the advertisement; a service that cannot show one reports Failed through the callback.
    virtual void Show(const std::string& placement, ShowOptions options) = 0;
};

// The app's service. Until one is put in place no advertisement is ever ready.
class Ads {
public:
    static AdService& Service();
    // Null puts the empty service back.
    static void Use(std::shared_ptr<AdService> service);
};

}  // namespace eng

#pragma once

#include <vector>

#include "QX/Ads/Ad.h"
#include "QX/Ads/AdCallbackResult.h"
#include "QX/Ads/AdChannel.h"
#include "QX/Ads/IAdsController.h"
#include "Vantor/Async/CancellationToken.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Async/TaskCompletionSource.h"

namespace QX::Ads::Tools {

// Lets a caller wait until some unit of one group holds a loaded ad (status Filled), or until
// its token fires. The controller calls CheckPromises after every load result. Main thread only.
class AdsLoadingObserver {
public:
    struct Subscription {
        Vantor::TaskCompletionSource<AdCallbackResult> Promise;
        Ad Type = Ad::Banner;
        AdChannel Channel = AdChannel::Main;
        bool operator==(const Subscription&) const = default;
    };

    explicit AdsLoadingObserver(IAdsController& adsController) : adsController_(adsController) {}

    // Completed at once when the group already holds a loaded ad; a fired token ends the wait
    // with the group's state at that moment, never with a cancellation.
    Vantor::Task<AdCallbackResult> WhenLoaded(Ad type, AdChannel channel, Vantor::CancellationToken cancel = {});
    void CheckPromises();
    AdCallbackResult GetIntermediateResult(Ad type, AdChannel channel) const;
    std::size_t Pending() const { return subscriptions_.size(); }

private:
    void Subscribe(const Vantor::TaskCompletionSource<AdCallbackResult>& promise, Ad type, AdChannel channel);
    void Unsubscribe(const Vantor::TaskCompletionSource<AdCallbackResult>& promise);
    Vantor::Task<AdCallbackResult> Subscribe(Ad type, AdChannel channel, const Vantor::CancellationToken& cancel,
                                             Vantor::CancellationTokenRegistration& registration);
    bool HasLoaded(Ad type, AdChannel channel) const;

    IAdsController& adsController_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace QX::Ads::Tools

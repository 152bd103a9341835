/*
 * In the first session, turns this object's banner vote off and starts a timed task that turns it
 * on again; in other sessions no vote is requested.
 */
#include "QX/Ads/FirstSessionLockBannerCondition.h"

#include "QX/Ads/Tools/AdsDebug.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Frame/Time.h"

namespace QX::Ads {
namespace {

// Game time: the wait advances with the time scale, polled once per frame.
Vantor::Task<void> Unlock(std::shared_ptr<Utilities::ObservableBool> vote, double seconds) {
    // The vote is a by-value parameter, so the coroutine frame keeps it alive and never touches
    // the condition object while waiting.
    double due = Vantor::Time::timeAsDouble() + seconds;
    co_await Vantor::Tasks::WaitUntil([due] { return Vantor::Time::timeAsDouble() >= due; });
    vote->SetValue(true);
}

}  // namespace

void FirstSessionLockBannerCondition::Enable() {
    if (!AdsSessionValuesExtensions::IsFirstSession(sessionValues_)) return;
    auto vote = controller_.IsBannerEnabled().GetDependency(this, false);
    vote->SetValue(false);
    // Without a configuration the wait is 0 seconds, so the due time has already been reached at
    // the first poll.
    double seconds = config_ ? AdsControllerConfig::TotalSeconds(config_->BannerFirstSessionLockDuration()) : 0.0;
    auto wait = Unlock(vote, seconds);
    (void)wait;
}

}  // namespace QX::Ads

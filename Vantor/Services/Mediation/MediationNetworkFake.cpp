/*
 * Plays an ad network for tests in two styles: Load and Show answer through callbacks, while the
 * MAX-style calls answer by raising the events of a format. Both draw on the same per-unit queues
 * through NextLoad, NextShow and TakePaid, which fall back to the standing script when a queue is
 * empty. Answers are chosen at the call and carried by Deliver, so later scripting does not alter
 * them. Shared state is guarded by lock_, which is released before callbacks or events run.
 * Full-screen MAX ads become ready when their loaded event is delivered and are used up when their
 * show is delivered.
 */
#include "Vantor/Services/Mediation/MediationNetworkFake.h"

#include <cmath>
#include <utility>

#include "Vantor/Device/Device.h"


namespace Vantor {

// Stopped here rather than left to the base: queued answers use events_ and readyAds_, which are
// destroyed before the base destructor runs.
MediationNetworkFake::~MediationNetworkFake() { StopSdk(); }

// Each load of the unit takes one answer from the front, whichever style of call made it. Once the
// queue is empty the standing script answers again.
void MediationNetworkFake::QueueLoad(const std::string& unitId, LoadAnswer answer) {
    std::lock_guard guard(lock_);
    loads_[unitId].push_back(std::move(answer));
}

void MediationNetworkFake::QueueShow(const std::string& unitId, ShowAnswer answer) {
    std::lock_guard guard(lock_);
    shows_[unitId].push_back(answer);
}

// Waits for the next show that does not fail: with 0.05 queued, a failed display leaves it in
// place and the following show pays 0.05.
void MediationNetworkFake::QueueRevenue(const std::string& unitId, Revenue revenue) {
    std::lock_guard guard(lock_);
    revenues_[unitId].push_back(std::move(revenue));
}

// Clicks are counted, not queued per show: two calls make the next successful show report two
// clicks, and the one after it none.
void MediationNetworkFake::QueueClick(const std::string& unitId) {
    std::lock_guard guard(lock_);
    ++clicks_[unitId];
}

// The price floor is only recorded for Loads(); it does not influence which answer is given.
void MediationNetworkFake::Load(const std::string& unitId, std::optional<double> priceFloor,
                                std::function<void(const LoadAnswer&)> done) {
    {
        std::lock_guard guard(lock_);
        loadRequests_.push_back({unitId, priceFloor});
    }
    // Called after the block above has released lock_, because NextLoad takes it itself.
    LoadAnswer answer = NextLoad(unitId);
    // The queued answer is already consumed here, even when there is nobody to tell.
    if (answer.kind == LoadKind::Never || !done) return;
    Deliver([done = std::move(done), answer] { done(answer); });
}

// Unlike ShowFormat, this path does not ask whether an ad was loaded; the show answer alone
// decides the outcome.
void MediationNetworkFake::Show(const std::string& unitId, const std::optional<std::string>& placement,
                                ShowHandlers handlers) {
    std::optional<double> scriptedRevenue;
    ShowAnswer answer = NextShow(unitId, scriptedRevenue);
    {
        std::lock_guard guard(lock_);
        // An absent placement is stored as the text "null", so it reads the same as a placement of
        // that name.
        showRequests_[unitId].push_back(placement.value_or("null"));
    }
    const Paid paid = TakePaid(unitId, answer, scriptedRevenue);
    Deliver([handlers = std::move(handlers), answer, paid] {
        for (int32_t i = 0; i < paid.clicks; ++i)
            if (handlers.clicked) handlers.clicked();
        if (paid.revenue && handlers.paid) handlers.paid(*paid.revenue);
        // Runs for a failed display too; the answer's kind tells the caller which it was.
        if (handlers.done) handlers.done(answer);
    });
}

// Takes what one show earns out of the queues, so a second call for the same unit does not see it
// again. Takes lock_ itself, so callers must not hold it.
MediationNetworkFake::Paid MediationNetworkFake::TakePaid(const std::string& unitId, const ShowAnswer& answer,
                                                          std::optional<double> scriptedRevenue) {
    Paid paid;
    // Returns before touching the queues, so revenue and clicks stay for the next show that
    // succeeds.
    if (answer.kind == ShowKind::DisplayFailed) return paid;
    std::lock_guard guard(lock_);
    auto& queued = revenues_[unitId];
    // Queued revenue wins over the script and is used once: with 0.05 queued and 0.01 scripted,
    // the first show pays 0.05 and the next 0.01. With neither, nothing is paid, which differs
    // from paying 0.
    if (!queued.empty()) {
        paid.revenue = queued.front();
        queued.pop_front();
    } else if (scriptedRevenue) {
        paid.revenue = Revenue{*scriptedRevenue};
    }
    // Reads the count and zeroes it in one step; a unit without clicks yields 0.
    paid.clicks = std::exchange(clicks_[unitId], 0);
    return paid;
}

std::vector<MediationNetworkFake::LoadRequest> MediationNetworkFake::Loads() const {
    std::lock_guard guard(lock_);
    return loadRequests_;
}

std::vector<MediationNetworkFake::LoadRequest> MediationNetworkFake::Loads(const std::string& unitId) const {
    std::lock_guard guard(lock_);
    std::vector<LoadRequest> found;
    for (const auto& request : loadRequests_)
        if (request.unitId == unitId) found.push_back(request);
    return found;
}

// Counts show requests of either style, including those that later failed to display.
int32_t MediationNetworkFake::ShowCount(const std::string& unitId) const {
    std::lock_guard guard(lock_);
    auto it = showRequests_.find(unitId);
    return it == showRequests_.end() ? 0 : static_cast<int32_t>(it->second.size());
}

std::vector<std::string> MediationNetworkFake::ShowPlacements(const std::string& unitId) const {
    std::lock_guard guard(lock_);
    auto it = showRequests_.find(unitId);
    return it == showRequests_.end() ? std::vector<std::string>{} : it->second;
}

// A unit without a set layout gets a default-constructed Rect.
Rect MediationNetworkFake::GetBannerLayout(const std::string& unitId) {
    Record("GetBannerLayout", unitId);
    std::lock_guard guard(lock_);
    auto it = bannerLayouts_.find(unitId);
    return it == bannerLayouts_.end() ? Rect() : it->second;
}

// Only recorded: no load answer is taken and no event is raised. The banner's one answered load is
// the one CreateBanner makes.
void MediationNetworkFake::LoadBanner(const std::string& unitId) { Record("LoadBanner", unitId); }

void MediationNetworkFake::StartBannerAutoRefresh(const std::string& unitId) { Record("StartBannerAutoRefresh", unitId); }

void MediationNetworkFake::StopBannerAutoRefresh(const std::string& unitId) { Record("StopBannerAutoRefresh", unitId); }

void MediationNetworkFake::SetVerboseLogging(bool enabled) { Record("SetVerboseLogging", enabled ? "true" : "false"); }

void MediationNetworkFake::ShowMediationDebugger() { Record("ShowMediationDebugger", ""); }

std::string MediationNetworkFake::ConsentDialogState() {
    Record("ConsentDialogState", "");
    std::lock_guard guard(lock_);
    return consentDialogState_;
}

// Reports the flag set by SetInitialized; InitializeSdk does not change it.
bool MediationNetworkFake::IsInitialized() {
    Record("IsInitialized", "");
    std::lock_guard guard(lock_);
    return initialized_;
}

void MediationNetworkFake::SetBannerLayout(const std::string& unitId, Rect layout) {
    std::lock_guard guard(lock_);
    bannerLayouts_[unitId] = layout;
}

void MediationNetworkFake::SetConsentDialogState(std::string state) {
    std::lock_guard guard(lock_);
    consentDialogState_ = std::move(state);
}

void MediationNetworkFake::SetInitialized(bool initialized) {
    std::lock_guard guard(lock_);
    initialized_ = initialized;
}

// Queued answers are used up one per load, while the script is a standing answer that stays.
// Callers must not hold lock_, since it is taken here.
MediationNetworkFake::LoadAnswer MediationNetworkFake::NextLoad(const std::string& unitId) {
    {
        std::lock_guard guard(lock_);
        auto& queue = loads_[unitId];
        if (!queue.empty()) {
            LoadAnswer answer = queue.front();
            queue.pop_front();
            return answer;
        }
    }
    auto script = scripts_.Find(unitId);
    if (!script) return LoadAnswer::Never();
    switch (script->kind) {
        case AdScript::Kind::NoFill: return LoadAnswer::NoFill();
        case AdScript::Kind::Offline: return LoadAnswer::NoConnection();
        case AdScript::Kind::Never: return LoadAnswer::Never();
        // Fill, Dismiss and ShowFail all load an ad; the last two differ only once it is shown.
        default: return LoadAnswer::Filled(script->revenue);
    }
}

// Sets scriptedRevenue only when the script decides a show that displays. A queued answer leaves
// it empty, so such a show pays only queued revenue, even if the unit has a script.
MediationNetworkFake::ShowAnswer MediationNetworkFake::NextShow(const std::string& unitId,
                                                                std::optional<double>& scriptedRevenue) {
    {
        std::lock_guard guard(lock_);
        auto& queue = shows_[unitId];
        if (!queue.empty()) {
            ShowAnswer answer = queue.front();
            queue.pop_front();
            return answer;
        }
    }
    auto script = scripts_.Find(unitId);
    // Without a script the show closes normally with error code 0 and no scripted revenue.
    if (!script) return {};
    if (script->kind == AdScript::Kind::ShowFail) return {ShowKind::DisplayFailed, -1};
    scriptedRevenue = script->revenue;
    // The load-only kinds NoFill, Offline and Never also end as Closed here.
    return {script->kind == AdScript::Kind::Dismiss ? ShowKind::Dismissed : ShowKind::Closed, 0};
}

namespace {
std::string Text(const std::optional<std::string>& value) { return value ? *value : "null"; }
}  // namespace

// The enum value is the index, so events_ needs one slot per MaxFormat: a fifth format needs a
// larger array. The reference stays valid as long as the fake, which the delivered lambdas rely
// on.
MediationNetworkFake::MaxEvents& MediationNetworkFake::Events(MaxFormat format) {
    return events_[static_cast<int>(format)];
}

void MediationNetworkFake::SetSdkInitializeSuccess(bool success) {
    std::lock_guard guard(lock_);
    sdkInitializeSuccess_ = success;
}

void MediationNetworkFake::SetTablet(std::optional<bool> tablet) {
    std::lock_guard guard(lock_);
    tablet_ = tablet;
}

void MediationNetworkFake::SetSdkKey(const std::string& key) { Record("SetSdkKey", key); }

// Records the ids joined by commas, so "a" and "b" become "a,b" and an empty list an empty
// argument. The success flag is read now; changing it before the event arrives has no effect on
// this call.
void MediationNetworkFake::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    std::string ids;
    for (const auto& id : adUnitIds) ids += (ids.empty() ? "" : ",") + id;
    Record("InitializeSdk", ids);
    bool success = true;
    {
        std::lock_guard guard(lock_);
        success = sdkInitializeSuccess_;
    }
    Deliver([this, success] { OnSdkInitializedEvent.Raise(MaxSdkConfiguration{success}); });
}

void MediationNetworkFake::SetExtraParameter(const std::string& key, const std::optional<std::string>& value) {
    Record("SetExtraParameter", key + "=" + Text(value));
}

void MediationNetworkFake::SetMuted(bool muted) { Record("SetMuted", muted ? "true" : "false"); }
void MediationNetworkFake::SetUserId(const std::string& userId) { Record("SetUserId", userId); }
void MediationNetworkFake::SetHasUserConsent(bool consent) { Record("SetHasUserConsent", consent ? "true" : "false"); }
void MediationNetworkFake::SetDoNotSell(bool doNotSell) { Record("SetDoNotSell", doNotSell ? "true" : "false"); }

// A value given to SetTablet wins; otherwise the screen diagonal in inches decides. For example,
// 1536 by 2048 pixels at 264 dpi is 2560 / 264, about 9.7 inches, so a tablet; 1080 by 1920 at 401
// dpi is about 5.5, so not.
bool MediationNetworkFake::IsTablet() {
    Record("IsTablet", "");
    {
        std::lock_guard guard(lock_);
        if (tablet_) return *tablet_;
    }
    // As the SDK judges the device: a screen 7 inches across or more is a tablet's.
    const DeviceProfile& device = Device::Profile();
    // Written as a negated comparison so that a NaN density is refused along with zero and
    // negative ones, before the division.
    if (!(device.dpi > 0.0f)) return false;
    const double inches = std::hypot(static_cast<double>(device.screenWidth), static_cast<double>(device.screenHeight)) / device.dpi;
    return inches >= 7.0;
}

// Shared body of the full-screen load calls; the call name is passed in so that the record shows
// the method the game used.
void MediationNetworkFake::LoadFormat(MaxFormat format, const char* call, const std::string& unitId) {
    Record(call, unitId);
    AnswerLoad(format, unitId, NextLoad(unitId));
}

// Turns one answer into a loaded or load-failed event of the format. Never raises nothing, so the
// unit simply stays waiting.
void MediationNetworkFake::AnswerLoad(MaxFormat format, const std::string& unitId, const LoadAnswer& answer) {
    if (answer.kind == LoadKind::Never) return;
    MaxEvents& events = Events(format);
    if (answer.kind != LoadKind::Fill) {
        // The message follows the kind, but the code is the answer's own: 204 or -1009 unless the
        // script queued another.
        MaxErrorInfo error{answer.errorCode, answer.kind == LoadKind::NoFill ? "No Fill" : "No Network", std::nullopt};
        Deliver([&events, unitId, error] { events.OnAdLoadFailedEvent.Raise(unitId, error); });
        return;
    }
    MaxAdInfo info;
    info.AdUnitIdentifier = unitId;
    info.NetworkName = answer.network;
    info.Revenue = answer.revenue;
    // The banner refreshes by itself: it is never a ready ad to show or take back.
    if (format != MaxFormat::Banner) info.WaterfallInfo = MaxWaterfall{"default", std::nullopt, {{answer.network, 100}}, 100};
    // The ad is marked ready on delivery, not at the load call, so readiness is false until then.
    // It is set before the event so that a handler may check or show the ad at once, and the lock
    // ends first because such a handler comes back into this class.
    Deliver([this, &events, format, unitId, info] {
        if (format != MaxFormat::Banner) {
            std::lock_guard guard(lock_);
            readyAds_[unitId] = info;
            readyFormats_[unitId] = format;
        }
        events.OnAdLoadedEvent.Raise(unitId, info);
    });
}

// Readiness is kept per unit id, so the format is not consulted. An ad still counts as ready after
// its show call, until that show is delivered.
bool MediationNetworkFake::IsReady(MaxFormat, const char* call, const std::string& unitId) {
    Record(call, unitId);
    std::lock_guard guard(lock_);
    return readyAds_.count(unitId) != 0;
}

// Collects the answer, payment and ad details at the call, then decides on delivery whether the ad
// can display. Each delivered show ends in exactly one of a display failure or a hidden event.
void MediationNetworkFake::ShowFormat(MaxFormat format, const char* call, const std::string& unitId,
                                      const std::optional<std::string>& placement) {
    Record(call, unitId + " " + Text(placement));
    MaxAdInfo info;
    {
        std::lock_guard guard(lock_);
        showRequests_[unitId].push_back(placement.value_or("null"));
        auto it = readyAds_.find(unitId);
        // Copied because the entry is erased on delivery. Without a ready ad, the failure event
        // still carries the unit id.
        if (it != readyAds_.end()) info = it->second;
        else info.AdUnitIdentifier = unitId;
    }
    // Used only as a sign that the script pays; the amount comes from the loaded ad. An ad filled
    // at 0.02 pays 0.02 even if the script has since changed to 0.05.
    std::optional<double> scriptedRevenue;
    ShowAnswer answer = NextShow(unitId, scriptedRevenue);
    // A scripted fill pays what the ad was filled at.
    const Paid paid = TakePaid(unitId, answer, scriptedRevenue ? std::optional<double>(info.Revenue) : std::nullopt);
    // Only the amount of a queued revenue is passed on; the event names the network the ad was
    // loaded from.
    std::optional<double> revenue;
    if (paid.revenue) revenue = paid.revenue->value;
    const int32_t clicks = paid.clicks;
    MaxEvents& events = Events(format);
    const bool rewarded = format == MaxFormat::Rewarded;
    Deliver([this, &events, unitId, info, answer, revenue, clicks, rewarded] {
        // The ad is used up when it displays: a second show of the same ad fails to display.
        bool ready = false;
        {
            std::lock_guard guard(lock_);
            // The result of the erase is the readiness test, so checking and using up are one step
            // under the lock. Two shows requested before either is delivered both get this far,
            // and the second finds nothing and reports -24.
            ready = readyAds_.erase(unitId) != 0;
        }
        if (!ready) {
            events.OnAdDisplayFailedEvent.Raise(unitId, MaxErrorInfo{-24, "Ad not ready", std::nullopt}, info);
            return;
        }
        // The ad is already erased, so a failed display uses it up as well and the unit must load
        // again.
        if (answer.kind == ShowKind::DisplayFailed) {
            events.OnAdDisplayFailedEvent.Raise(unitId, MaxErrorInfo{answer.errorCode, "Display failed", std::nullopt}, info);
            return;
        }
        // Listeners can count on this order: displayed, clicks, revenue, reward, hidden.
        events.OnAdDisplayedEvent.Raise(unitId, info);
        for (int32_t i = 0; i < clicks; ++i) events.OnAdClickedEvent.Raise(unitId, info);
        if (revenue) {
            // A copy carries the paid amount, so the other events keep the revenue given at load.
            // An ad loaded at 0.01 with 0.05 queued reports 0.05 here and 0.01 when hidden.
            MaxAdInfo paid = info;
            paid.Revenue = *revenue;
            events.OnAdRevenuePaidEvent.Raise(unitId, paid);
        }
        // A dismissed rewarded ad is hidden without a reward; only Closed earns one.
        if (rewarded && answer.kind == ShowKind::Closed) events.OnAdReceivedRewardEvent.Raise(unitId, MaxReward{}, info);
        events.OnAdHiddenEvent.Raise(unitId, info);
    });
}

void MediationNetworkFake::SetUnitExtra(const char* call, const std::string& unitId, const std::string& key,
                                        const std::optional<std::string>& value) {
    Record(call, unitId + " " + key + "=" + Text(value));
    std::lock_guard guard(lock_);
    // A null value is stored as an entry rather than erasing the key, so ExtraParameter can tell
    // it from a key never set.
    extras_[unitId][key] = value;
}

void MediationNetworkFake::SetUnitLocalExtra(const char* call, const std::string& unitId, const std::string& key,
                                             const std::string& value) {
    Record(call, unitId + " " + key + "=" + value);
    std::lock_guard guard(lock_);
    localExtras_[unitId][key] = value;
}

// The calls of one full-screen format, named as the SDK names them.
#define MAX_FULLSCREEN_CALLS(FORMAT, LOAD, READY, SHOW, EXTRA)                                                  \
    void MediationNetworkFake::LOAD(const std::string& unitId) { LoadFormat(MaxFormat::FORMAT, #LOAD, unitId); } \
    bool MediationNetworkFake::READY(const std::string& unitId) {                                               \
        return IsReady(MaxFormat::FORMAT, #READY, unitId);                                                      \
    }                                                                                                           \
    void MediationNetworkFake::SHOW(const std::string& unitId, const std::optional<std::string>& placement) {   \
        ShowFormat(MaxFormat::FORMAT, #SHOW, unitId, placement);                                                \
    }                                                                                                           \
    void MediationNetworkFake::EXTRA(const std::string& unitId, const std::string& key,                         \
                                     const std::optional<std::string>& value) {                                 \
        SetUnitExtra(#EXTRA, unitId, key, value);                                                               \
    }
// Each line defines the load, ready, show and extra-parameter methods of a format. The recorded
// call name is the method's own name turned into text, so renaming a method also changes what
// SdkCalls() reports.
MAX_FULLSCREEN_CALLS(Interstitial, LoadInterstitial, IsInterstitialReady, ShowInterstitial, SetInterstitialExtraParameter)
MAX_FULLSCREEN_CALLS(Rewarded, LoadRewardedAd, IsRewardedAdReady, ShowRewardedAd, SetRewardedAdExtraParameter)
MAX_FULLSCREEN_CALLS(AppOpen, LoadAppOpenAd, IsAppOpenAdReady, ShowAppOpenAd, SetAppOpenAdExtraParameter)
#undef MAX_FULLSCREEN_CALLS

void MediationNetworkFake::SetInterstitialLocalExtraParameter(const std::string& unitId, const std::string& key,
                                                              const std::string& value) {
    SetUnitLocalExtra("SetInterstitialLocalExtraParameter", unitId, key, value);
}
void MediationNetworkFake::SetRewardedAdLocalExtraParameter(const std::string& unitId, const std::string& key,
                                                            const std::string& value) {
    SetUnitLocalExtra("SetRewardedAdLocalExtraParameter", unitId, key, value);
}
// Takes a load answer at once, from the same queue as the other loads, and reports it through the
// Banner events. The banner does not enter readyAds_.
void MediationNetworkFake::CreateBanner(const std::string& unitId, const std::string& position) {
    Record("CreateBanner", unitId + " " + position);
    AnswerLoad(MaxFormat::Banner, unitId, NextLoad(unitId));
}
void MediationNetworkFake::SetBannerBackgroundColor(const std::string& unitId, float r, float g, float b, float a) {
    // std::to_string writes six decimals, so a component of 0.5 is recorded as "0.500000";
    // comparisons with the record must use that form.
    Record("SetBannerBackgroundColor", unitId + " " + std::to_string(r) + "," + std::to_string(g) + "," +
                                           std::to_string(b) + "," + std::to_string(a));
}
void MediationNetworkFake::SetBannerPlacement(const std::string& unitId, const std::optional<std::string>& placement) {
    Record("SetBannerPlacement", unitId + " " + Text(placement));
}
// Showing and hiding a banner are only recorded; they raise no events and pay nothing.
void MediationNetworkFake::ShowBanner(const std::string& unitId) { Record("ShowBanner", unitId); }
void MediationNetworkFake::HideBanner(const std::string& unitId) { Record("HideBanner", unitId); }
void MediationNetworkFake::SetBannerExtraParameter(const std::string& unitId, const std::string& key,
                                                   const std::optional<std::string>& value) {
    SetUnitExtra("SetBannerExtraParameter", unitId, key, value);
}
void MediationNetworkFake::SetBannerLocalExtraParameter(const std::string& unitId, const std::string& key,
                                                        const std::string& value) {
    SetUnitLocalExtra("SetBannerLocalExtraParameter", unitId, key, value);
}

std::optional<std::optional<std::string>> MediationNetworkFake::ExtraParameter(const std::string& unitId,
                                                                               const std::string& key) const {
    std::lock_guard guard(lock_);
    auto unit = extras_.find(unitId);
    if (unit == extras_.end()) return std::nullopt;
    auto it = unit->second.find(key);
    if (it == unit->second.end()) return std::nullopt;
    // Wraps the stored value in the outer optional, so a stored null comes back as a present outer
    // value with an empty inner one.
    return it->second;
}

std::optional<std::string> MediationNetworkFake::LocalExtraParameter(const std::string& unitId, const std::string& key) const {
    std::lock_guard guard(lock_);
    auto unit = localExtras_.find(unitId);
    if (unit == localExtras_.end()) return std::nullopt;
    auto it = unit->second.find(key);
    if (it == unit->second.end()) return std::nullopt;
    return it->second;
}

// The ads stop being ready immediately, while the failure events follow later. A show requested
// earlier but not yet delivered therefore finds no ad and fails with -24.
void MediationNetworkFake::WithdrawAds() {
    std::map<std::string, MaxFormat> withdrawn;
    {
        std::lock_guard guard(lock_);
        // The format is noted with each unit because it selects whose load-failed event is raised.
        for (const auto& [unitId, info] : readyAds_) withdrawn[unitId] = readyFormats_[unitId];
        readyAds_.clear();
    }
    for (const auto& [unitId, format] : withdrawn) {
        MaxEvents& events = Events(format);
        // The lambda needs its own copy of the id, since the local map is gone by the time it
        // runs.
        const std::string id = unitId;
        Deliver([&events, id] { events.OnAdLoadFailedEvent.Raise(id, MaxErrorInfo{204, "No Fill", std::nullopt}); });
    }
}

// Pending answers are dropped before the state is cleared, as a late load would otherwise mark an
// ad ready again. The plain values return to the defaults of their declarations, so a new scripted
// field needs a line here too. Event subscriptions in events_ are left as they are.
void MediationNetworkFake::Reset() {
    ResetSdk();
    scripts_.Clear();
    std::lock_guard guard(lock_);
    loads_.clear();
    shows_.clear();
    revenues_.clear();
    clicks_.clear();
    loadRequests_.clear();
    showRequests_.clear();
    bannerLayouts_.clear();
    readyAds_.clear();
    readyFormats_.clear();
    extras_.clear();
    localExtras_.clear();
    consentDialogState_ = "Unknown";
    initialized_ = true;
    sdkInitializeSuccess_ = true;
    tablet_.reset();
}

// Created on the first call; later calls return a reference to the same shared pointer, so
// listeners and scripts meet on one instance.
const std::shared_ptr<MediationNetworkFake>& MediationNetworkFake::Max() {
    // Never destroyed: units and providers still leave its events while the process exits.
    static const auto* max = new std::shared_ptr<MediationNetworkFake>(std::make_shared<MediationNetworkFake>());
    return *max;
}

}  // namespace Vantor

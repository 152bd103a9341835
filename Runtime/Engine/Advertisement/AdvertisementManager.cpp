/*
 * Connects game code with the ad descriptors in two directions. The static calls take the facade
 * from the launcher, find the first descriptor serving the requested types and forward to it,
 * giving false, an empty value or no action when either is missing. The coroutines started by
 * LaunchManager poll the same descriptors and turn changes of availability into ready and waste
 * events, and drain revenue and error records into impression events. A watch pauses audio until
 * its completion, which reports once and on the main thread. With the empty Process lists returned
 * here no descriptor matches and no record is drained.
 */
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "Runtime/Engine/Audio/AudioGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Values/ColorUtils.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

namespace {

using TypesInfo = AdvertisementConst::TypesInfo;
using RevenueInfo = AdvertisementConst::RevenueInfo;
using ErrorInfo = AdvertisementConst::ErrorInfo;

// The first match wins, so the order of the sequence is a priority. With one descriptor serving
// "a" and a second serving "a" and "b", a request for "a" gets the first and one for "b" the
// second. A request without a list takes the first descriptor that has a `types` function; an
// empty list matches none. The descriptor is copied out because callers pass a temporary vector,
// into which a pointer would dangle.
template <typename Descriptor>
bool Lookup(const std::vector<Descriptor>& sequence, const AdvertisementConst::TypesInfo& types, Descriptor& found) {
    for (const auto& descriptor : sequence) {
        if (descriptor.Types(types)) {
            found = descriptor;
            return true;
        }
    }
    // Clears whatever the caller passed in, so no functions of an earlier descriptor remain after
    // a miss.
    found = Descriptor{};
    return false;
}

}  // namespace

const std::string& AdvertisementManager::Sender() {
    static const std::string sender = Dev::LogSender("Advertisement", ColorUtils::Yellow);
    return sender;
}

// Each accessor owns a function-local static event, created at first use. Listeners can therefore
// subscribe before a facade exists, and all facades share the events, which is why the sender
// travels as the first argument.
#define QUORVIK_AD_EVENT(Owner, Name, ...)                                          \
    Vantor::Event<__VA_ARGS__>& AdvertisementManager::Owner::Name() {              \
        static Vantor::Event<__VA_ARGS__> event;                                   \
        return event;                                                              \
    }
QUORVIK_AD_EVENT(IBanner, OnReady, AdvertisementManager*, const TypesInfo&)
QUORVIK_AD_EVENT(IBanner, OnWaste, AdvertisementManager*, const TypesInfo&)
QUORVIK_AD_EVENT(IBanner, OnAdvertisement, AdvertisementManager*, const TypesInfo&, bool)
QUORVIK_AD_EVENT(IInter, OnReady, AdvertisementManager*, const TypesInfo&)
QUORVIK_AD_EVENT(IInter, OnWaste, AdvertisementManager*, const TypesInfo&)
QUORVIK_AD_EVENT(IInter, OnAdvertisement, AdvertisementManager*, const TypesInfo&, const std::string&)
QUORVIK_AD_EVENT(IReward, OnReady, AdvertisementManager*, const TypesInfo&)
QUORVIK_AD_EVENT(IReward, OnWaste, AdvertisementManager*, const TypesInfo&)
QUORVIK_AD_EVENT(IReward, OnAdvertisement, AdvertisementManager*, const TypesInfo&, const std::string&, bool)
QUORVIK_AD_EVENT(IImpression, OnRevenue, AdvertisementManager*, const RevenueInfo&)
QUORVIK_AD_EVENT(IImpression, OnError, AdvertisementManager*, const ErrorInfo&)
#undef QUORVIK_AD_EVENT

// ---- fire operations ----

void AdvertisementManager::IImpression_FireOnRevenue(AdvertisementManager* manager, const RevenueInfo& revenue) {
    IImpression::OnRevenue().Raise(manager, revenue);
}
void AdvertisementManager::IImpression_FireOnError(AdvertisementManager* manager, const ErrorInfo& info) {
    // Logged before the event is raised, so the message is out even if a listener throws. The log
    // itself may be absent.
    if (auto* log = Dev::Log()) log->Message(Sender(), "IImpression error:<" + info.adDebug + ">");
    IImpression::OnError().Raise(manager, info);
}
void AdvertisementManager::IBanner_FireOnReady(AdvertisementManager* manager, const TypesInfo& types) {
    IBanner::OnReady().Raise(manager, types);
}
void AdvertisementManager::IBanner_FireOnAdvertisement(AdvertisementManager* manager, const TypesInfo& types, bool status) {
    IBanner::OnAdvertisement().Raise(manager, types, status);
}
void AdvertisementManager::IBanner_FireOnWaste(AdvertisementManager* manager, const TypesInfo& types) {
    IBanner::OnWaste().Raise(manager, types);
}
void AdvertisementManager::IInter_FireOnReady(AdvertisementManager* manager, const TypesInfo& types) {
    IInter::OnReady().Raise(manager, types);
}
void AdvertisementManager::IInter_FireOnAdvertisement(AdvertisementManager* manager, const TypesInfo& types,
                                                      const std::string& placement) {
    IInter::OnAdvertisement().Raise(manager, types, placement);
}
void AdvertisementManager::IInter_FireOnWaste(AdvertisementManager* manager, const TypesInfo& types) {
    IInter::OnWaste().Raise(manager, types);
}
void AdvertisementManager::IReward_FireOnReady(AdvertisementManager* manager, const TypesInfo& types) {
    IReward::OnReady().Raise(manager, types);
}
void AdvertisementManager::IReward_FireOnAdvertisement(AdvertisementManager* manager, const TypesInfo& types,
                                                       const std::string& placement, bool status) {
    IReward::OnAdvertisement().Raise(manager, types, placement, status);
}
void AdvertisementManager::IReward_FireOnWaste(AdvertisementManager* manager, const TypesInfo& types) {
    IReward::OnWaste().Raise(manager, types);
}

// ---- descriptors ----

bool AdvertisementManager::ProcessBanner(const TypesInfo& types, BannerInfo& banner) { return Lookup(ProcessBanner(), types, banner); }
std::vector<AdvertisementManager::BannerInfo> AdvertisementManager::ProcessBanner() { return {}; }
bool AdvertisementManager::ProcessInter(const TypesInfo& types, InterInfo& inter) { return Lookup(ProcessInter(), types, inter); }
std::vector<AdvertisementManager::InterInfo> AdvertisementManager::ProcessInter() { return {}; }
bool AdvertisementManager::ProcessReward(const TypesInfo& types, RewardInfo& reward) { return Lookup(ProcessReward(), types, reward); }
std::vector<AdvertisementManager::RewardInfo> AdvertisementManager::ProcessReward() { return {}; }
std::vector<AdvertisementManager::RevenueInfo> AdvertisementManager::ProcessRevenue() { return {}; }
std::vector<AdvertisementManager::ErrorInfo> AdvertisementManager::ProcessErrors() { return {}; }

// ---- static operations ----

AdvertisementManager* AdvertisementManager::Facade() { return GameLauncher::Manager<AdvertisementManager>(); }

// Turns the permission on, then reads it back: the answer is the descriptor's, and stays false if
// it has no getter or does not accept the change. Call it before ExistsReward and WatchReward,
// which read the permission but do not set it.
bool AdvertisementManager::AllowReward(const TypesInfo& types) {
    RewardInfo reward;
    auto* facade = Facade();
    if (!facade || !facade->ProcessReward(types, reward)) return false;
    reward.Allow(types, true);
    return reward.Allow(types);
}

bool AdvertisementManager::ExistsReward(const TypesInfo& types) {
    RewardInfo reward;
    auto* facade = Facade();
    if (!facade || !facade->ProcessReward(types, reward)) return false;
    // Permission is tested first; without it the descriptor is not asked whether an ad exists, and
    // the answer is false even if one is loaded.
    return reward.Allow(types) && reward.Exist(types);
}

AdvertisementManager::UnitInfo AdvertisementManager::InfoReward(const TypesInfo& types) {
    RewardInfo reward;
    auto* facade = Facade();
    if (!facade || !facade->ProcessReward(types, reward)) return {};
    // Asking for information also grants the permission, so this query changes state: TypeRoutine
    // may start reporting the type afterwards.
    reward.Allow(types, true);
    return reward.Info(types);
}

// Follows the same write-then-read pattern as AllowReward, on the interstitial descriptors.
bool AdvertisementManager::AllowInter(const TypesInfo& types) {
    InterInfo inter;
    auto* facade = Facade();
    if (!facade || !facade->ProcessInter(types, inter)) return false;
    inter.Allow(types, true);
    return inter.Allow(types);
}

bool AdvertisementManager::ExistsInter(const TypesInfo& types) {
    InterInfo inter;
    auto* facade = Facade();
    if (!facade || !facade->ProcessInter(types, inter)) return false;
    return inter.Allow(types) && inter.Exist(types);
}

AdvertisementManager::UnitInfo AdvertisementManager::InfoInter(const TypesInfo& types) {
    InterInfo inter;
    auto* facade = Facade();
    if (!facade || !facade->ProcessInter(types, inter)) return {};
    // Grants the permission as a side effect, as InfoReward does.
    inter.Allow(types, true);
    return inter.Info(types);
}

// Builds the one-shot callback that ends a watch. It may be called from any thread and after the
// facade is gone: `finish` always runs on the main thread and gets a null manager in that case. A
// second call is logged and dropped.
template <typename... Flags, typename Finish>
std::function<void(Flags...)> AdvertisementManager::Completion(Finish finish) {
    // Shared, because std::function copies its target: copies held by a bridge must all see the
    // same flag. A plain captured bool would let each copy complete once.
    auto done = std::make_shared<bool>(false);
    Vantor::Ref<AdvertisementManager> self(this);
    std::function<void(Flags...)> complete;
    complete = [done, self, finish](Flags... flags) {
        if (!Vantor::MainThread::IsMain()) {
            // A bridge answering from its own thread: the rest runs on the main thread.
            Vantor::MainThread::Post([done, self, finish, flags...] {
                // The flag is tested inside the posted task, not before posting, so it is touched
                // on the main thread alone and needs no lock. Two answers from a worker thread
                // post two tasks, and the second one lands here.
                if (*done) {
                    if (auto* log = Dev::Log()) log->Error(Sender(), "Check logic for watch: completed twice");
                    return;
                }
                *done = true;
                // Audio resumes before `finish` runs. The game's callback may start the next
                // watch, which pauses again; resuming afterwards would undo that pause.
                AudioGlobal::SetPause(false);
                finish(self.get(), flags...);
            });
            return;
        }
        if (*done) {
            if (auto* log = Dev::Log()) log->Error(Sender(), "Check logic for watch: completed twice");
            return;
        }
        *done = true;
        // The same order as in the posted branch: mark as done, resume audio, then report. Marking
        // first also stops a second completion made from within `finish`.
        AudioGlobal::SetPause(false);
        finish(self.get(), flags...);
    };
    return complete;
}

// Reports through `result` on every path. A refusal, for want of a facade, a descriptor or the
// permission, answers (false, false) at once and leaves audio alone; otherwise the answer comes
// when the descriptor completes, which may still be within this call.
void AdvertisementManager::WatchReward(const TypesInfo& types, const std::string& placement, RewardResult result) {
    RewardInfo reward;
    auto* facade = Facade();
    if (!facade || !facade->ProcessReward(types, reward) || !reward.Allow(types)) {
        if (result) result(false, false);
        return;
    }
    // Must come before Watch: a descriptor without a `watch` function completes immediately, and a
    // pause set after that would not be lifted.
    AudioGlobal::SetPause(true);
    auto complete = facade->Completion<bool, bool>(
        [types, placement, result](AdvertisementManager* manager, bool shown, bool status) {
            // Listeners hear first, then the caller's own callback. The event carries `status`;
            // `shown` goes to the callback alone. With the facade gone the event is skipped, but
            // the callback still runs.
            if (manager) manager->IReward_FireOnAdvertisement(manager, types, placement, status);
            if (result) result(shown, status);
        });
    reward.Watch(types, placement, complete);
}

// Works as WatchReward does, with one flag in the answer.
void AdvertisementManager::WatchInter(const TypesInfo& types, const std::string& placement, InterResult result) {
    InterInfo inter;
    auto* facade = Facade();
    if (!facade || !facade->ProcessInter(types, inter) || !inter.Allow(types)) {
        if (result) result(false);
        return;
    }
    // Paused before Watch for the same reason as in WatchReward: the completion may run inside
    // that call.
    AudioGlobal::SetPause(true);
    auto complete = facade->Completion<bool>([types, placement, result](AdvertisementManager* manager, bool shown) {
        if (manager) manager->IInter_FireOnAdvertisement(manager, types, placement);
        if (result) result(shown);
    });
    inter.Watch(types, placement, complete);
}

AdvertisementManager::UnitInfo AdvertisementManager::InfoBanner(const TypesInfo& types) {
    BannerInfo banner;
    auto* facade = Facade();
    if (!facade || !facade->ProcessBanner(types, banner)) return {};
    return banner.Info(types);
}

bool AdvertisementManager::ExistsBanner(const TypesInfo& types) {
    BannerInfo banner;
    auto* facade = Facade();
    if (!facade || !facade->ProcessBanner(types, banner)) return false;
    return banner.Exist(types);
}

// Forwards to the descriptor on each successful lookup but raises the event only when the recorded
// state flips. A second show while one is recorded still reaches the descriptor, yet raises no
// event and leaves the recorded types as they were.
void AdvertisementManager::ShowBanner(const TypesInfo& types, const std::string& placement) {
    BannerInfo banner;
    auto* facade = Facade();
    if (!facade || !facade->ProcessBanner(types, banner)) return;
    banner.Active(types, placement, true);
    if (facade->processBanner.first) return;
    // Recorded before the event, so a listener that calls DisplayBanner or PointsBanner sees the
    // new state.
    facade->processBanner = {true, types};
    facade->IBanner_FireOnAdvertisement(facade, types, true);
}

// The mirror of ShowBanner: the descriptor is told to hide even when no banner is recorded, and
// the event follows only a recorded one.
void AdvertisementManager::HideBanner(const TypesInfo& types, const std::string& placement) {
    BannerInfo banner;
    auto* facade = Facade();
    if (!facade || !facade->ProcessBanner(types, banner)) return;
    banner.Active(types, placement, false);
    if (!facade->processBanner.first) return;
    facade->processBanner = {false, types};
    facade->IBanner_FireOnAdvertisement(facade, types, false);
}

Vantor::Rect AdvertisementManager::PointsBanner(const TypesInfo& types) {
    BannerInfo banner;
    auto* facade = Facade();
    if (!facade || !facade->ProcessBanner(types, banner)) return {};
    return banner.Points(types);
}

// Uses the types from the last recorded show or hide, so a caller need not remember them. They
// stay in place after a hide.
Vantor::Rect AdvertisementManager::PointsBanner() {
    auto* facade = Facade();
    if (!facade) return {};
    return PointsBanner(facade->processBanner.second);
}

// Answers from the facade's own record and does not ask the descriptor, so a banner whose ad is
// not available can still count as displayed.
bool AdvertisementManager::DisplayBanner() {
    auto* facade = Facade();
    return facade && facade->processBanner.first;
}

// ---- routines ----

bool AdvertisementManager::Alive() const { return sceneObject() != nullptr; }

// Completes the base launch first, then starts five independent routines: three scans for
// availability and two drains for records. The second argument of a scan says whether permission
// must be waited for, which is off for banners. The Process methods are wrapped in lambdas so that
// each pass asks for a new list.
Vantor::Routine AdvertisementManager::LaunchManager() {
    co_await AbstractManager::LaunchManager();
    StartCoroutine(ScanRoutine<RewardInfo>(
        DelayReward, true, [this] { return ProcessReward(); },
        [](AdvertisementManager* m, const TypesInfo& t) { m->IReward_FireOnReady(m, t); },
        [](AdvertisementManager* m, const TypesInfo& t) { m->IReward_FireOnWaste(m, t); }));
    StartCoroutine(ScanRoutine<InterInfo>(
        DelayInter, true, [this] { return ProcessInter(); },
        [](AdvertisementManager* m, const TypesInfo& t) { m->IInter_FireOnReady(m, t); },
        [](AdvertisementManager* m, const TypesInfo& t) { m->IInter_FireOnWaste(m, t); }));
    StartCoroutine(ScanRoutine<BannerInfo>(
        DelayBanner, false, [this] { return ProcessBanner(); },
        [](AdvertisementManager* m, const TypesInfo& t) { m->IBanner_FireOnReady(m, t); },
        [](AdvertisementManager* m, const TypesInfo& t) { m->IBanner_FireOnWaste(m, t); }));
    StartCoroutine(DrainRoutine<RevenueInfo>(
        DelayRevenue, [this] { return ProcessRevenue(); }, [this](const RevenueInfo& r) { IImpression_FireOnRevenue(this, r); }));
    StartCoroutine(DrainRoutine<ErrorInfo>(
        DelayErrors, [this] { return ProcessErrors(); }, [this](const ErrorInfo& e) { IImpression_FireOnError(this, e); }));
}

// Finds type names and starts one TypeRoutine for each. It keeps rescanning, so a descriptor or
// name that appears later is still picked up. If two descriptors list the same name, the earlier
// one gets it, as in Lookup.
template <typename Descriptor>
Vantor::Routine AdvertisementManager::ScanRoutine(float delay, bool allow, std::function<std::vector<Descriptor>()> sequence,
                                                  std::function<void(AdvertisementManager*, const TypesInfo&)> ready,
                                                  std::function<void(AdvertisementManager*, const TypesInfo&)> waste) {
    co_await WaitThirdLaunch(false);
    co_await Vantor::WaitForSeconds{delay};
    // Each name gets one routine for the facade's life, bound to the descriptor that first served it.
    std::vector<std::string> started;
    for (;;) {
        // Tested again after waits throughout these routines, because the scene object may have
        // been destroyed meanwhile.
        if (!Alive()) co_return;
        for (const Descriptor& descriptor : sequence()) {
            const auto names = descriptor.Types();
            if (!names) continue;
            for (const std::string& name : *names) {
                if (std::find(started.begin(), started.end(), name) != started.end()) continue;
                StartCoroutine(TypeRoutine<Descriptor>(name, descriptor, delay, allow, ready, waste));
                started.push_back(name);
                // One start per frame spreads the work. The list being walked stays alive across
                // this wait, since the range-for keeps the returned vector in the coroutine frame.
                co_await Vantor::NextFrame{};
                if (!Alive()) co_return;
            }
        }
        co_await Vantor::WaitForSecondsRealtime{PeriodScan};
    }
}

// Follows one type name through a cycle: wait for permission, wait for an ad, raise ready, wait
// until the ad is gone, raise waste, start over. Ready and waste therefore alternate, beginning
// with ready. Name, descriptor and callbacks are taken by value because the routine outlives the
// scan pass that started it.
template <typename Descriptor>
Vantor::Routine AdvertisementManager::TypeRoutine(std::string name, Descriptor descriptor, float delay, bool allow,
                                                  std::function<void(AdvertisementManager*, const TypesInfo&)> ready,
                                                  std::function<void(AdvertisementManager*, const TypesInfo&)> waste) {
    co_await WaitThirdLaunch(false);
    // Comes on top of the delay ScanRoutine has already waited: with a delay of 2 seconds, the
    // first poll falls about 4 seconds after the launch stage is reached.
    co_await Vantor::WaitForSeconds{delay};
    const TypesInfo one{name};
    for (;;) {
        if (!Alive()) co_return;
        // Decided at compile time because BannerInfo has no Allow; testing the `allow` flag alone
        // would not compile for it.
        if constexpr (!std::is_same_v<Descriptor, BannerInfo>) {
            if (allow) {
                // Polls until the permission is on, for example after AllowReward. A descriptor
                // without a getter stays in this loop for as long as the object lives. Permission
                // is looked at again only after the next waste.
                while (!descriptor.Allow(one)) {
                    co_await Vantor::WaitForSecondsRealtime{PeriodType};
                    if (!Alive()) co_return;
                }
            }
        }
        while (!descriptor.Exist(one)) {
            co_await Vantor::WaitForSecondsRealtime{PeriodType};
            if (!Alive()) co_return;
        }
        ready(this, one);
        // Sampled once per period: an ad that is used and replaced between two polls goes
        // unnoticed and raises neither event.
        while (descriptor.Exist(one)) {
            co_await Vantor::WaitForSecondsRealtime{PeriodType};
            // Ending here raises no waste event, so listeners cannot count on one for each ready
            // when the facade is destroyed.
            if (!Alive()) co_return;
        }
        waste(this, one);
    }
}

// Hands queued records to `fire`, in the order received and within one frame per batch. `drain`
// has to remove what it returns, since a record returned again is fired again.
template <typename Record>
Vantor::Routine AdvertisementManager::DrainRoutine(float delay, std::function<std::vector<Record>()> drain,
                                                   std::function<void(const Record&)> fire) {
    co_await WaitThirdLaunch(false);
    co_await Vantor::WaitForSeconds{delay};
    for (;;) {
        if (!Alive()) co_return;
        // Records are passed on as they come; IsValid is not consulted, so that test is left to
        // listeners.
        for (const Record& record : drain()) fire(record);
        co_await Vantor::WaitForSecondsRealtime{PeriodDrain};
    }
}

}  // namespace Quorvik::Engine

/*
 * Carries a profile from Init through loading, launch, updates and unloading, and passes time on
 * to its segments. Launch measures the time since the stored stamp and keeps it until Offline
 * applies it, so Launch has to come first. Updates reach only the segments in loadSegments, so
 * Load must precede them, while Launch asks every segment for its progress. Time the clock lost
 * when set back is held in clockBehind, which launches and frames both draw on.
 */
#include "Runtime/Engine/Profile/ProfileUser.h"

#include <algorithm>

#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Mode/ModeGame.h"
#include "Runtime/Engine/Network/IApplicationManager.h"
#include "Runtime/Engine/Profile/IProfilePromo.h"
#include "Runtime/Engine/Profile/IProfileStatistics.h"
#include "Runtime/Engine/Promo/PromoUtils.h"
#include "Runtime/Engine/Values/CallbackJoint.h"

namespace Quorvik::Engine {

void ProfileUser<void>::Message(const std::string& text) const {
    if (auto* log = Dev::Log()) log->Message(*this, text);
}

void ProfileUser<void>::Warning(const std::string& text) const {
    if (auto* log = Dev::Log()) log->Warning(*this, text);
}

void ProfileUser<void>::Init(const StackLog& errorLog, const std::string& userId, const std::string& userName,
                             const std::string& userVersion, int64_t userTimestamp, const std::string& userCategory,
                             const SegmentList& userSegments) {
    errors = errorLog;
    uid = userId;
    name = userName;
    version = userVersion;
    category = userCategory;
    timestamp = userTimestamp;
    // Init drops the clock debt, so a saved debt has to be restored after this call.
    clockBehind = TimeSpan::zero();
    ::Quorvik::Engine::Version parsed;
    // A version that does not parse leaves release empty, which the check below counts as damage.
    if (StringExtension::ExtTryToVersion(version, parsed)) release = parsed;
    else release.reset();
    // Damage is never cleared once found on this object.
    if (!release || uid.empty() || name.empty() || timestamp < DateUtils::ExtUnixTimestamp(DateGlobal::QkgEpoch))
        hasDamage = true;
    // Damage implies an error, but logged read problems alone do not mean damage.
    hasError = errors.HasLog() || hasDamage;
    extension.reset();
    isInit = true;
    isLoad = false;
    // Earlier segments are dropped here without their Unload step, so a loaded profile needs
    // Unload before it is initialised again.
    loadSegments.clear();
    segments.clear();
    for (const auto& segment : userSegments) {
        if (!segment) continue;
        segment->user = this;
        segments.push_back(segment);
    }
}

void ProfileUser<void>::Init(const std::string& userId, const std::string& userName, const std::string& userVersion,
                             int64_t userTimestamp, const std::string& userCategory) {
    Init(StackLog::Empty(), userId, userName, userVersion, userTimestamp, userCategory, {});
}

void ProfileUser<void>::Init(const std::string& userId, const std::string& userName) {
    Init(userId, userName, App::Info().Version(), DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow()), std::string());
}

bool ProfileUser<void>::FromRaw(const std::optional<std::string>&) {
    if (auto* log = Dev::Log()) log->Error(*this, "Check logic: this profile cannot be read from text");
    return false;
}

std::optional<std::string> ProfileUser<void>::ToRaw() const {
    if (auto* log = Dev::Log()) log->Error(*this, "Check logic: this profile cannot be written as text");
    return std::nullopt;
}

DateTime ProfileUser<void>::Date() const { return DateUtils::ExtUnixTimestamp(timestamp); }

void ProfileUser<void>::Launch(DateTime date) {
    // A clock set back gives no time now and owes it: otherwise the next launch, measured from
    // the earlier stamp the set-back run left, would pay the same hours again.
    const TimeSpan span = ClockStep(date - Date());
    offlineTime = span;
    offlineStats.first = span;
    offlineStats.second.clear();
    // This pass fills the launch report; the same span reaches Update later, through Offline.
    for (const auto& segment : segments) segment->Progress(this, offlineStats.second, span, true);
    if (IProfileStatistics* statistics = As<IProfileStatistics>()) statistics->LaunchSession(date);
}

// With no debt, a span of -2 h returns zero and leaves 2 h owed. A following 5 h pays those 2 h
// and returns 3 h; a following 1 h would return zero and leave 1 h owed.
TimeSpan ProfileUser<void>::ClockStep(TimeSpan span) {
    if (span < TimeSpan::zero()) {
        clockBehind -= span;
        return TimeSpan::zero();
    }
    const TimeSpan paid = std::min(span, clockBehind);
    clockBehind -= paid;
    return span - paid;
}

void ProfileUser<void>::Offline(DateTime date) {
    UpdateOffline(date, offlineTime);
    // Cleared once applied, so a second Offline call cannot pay the same time twice.
    offlineTime = TimeSpan::zero();
}

void ProfileUser<void>::Joint(
    const std::function<void(const std::shared_ptr<ProfileSegment>&, ProfileSegment::Callback)>& step,
    std::function<void(bool)> callback) {
    // Shared by the steps, because a segment may answer after this function has returned.
    auto all = std::make_shared<bool>(true);
    // Kept alive by the steps still pending: a segment may report long after this call.
    auto joint = std::make_shared<CallbackJoint>();
    // A copy: a step may change the lists it walks.
    const SegmentList list = segments;
    for (const auto& segment : list) {
        joint->Action([step, segment, all, joint](CallbackValue::Done done) {
            step(segment, [all, done, joint](bool ok) {
                // One failure does not stop the other segments; it only turns the final answer to
                // false.
                if (!ok) *all = false;
                done();
            });
        });
    }
    joint->Fire([all, callback = std::move(callback)] { callback(*all); });
}

void ProfileUser<void>::Load(Callback callback) {
    Joint(
        [this](const std::shared_ptr<ProfileSegment>& segment, ProfileSegment::Callback done) {
            // A segment that is already loaded reports false, so a second Load without an Unload
            // between ends with isLoad false.
            if (!segment || std::find(loadSegments.begin(), loadSegments.end(), segment) != loadSegments.end()) {
                done(false);
                return;
            }
            // Listed before its Load answers, so a segment that is slow to load already receives
            // updates and can be unloaded.
            loadSegments.push_back(segment);
            segment->Load(std::move(done));
        },
        [this, callback = std::move(callback)](bool all) {
            isLoad = all;
            if (callback) callback();
        });
}

void ProfileUser<void>::Unload(Callback callback) {
    Joint(
        [this](const std::shared_ptr<ProfileSegment>& segment, ProfileSegment::Callback done) {
            auto found = std::find(loadSegments.begin(), loadSegments.end(), segment);
            if (!segment || found == loadSegments.end()) {
                done(false);
                return;
            }
            // Removed before its Unload starts, so no update reaches a segment that is shutting
            // down.
            loadSegments.erase(found);
            segment->Unload(std::move(done));
        },
        [this, callback = std::move(callback)](bool all) {
            isLoad = !all;
            if (callback) callback();
        });
}

void ProfileUser<void>::Update(DateTime date, TimeSpan delta, bool offline) {
    // Only a warning: the stamp still moves and the segments loaded so far are still updated.
    if (!isLoad) Warning("Check game logic, try update not load profile");
    // This stamp is what the next Launch measures from, so time already given here is not counted
    // again as offline time.
    timestamp = DateUtils::ExtUnixTimestamp(date);
    const TimeSpan now = DateUtils::ExtUnixTime(date);
    // Walks a copy, since a segment's Update may load or unload segments and change the list.
    const SegmentList list = loadSegments;
    for (const auto& segment : list) segment->Update(this, now, delta, offline);
}

void ProfileUser<void>::UpdateOnline(DateTime date, TimeSpan delta) { Update(date, delta, false); }

void ProfileUser<void>::UpdateOffline(DateTime date, TimeSpan delta) { Update(date, delta, true); }

void ProfileUser<void>::UpdateFrame(DateTime date, TimeSpan delta, TimeSpan frame) {
    // With delta 10 s, frame 1 s and a debt of 4 s, 1 s counts as played, the other 9 s pay the
    // debt and leave 5 s, and the segments get 6 s. With delta -3 s nothing is played and 3 s are
    // owed. The inner max keeps the upper bound from falling below zero, which std::clamp
    // requires.
    const TimeSpan played = std::clamp(delta, TimeSpan::zero(), std::max(frame, TimeSpan::zero()));
    UpdateOnline(date, played + ClockStep(delta - played));
}

bool ProfileUser<void>::ModeValue(ModeType& mode) const {
    const std::shared_ptr<const ModeGame> modes = IApplicationManager::Modes();
    const ModeMap* map = nullptr;
    if (!modes->TryVersion(version, map)) {
        // Reset on failure, so the caller does not go on with an older mode.
        mode = ModeType();
        return false;
    }
    mode = map->Category(category);
    return true;
}

bool ProfileUser<void>::ModeValue(const ModeType& mode) { return ModeCategory(mode.Category()); }

bool ProfileUser<void>::ModeCategory(const std::string& text) {
    const std::shared_ptr<const ModeGame> modes = IApplicationManager::Modes();
    const ModeMap* map = nullptr;
    if (!modes->TryVersion(version, map)) return false;
    // Stores the name the map answers with, not the text as given; a version unknown to the modes
    // has already returned with the category unchanged.
    category = map->Category(text).Category();
    Message("Category = " + category);
    return true;
}

void ProfileUser<void>::Promotion(const Uri& uri) {
    std::vector<PromoValue> promos;
    // A link that does not decode leaves the pending list as it was.
    if (!PromoUtils::TryDecodePromo(PromoUtils::Deeplink(App::Info().Bundle()), uri, promos)) return;
    std::vector<ProfilePromo> list;
    list.reserve(promos.size());
    for (const PromoValue& promo : promos) list.push_back(PromotionProfile(promo));
    PromotionPending(list);
}

ProfilePromo ProfileUser<void>::PromotionProfile(const PromoValue& value) {
    // The data pointer is null when neither a segment nor the root implements IProfilePromo, so
    // users of the entry must check it.
    return ProfilePromo{this, As<IProfilePromo>(), value};
}

void ProfileUser<void>::PromotionPending(const std::vector<ProfilePromo>& list) {
    // Appends, so promotions from earlier links stay in the list.
    pending.insert(pending.end(), list.begin(), list.end());
}

TimeSpan ProfileUser<void>::TimeSessionsOnline() const {
    // The cast is needed because As is not const; the lookup itself changes nothing. Without
    // statistics the answer is zero, as in the two methods below.
    IProfileStatistics* statistics = const_cast<ProfileUser*>(this)->As<IProfileStatistics>();
    return statistics ? statistics->TimeSessionsOnline() : TimeSpan::zero();
}

TimeSpan ProfileUser<void>::TimeSessionsOffline() const {
    IProfileStatistics* statistics = const_cast<ProfileUser*>(this)->As<IProfileStatistics>();
    return statistics ? statistics->TimeSessionsOffline() : TimeSpan::zero();
}

TimeSpan ProfileUser<void>::TimeSessions() const {
    IProfileStatistics* statistics = const_cast<ProfileUser*>(this)->As<IProfileStatistics>();
    return statistics ? statistics->TimeSessions() : TimeSpan::zero();
}

}  // namespace Quorvik::Engine

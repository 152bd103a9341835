/*
 * Derives one-time and stepwise milestones from two inputs: finished games, which arrive through
 * ProcessEvent, and ad revenues, which arrive through the five-argument SendAdRevenue. Progress is
 * kept in the prefs and read afresh on each call, so the milestones continue across restarts.
 * Remote config supplies the targets, and a stored flag or count keeps a reached milestone from
 * being sent again. Money values pass through Decimal before they are compared, so that binary
 * rounding does not shift a threshold.
 */
#include "Pelvane/AppsFlyerManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "Pelvane/Analytics/Analytics.h"
#include "Pelvane/Analytics/FirebaseAnalyticsTracker.h"
#include "Pelvane/Core/PlayerPrefsEx.h"
#include "Pelvane/Core/SDKStats.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "Pelvane/SDK.h"
#include "Runtime/Engine/Date/DateGlobal.h"
#include "Vantor/Prefs/Prefs.h"

namespace Pelvane {
namespace {

using Analytics::FirebaseAnalyticsTracker;

template <class T>
std::vector<T> StoredList(const char* key) {
    return PlayerPrefsEx::GetObject<std::vector<T>>(key, {});
}

// A remote float as a decimal: the float's own seven significant digits.
double FloatDecimal(float value) {
    // Widening 0.1f directly gives about 0.10000000149, which a total of exactly 0.1 would fail to
    // reach. Going through the text "0.1" gives the double nearest to 0.1, the same value Decimal
    // yields.
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    double exact = 0;
    std::from_chars(text, text + std::char_traits<char>::length(text), exact);
    return exact;
}

}  // namespace

// Removes the error that binary sums pick up: 0.1 + 0.2 gives 0.30000000000000004, and printing 15
// digits and parsing them again gives 0.3. Sums in this class are rounded after each addition, so
// the error cannot build up.
double AppsFlyerManager::Decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    double exact = 0;
    std::from_chars(text, text + std::char_traits<char>::length(text), exact);
    return exact;
}

std::string AppsFlyerManager::MediaSource() const { return Vantor::Prefs::GetString(MediaSourcePrefsKey, ""); }
std::string AppsFlyerManager::Campaign() const { return Vantor::Prefs::GetString(CampaignPrefsKey, ""); }
bool AppsFlyerManager::IsConversionDataEventSent() const {
    return PlayerPrefsEx::GetBool(ConversionEventSentPrefsKey, false);
}
double AppsFlyerManager::CumulativeRevenue() const {
    return Decimal(PlayerPrefsEx::GetDecimal(CumulativeRevenuePrefsKey, "0.0"));
}
void AppsFlyerManager::SetCumulativeRevenue(double value) {
    PlayerPrefsEx::SetDecimal(CumulativeRevenuePrefsKey, Decimal(value));
}
bool AppsFlyerManager::CustomClientRevenueThresholdReached() const {
    return PlayerPrefsEx::GetBool(CustomClientRevenueThresholdReachedPrefsKey, false);
}
int32_t AppsFlyerManager::ReachedThresholdsCount() const {
    return Vantor::Prefs::GetInt(ReachedThresholdsCountPrefsKey, 0);
}
std::vector<double> AppsFlyerManager::SavedRevenueThresholds() const {
    return StoredList<double>(SavedRevenueThresholdsPrefsKey);
}
int32_t AppsFlyerManager::CompletedGamesCount() const { return Vantor::Prefs::GetInt(CompletedGamesCountPrefsKey, 0); }
std::vector<double> AppsFlyerManager::RevenueValues() const { return StoredList<double>(RevenueValuesPrefsKey); }
bool AppsFlyerManager::GcProEventLogged() const { return PlayerPrefsEx::GetBool(GcProEventLoggedPrefsKey, false); }
bool AppsFlyerManager::IsFreshUserFireGcProEvent() const {
    return PlayerPrefsEx::GetBool(IsFreshUserFireGcProEventPrefsKey, false);
}
std::vector<bool> AppsFlyerManager::DaysRetentionTargetReached() const {
    std::vector<bool> days = StoredList<bool>(DaysRetentionTargetReachedPrefsKey);
    // A missing or shorter list is filled with false and a longer one is cut, so callers may use
    // any index below MaximumRetentionTimeframe without a further check.
    days.resize(MaximumRetentionTimeframe, false);
    return days;
}
bool AppsFlyerManager::CustomRetentionEventWasSent() const {
    return PlayerPrefsEx::GetBool(CustomRetentionEventWasSentPrefsKey, false);
}

std::optional<::Pelvane::GcProEventConfig> AppsFlyerManager::GcProEventConfig() const {
    // Only the first entry of the remote list is used; an empty list means the milestone is off.
    const auto configs = SDK::RemoteConfig().Get<std::vector<::Pelvane::GcProEventConfig>>("appsflyer_gc_pro_events");
    if (configs.empty()) return std::nullopt;
    return configs.front();
}

std::optional<AppsFlyerCustomRetentionEventSettings> AppsFlyerManager::RetentionEventSettings() const {
    const auto value = SDK::RemoteConfig().Get<JSON::Json>("appsflyer_retention_event_settings");
    AppsFlyerCustomRetentionEventSettings settings;
    std::string error;
    // A value that is no object, or does not convert, counts as no settings, and
    // SendRetentionEvent then skips its configurable milestone.
    if (!value.is_object() || !JSON::FromJson(value, settings, error)) return std::nullopt;
    return settings;
}

void AppsFlyerManager::Init() {
    // The mark is set only while the start count is 1 and is not cleared here, so later starts
    // still see it. CheckGcPro does not fire without it.
    if (!IsFreshUserFireGcProEvent() && SDK::Stats().AppStartCount() == 1)
        PlayerPrefsEx::SetBool(IsFreshUserFireGcProEventPrefsKey, true);
    // The lock succeeds only when a shared_ptr owns this object. Otherwise no processor is added,
    // and finished games are not counted through the facade.
    if (auto self = weak_from_this().lock()) SDK::Analytics().AddEventProcessor(self);
}

// The event passes through unchanged; counting the finished game is a side effect.
Analytics::Event AppsFlyerManager::ProcessEvent(Analytics::Event e) {
    if (e.Name == "Game_End") CheckGcPro();
    return e;
}

void AppsFlyerManager::SendEvent(const std::string&, const std::optional<Payload>&) {}
void AppsFlyerManager::SendPurchaseEvent(const std::string&, double, const std::string&) {}
void AppsFlyerManager::SendAdRevenue(double) {}

void AppsFlyerManager::SendEventWithinAdRevenueTimeframe(const std::string& eventName,
                                                         const std::optional<Payload>& payload) {
    if (!AdRevenueTimeframeEnded()) SendEvent(eventName, payload);
}

void AppsFlyerManager::OnIdfaForceRefreshed() { SendEvent("user_att_opt_in", Payload{}); }

bool AppsFlyerManager::AdRevenueTimeframeEnded() const {
    // Fractional hours since the install. The comparison below is strict, so with the default of
    // 24 an age of exactly 24.0 hours is still inside the timeframe.
    const double hours =
        std::chrono::duration<double, std::ratio<3600>>(Quorvik::Engine::DateGlobal::DeviceUtc() - SDK::Stats().InstallDate)
            .count();
    return hours > SDK::RemoteConfig().GetFloatWithExplicitDefaultValue("appsflyer_client_ad_revenue_timeframe", 24.0f);
}

int32_t AppsFlyerManager::RetentionDay() const {
    using std::chrono::days;
    // Counts the midnights crossed, not periods of 24 hours: an install at 23:50 is on day 1
    // twenty minutes later. The result is negative when the clock stands on a day before the
    // install.
    const auto today = std::chrono::floor<days>(Quorvik::Engine::DateGlobal::DeviceUtc().Sys());
    const auto installed = std::chrono::floor<days>(SDK::Stats().InstallDate.Sys());
    return static_cast<int32_t>((today - installed).count());
}

double AppsFlyerManager::AverageInterstitialRevenue(int32_t count) const {
    const auto values = RevenueValues();
    // Too few values give −1, which stays below any configured average that is not negative.
    if (count < 1 || values.size() < static_cast<size_t>(count)) return -1;
    double sum = 0;
    // Takes the oldest values, since new ones are appended. With 0.01, 0.02 and 0.09 stored and a
    // count of 2, the sum is 0.03 and the result 15; the third value has no influence.
    for (int32_t i = 0; i < count; ++i) sum = Decimal(sum + values[static_cast<size_t>(i)]);
    return Decimal(sum / count * 1000.0);
}

void AppsFlyerManager::CheckGcPro() {
    const int32_t games = CompletedGamesCount() + 1;
    // Saved before the checks, so games count even while there is no configuration or the other
    // conditions are unmet.
    Vantor::Prefs::SetInt(CompletedGamesCountPrefsKey, games);
    const auto config = GcProEventConfig();
    // A configuration without interstitials to average never fires.
    if (!config || config->InterstitialCount < 1 || GcProEventLogged() || games < config->Games ||
        AverageInterstitialRevenue(config->InterstitialCount) < Decimal(config->InterstitialAvgCpm) ||
        !IsFreshUserFireGcProEvent())
        return;
    SendEvent("GC_pro", std::nullopt);
    FirebaseAnalyticsTracker::SendGcProEvent();
    PlayerPrefsEx::SetBool(GcProEventLoggedPrefsKey, true);
}

void AppsFlyerManager::SendAdRevenue(const std::string& adProviderName, const std::string& networkName,
                                     const std::string& adUnit, const std::string& adFormat, double revenue) {
    if (adFormat == "interstitial") {
        auto values = RevenueValues();
        // Once the list is full, later revenues are not stored; the earliest ones are those
        // AverageInterstitialRevenue reads.
        if (values.size() < MaxRevenueValues) {
            values.push_back(revenue);
            PlayerPrefsEx::SetObject(RevenueValuesPrefsKey, values);
        }
    }
    SendAdRevenue(Decimal(revenue));
    // None of these steps adds the revenue to the cumulative total. They compare whatever
    // SetCumulativeRevenue stored last, so it has to run before this call for the ad to count.
    SendCcrtCumulativeEvent(adProviderName, networkName, adUnit, adFormat, revenue);
    SendCctrEvent(adProviderName, networkName, adUnit, adFormat, revenue);
    SendRetentionEvent(adFormat);
}

void AppsFlyerManager::SendCcrtCumulativeEvent(const std::string& adProviderName, const std::string& networkName,
                                               const std::string& adUnit, const std::string& adFormat, double revenue) {
    std::vector<double> thresholds = SavedRevenueThresholds();
    const bool stored = !thresholds.empty();
    if (!stored) thresholds = SDK::RemoteConfig().Get<std::vector<double>>("ccrtcumulative_thresholds");
    // Guarantees at least one entry, which the index calculation in the lambda below relies on.
    if (thresholds.empty()) thresholds = {0.05, 0.02};
    const int32_t reached = ReachedThresholdsCount();
    // Past the end of the list its last entry repeats, so the steps never run out.
    const auto at = [&](int32_t i) { return thresholds[std::min<size_t>(static_cast<size_t>(i), thresholds.size() - 1)]; };
    double target = 0;
    // The entries are increments, not totals. With 0.05 and 0.02 the targets are 0.05, then 0.07,
    // then 0.09. Each call crosses at most one target, so a total that jumps to 0.10 needs three
    // ads to report all three.
    for (int32_t i = 0; i <= reached; ++i) target = Decimal(target + at(i));
    if (CumulativeRevenue() < target) return;
    Vantor::Prefs::SetInt(ReachedThresholdsCountPrefsKey, reached + 1);
    // The threshold sent is the step just completed, not the total: 0.02 for the second crossing,
    // not 0.07.
    FirebaseAnalyticsTracker::SendCcrtCumulativeEvent(adProviderName, networkName, adUnit, adFormat, revenue,
                                                      Decimal(at(reached)));
    // The list in use at the first crossing stays for the install.
    if (!stored) PlayerPrefsEx::SetObject(SavedRevenueThresholdsPrefsKey, thresholds);
}

void AppsFlyerManager::SendCctrEvent(const std::string& adProviderName, const std::string& networkName,
                                     const std::string& adUnit, const std::string& adFormat, double revenue) {
    if (CustomClientRevenueThresholdReached()) return;
    const double threshold =
        FloatDecimal(SDK::RemoteConfig().GetFloatWithExplicitDefaultValue("appsflyer_client_ad_revenue_threshold", 50.0f));
    const double cumulative = CumulativeRevenue();
    if (cumulative < threshold) return;
    FirebaseAnalyticsTracker::SendCctrEvent(adProviderName, networkName, adUnit, adFormat, revenue, cumulative);
    // The timeframe limits only this event. The Firebase event above goes out either way, and the
    // flag below is set either way, so a late crossing is final too.
    if (!AdRevenueTimeframeEnded()) SendEvent("CustomClientRevenueThresholdReached", Payload{});
    PlayerPrefsEx::SetBool(CustomClientRevenueThresholdReachedPrefsKey, true);
}

void AppsFlyerManager::SendRetentionEvent(const std::string& adFormat) {
    if (adFormat == "banner") return;
    const int32_t day = RetentionDay();
    // A day before the install counts as day 0 for the list, but the unclamped day is tested
    // below, so it sends no daily event.
    const int32_t index = std::max(day, 0);
    if (index >= MaximumRetentionTimeframe) return;
    std::vector<bool> days = DaysRetentionTargetReached();
    // The first ad other than a banner marks the day; further ads on that day stop here.
    if (days[static_cast<size_t>(index)]) return;
    days[static_cast<size_t>(index)] = true;
    PlayerPrefsEx::SetObject(DaysRetentionTargetReachedPrefsKey, days);
    if (day >= 1 && index <= RetentionEventsTimeIntervalInDays) {
        SendEvent("retention_d" + std::to_string(index), std::nullopt);
        // Needs every day from 0 up to today. On day 2 with day 1 missed, retention_d2 is sent but
        // cumulative_ret_d2 is not.
        if (std::all_of(days.begin(), days.begin() + index + 1, [](bool reached) { return reached; }))
            SendEvent("cumulative_ret_d" + std::to_string(index), std::nullopt);
    }
    const auto settings = RetentionEventSettings();
    // A negative frame must stop here, because the cast below would turn it into a huge unsigned
    // number.
    if (!settings || settings->TargetTimeFrame < 0) return;
    // The frame includes day 0, so a TargetTimeFrame of 6 covers seven entries, capped at the
    // length of the list. With a TargetReturnTimes of 3, ads on days 0, 2 and 5 send the event on
    // day 5.
    const auto frame = std::min<size_t>(static_cast<size_t>(settings->TargetTimeFrame) + 1, days.size());
    const auto returns = std::count(days.begin(), days.begin() + static_cast<std::ptrdiff_t>(frame), true);
    if (returns >= settings->TargetReturnTimes && settings->TargetTimeFrame >= index && !CustomRetentionEventWasSent()) {
        SendEvent("cumulative_ret_dx", std::nullopt);
        PlayerPrefsEx::SetBool(CustomRetentionEventWasSentPrefsKey, true);
    }
}

}  // namespace Pelvane

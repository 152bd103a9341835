#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Pelvane/Analytics/IAnalyticsEventProcessor.h"
#include "Pelvane/Core/AppsFlyerCustomRetentionEventSettings.h"
#include "Pelvane/Core/GcProEventConfig.h"
#include "Pelvane/Core/IAttribution.h"
#include "Vantor/Events/Event.h"

namespace Pelvane {

// The SDK's link to the attribution service: the attribution facts other parts read, and the
// milestones derived from completed games, interstitial revenues, cumulative revenue and
// retention days, all counted in the prefs for the life of the install. Its sends towards the
// service are hooks that do nothing here; the Firebase senders it also calls stay silent
// while that tracker is unavailable. Decimals compare as doubles rounded to 15 significant
// digits.
class AppsFlyerManager : public Analytics::IAnalyticsEventProcessor,
                         public IAttribution,
                         public std::enable_shared_from_this<AppsFlyerManager> {
public:
    using Payload = IAttribution::Payload;

    static constexpr const char* MediaSourcePrefsKey = "PVS_AppsFlyer_MediaSource";
    static constexpr const char* CampaignPrefsKey = "PVS_AppsFlyer_Campaign";
    static constexpr const char* ConversionEventSentPrefsKey = "PVS_AppsFlyer_ConversionEventSent";
    static constexpr const char* CumulativeRevenuePrefsKey = "PVS_AppsFlyer_CumulativeRevenue";
    static constexpr const char* CustomClientRevenueThresholdReachedPrefsKey =
        "PVS_AppsFlyer_CustomClientRevenueThresholdReached";
    static constexpr const char* ReachedThresholdsCountPrefsKey = "PVS_AppsFlyer_ReachedThresholdsCount";
    static constexpr const char* SavedRevenueThresholdsPrefsKey = "PVS_AppsFlyer_SavedRevenueThresholds";
    static constexpr const char* CompletedGamesCountPrefsKey = "PVS_AppsFlyer_CompletedGamesCount";
    static constexpr const char* RevenueValuesPrefsKey = "PVS_AppsFlyer_CpmValues";
    static constexpr const char* GcProEventLoggedPrefsKey = "PVS_AppsFlyer_GcProEventLogged";
    static constexpr const char* IsFreshUserFireGcProEventPrefsKey = "PVS_AppsFlyer_IsFreshUserFireGcProEvent";
    static constexpr const char* DaysRetentionTargetReachedPrefsKey = "PVS_AppsFlyer_DaysRetentionTargetReached";
    static constexpr const char* CustomRetentionEventWasSentPrefsKey = "PVS_AppsFlyer_CustomRetentionEventWasSent";
    static constexpr const char* RevenueReminderPrefsKey = "PVS_AppsFlyer_RevenueReminder";
    static constexpr int32_t RetentionEventsTimeIntervalInDays = 7;
    static constexpr int32_t MaximumRetentionTimeframe = 15;
    static constexpr size_t MaxRevenueValues = 100;

    ~AppsFlyerManager() override = default;

    Vantor::Event<const Payload&> OnConversionDataReceived;
    Vantor::Event<const Payload&> OnAppOpenAttribution;
    Vantor::Event<const Payload&> OnDeepLinkActivated;

    Analytics::Event ProcessEvent(Analytics::Event e) override;
    std::string TypeName() const override { return "AppsFlyerManager"; }
    // Marks a user whose first app start ran it, and joins the facade's processors.
    void Init() override;
    void SendEvent(const std::string& eventName, const std::optional<Payload>& payload) override;
    virtual int32_t RetentionDay() const;

    void SendPurchaseEvent(const std::string& currencyIsoCode, double revenue, const std::string& contentType) override;
    void SendAdRevenue(double revenue);
    // An ad's revenue: kept when an interstitial's, then the cumulative, client-threshold and
    // retention milestones.
    void SendAdRevenue(const std::string& adProviderName, const std::string& networkName, const std::string& adUnit,
                       const std::string& adFormat, double revenue);
    void SendEventWithinAdRevenueTimeframe(const std::string& eventName, const std::optional<Payload>& payload);
    void OnIdfaForceRefreshed();
    bool AdRevenueTimeframeEnded() const;

    std::string MediaSource() const override;
    std::string Campaign() const override;
    bool IsConversionDataEventSent() const;
    double CumulativeRevenue() const;
    void SetCumulativeRevenue(double value);
    bool CustomClientRevenueThresholdReached() const;
    int32_t ReachedThresholdsCount() const;
    std::vector<double> SavedRevenueThresholds() const;  // empty: none stored
    int32_t CompletedGamesCount() const;
    std::vector<double> RevenueValues() const;
    bool GcProEventLogged() const;
    bool IsFreshUserFireGcProEvent() const;
    std::vector<bool> DaysRetentionTargetReached() const;  // always 15 entries
    bool CustomRetentionEventWasSent() const;
    std::optional<::Pelvane::GcProEventConfig> GcProEventConfig() const;
    std::optional<AppsFlyerCustomRetentionEventSettings> RetentionEventSettings() const;
    // The mean of the first `count` interstitial revenues × 1000; −1 when fewer are kept.
    double AverageInterstitialRevenue(int32_t count) const;
    // The value as an exact decimal would hold it: 15 significant digits.
    static double Decimal(double value);

private:
    void CheckGcPro();
    void SendCcrtCumulativeEvent(const std::string& adProviderName, const std::string& networkName,
                                 const std::string& adUnit, const std::string& adFormat, double revenue);
    void SendCctrEvent(const std::string& adProviderName, const std::string& networkName, const std::string& adUnit,
                       const std::string& adFormat, double revenue);
    void SendRetentionEvent(const std::string& adFormat);
};

}  // namespace Pelvane

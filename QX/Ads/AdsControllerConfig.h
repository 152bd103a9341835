#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "QX/Ads/Ad.h"
#include "QX/Ads/AdChannel.h"
#include "QX/Ads/AdsLoadingStrategy.h"
#include "QX/Ads/Config/AdUnitsConfig.h"
#include "QX/Ads/Config/PostbidConfig.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace QX::Ads {

// The ad controller's configuration; shared by the controller, its loader, the postbid
// controller and the game side. Times are stored as seconds in floats.
class AdsControllerConfig {
public:
    using TimeSpan = Quorvik::Engine::TimeSpan;

    std::shared_ptr<Config::AdUnitsConfig> adUnits;
    std::shared_ptr<Config::PostbidConfig> postbid;
    bool useReserveAdChannel = false;
    bool canFallbackToInterstitial = false;
    bool canFallbackToDoubleInterstitial = false;
    float reserveInterstitialPreloadDelay = 0.0f;
    float reserveRewardedPreloadDelay = 0.0f;
    bool useDoubleInterstitials = false;
    float secondInterstitialPreloadDelay = 0.0f;
    float adUnitsPreloadInterval = 0.0f;
    bool useCustomBannerRefreshRate = false;
    bool enableBackToBackLoading = false;
    float bannerRefreshRate = 0.0f;
    float bannerFirstSessionLockDuration = 0.0f;
    AdsLoadingStrategy loadingStrategy = AdsLoadingStrategy::Parallel;
    std::optional<std::string> bannerInitialPlacement;
    bool useAdmobInitialization = false;
    float userIdTimeout = 0.0f;

    const std::shared_ptr<Config::AdUnitsConfig>& AdUnits() const { return adUnits; }
    const std::shared_ptr<Config::PostbidConfig>& Postbid() const { return postbid; }
    // Null is refused ("Check logic"); use PostbidConfig::Disabled instead.
    void SetPostbid(std::shared_ptr<Config::PostbidConfig> value);
    bool UseReserveAdChannel() const { return useReserveAdChannel; }
    bool CanFallbackToInterstitial() const { return canFallbackToInterstitial; }
    bool CanFallbackToDoubleInterstitial() const { return canFallbackToDoubleInterstitial; }
    bool UseDoubleInterstitials() const { return useDoubleInterstitials; }
    const std::optional<std::string>& BannerInitialPlacement() const { return bannerInitialPlacement; }
    AdsLoadingStrategy LoadingStrategy() const { return loadingStrategy; }
    bool EnableBackToBackLoading() const { return enableBackToBackLoading; }
    bool UseAdmobInitialization() const { return useAdmobInitialization; }

    TimeSpan ReserveInterstitialPreloadDelay() const { return Seconds(reserveInterstitialPreloadDelay); }
    TimeSpan ReserveRewardedPreloadDelay() const { return Seconds(reserveRewardedPreloadDelay); }
    TimeSpan SecondInterstitialPreloadDelay() const { return Seconds(secondInterstitialPreloadDelay); }
    TimeSpan AdUnitsPreloadInterval() const { return Seconds(adUnitsPreloadInterval); }
    TimeSpan BannerFirstSessionLockDuration() const { return Seconds(bannerFirstSessionLockDuration); }
    TimeSpan UserIdTimeout() const { return Seconds(userIdTimeout); }

    // Present only while the custom rate is on.
    std::optional<TimeSpan> BannerRefreshRate() const;
    void SetBannerRefreshRate(std::optional<TimeSpan> value);

    // A channel other than the four is refused ("Check logic") and counts as off.
    bool IsAdChannelEnabled(AdChannel channel) const;
    // The wait before the first start-up load of a group.
    TimeSpan GetStartupLoadingDelay(Ad type, AdChannel channel) const;

    // A float count of seconds as a span (to the nearest tick); used for every stored time.
    static TimeSpan Seconds(double seconds);
    static double TotalSeconds(TimeSpan span);

    // Fills the keys present over `out`; false (and `out` unchanged) on a value of the wrong kind
    // or an enumeration value out of range.
    static bool FromJson(const nlohmann::ordered_json& json, AdsControllerConfig& out, std::string& error);
    nlohmann::ordered_json ToJson() const;
};

}  // namespace QX::Ads

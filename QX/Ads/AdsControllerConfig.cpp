/*
 * Maps the ad configuration to and from JSON and answers questions derived from its raw fields.
 * One field table serves both directions, so FromJson and ToJson agree on the keys. Times are kept
 * as float seconds and pass through Seconds and TotalSeconds whenever a span is needed.
 */
#include "QX/Ads/AdsControllerConfig.h"

#include <cmath>

#include "QX/Ads/Tools/AdsDebug.h"
#include "QX/Utilities/ConfigJson.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads {
namespace {

using Utilities::ConfigJson;
using Json = ConfigJson::Json;

// Built on the first call and shared from then on; the language makes that first construction
// thread-safe. The strings are the stored keys, so renaming one stops existing JSON from filling
// its field. A new field needs a line here to be read or written.
const Vantor::AssetFieldTable<AdsControllerConfig>& Fields() {
    static const auto table = [] {
        using C = AdsControllerConfig;
        Vantor::AssetFieldTable<C> t;
        ConfigJson::Nested(t, "adUnits", &C::adUnits, [] { return std::make_shared<Config::AdUnitsConfig>(); });
        ConfigJson::Nested(t, "postbid", &C::postbid, [] { return std::make_shared<Config::PostbidConfig>(); });
        ConfigJson::Field(t, "useReserveAdChannel", &C::useReserveAdChannel);
        ConfigJson::Field(t, "canFallbackToInterstitial", &C::canFallbackToInterstitial);
        ConfigJson::Field(t, "canFallbackToDoubleInterstitial", &C::canFallbackToDoubleInterstitial);
        ConfigJson::Field(t, "reserveInterstitialPreloadDelay", &C::reserveInterstitialPreloadDelay);
        ConfigJson::Field(t, "reserveRewardedPreloadDelay", &C::reserveRewardedPreloadDelay);
        ConfigJson::Field(t, "useDoubleInterstitials", &C::useDoubleInterstitials);
        ConfigJson::Field(t, "secondInterstitialPreloadDelay", &C::secondInterstitialPreloadDelay);
        ConfigJson::Field(t, "adUnitsPreloadInterval", &C::adUnitsPreloadInterval);
        ConfigJson::Field(t, "useCustomBannerRefreshRate", &C::useCustomBannerRefreshRate);
        ConfigJson::Field(t, "enableBackToBackLoading", &C::enableBackToBackLoading);
        ConfigJson::Field(t, "bannerRefreshRate", &C::bannerRefreshRate);
        ConfigJson::Field(t, "bannerFirstSessionLockDuration", &C::bannerFirstSessionLockDuration);
        ConfigJson::Field(t, "loadingStrategy", &C::loadingStrategy);
        ConfigJson::Field(t, "bannerInitialPlacement", &C::bannerInitialPlacement);
        ConfigJson::Field(t, "useAdmobInitialization", &C::useAdmobInitialization);
        ConfigJson::Field(t, "userIdTimeout", &C::userIdTimeout);
        return t;
    }();
    return table;
}

}  // namespace

// A refused null leaves the previous value in place. Assigning the public field directly skips
// this check.
void AdsControllerConfig::SetPostbid(std::shared_ptr<Config::PostbidConfig> value) {
    if (!value) {
        Tools::AdsDebug::CheckLogic("Assigning null to postbid config. Use PostbidConfig.Disabled instead.");
        return;
    }
    postbid = std::move(value);
}

std::optional<AdsControllerConfig::TimeSpan> AdsControllerConfig::BannerRefreshRate() const {
    // The switch decides, not the number: a stored rate of 30 with the switch off still gives no
    // value.
    if (!useCustomBannerRefreshRate) return std::nullopt;
    return Seconds(bannerRefreshRate);
}

void AdsControllerConfig::SetBannerRefreshRate(std::optional<TimeSpan> value) {
    // Switch and number change together. A span of 30 s stores true and 30; an empty value stores
    // false and 0, so the earlier rate is forgotten.
    useCustomBannerRefreshRate = value.has_value();
    bannerRefreshRate = value ? static_cast<float>(TotalSeconds(*value)) : 0.0f;
}

bool AdsControllerConfig::IsAdChannelEnabled(AdChannel channel) const {
    switch (channel) {
        case AdChannel::Main: return true;
        case AdChannel::Reserve: return useReserveAdChannel;
        // A missing postbid configuration reads as off instead of being dereferenced.
        case AdChannel::Postbid: return postbid && postbid->Enabled;
        // Either use of a second interstitial needs this channel, so the rewarded fallback turns
        // it on even when double interstitials are off.
        case AdChannel::SecondInter: return useDoubleInterstitials || canFallbackToDoubleInterstitial;
    }
    // Reached by a value outside the four cases. Without a default label, compilers can warn when
    // a new channel is not handled above.
    Tools::AdsDebug::CheckLogic("unknown ad channel <" + Quorvik::Engine::EnumUtils::Name(channel) + ">");
    return false;
}

AdsControllerConfig::TimeSpan AdsControllerConfig::GetStartupLoadingDelay(Ad type, AdChannel channel) const {
    if (type == Ad::Interstitial && channel == AdChannel::Reserve) return ReserveInterstitialPreloadDelay();
    if (type == Ad::Interstitial && channel == AdChannel::SecondInter) return SecondInterstitialPreloadDelay();
    if (type == Ad::Rewarded && channel == AdChannel::Reserve) return ReserveRewardedPreloadDelay();
    // All other pairs start at once, for example Rewarded with SecondInter or any kind on Main.
    return TimeSpan::zero();
}

AdsControllerConfig::TimeSpan AdsControllerConfig::Seconds(double seconds) {
    // llround has no defined result for NaN or infinity, so these become zero.
    if (!std::isfinite(seconds)) return TimeSpan::zero();
    // A tick is 100 ns, so 1.5 s gives 15,000,000. Rounding absorbs float error: 0.1f is about
    // 0.1000000015, or 1,000,000.015 ticks, and becomes 1,000,000.
    return TimeSpan(static_cast<int64_t>(std::llround(seconds * 1e7)));
}

double AdsControllerConfig::TotalSeconds(TimeSpan span) { return static_cast<double>(span.count()) / 1e7; }

bool AdsControllerConfig::FromJson(const nlohmann::ordered_json& json, AdsControllerConfig& out, std::string& error) {
    return Utilities::ConfigJson::ReadRecord(Fields(), json, out, error);
}

nlohmann::ordered_json AdsControllerConfig::ToJson() const { return Fields().Write(*this); }

}  // namespace QX::Ads

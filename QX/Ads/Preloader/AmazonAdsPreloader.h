#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "QX/Ads/AppLovin/IApplovinAdsSettings.h"
#include "QX/Ads/Config/IAmazonAdsSettings.h"
#include "QX/Ads/Preloader/IAdsPreloader.h"
#include "Vantor/Services/Mediation/ApsFake.h"

namespace QX::Ads::Preloader {

// Asks Amazon once per format for a pre-bid and hands the answer, or Amazon's error, to the
// matching MAX unit as a local extra parameter before its first auction. A format that Amazon
// leaves unanswered ends after the time-out with a warning; its late answer is dropped.
class AmazonAdsPreloader : public IAdsPreloader {
public:
    AmazonAdsPreloader(std::shared_ptr<Config::IAmazonAdsSettings> adsSettings,
                       std::shared_ptr<Providers::IApplovinAdsSettings> applovinAdsSettings, float timeoutSeconds = 3.0f);
    ~AmazonAdsPreloader() override;

    void Initialize(std::function<void(bool)> initializeCallback) override;
    void PreloadBanner(std::function<void()> adPreloaded) override;
    void PreloadInterstitial(std::function<void()> adPreloaded) override;
    void PreloadRewardedAd(std::function<void()> adPreloaded) override;

private:
    enum class Kind { Banner, Interstitial, Rewarded };
    struct Flags {
        bool preparing = false;
        bool prepared = false;
    };
    void Gate(Kind kind, std::function<void()> adPreloaded);
    void Request(Kind kind, std::function<void()> adPreloaded);
    // On the main loop: the log line, the callback, the flag.
    void Finish(Kind kind, bool warn, const std::string& line, const std::function<void()>& adPreloaded);
    Flags& FlagsOf(Kind kind);

    Flags interstitial, banner, rewarded;
    std::shared_ptr<Config::IAmazonAdsSettings> adsSettings;
    std::shared_ptr<Providers::IApplovinAdsSettings> applovinAdsSettings;
    float timeoutSeconds;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace QX::Ads::Preloader

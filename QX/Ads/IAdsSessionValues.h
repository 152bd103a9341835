#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "QX/Ads/Ad.h"

namespace QX::Ads {

using Placement = std::optional<std::string>;

// What the gates know of the player's session: show times per kind, the last triggered
// placement, postbid streaks, retention day and game progress.
class IAdsSessionValues {
public:
    static constexpr int32_t FIRST_SESSION = 1;

    virtual ~IAdsSessionValues() = default;
    virtual int32_t Session() const = 0;
    virtual const Placement& TriggeredAdPlacement() const = 0;
    virtual int32_t PostbidConsecutiveInterstitialShows() const = 0;
    virtual void SetPostbidConsecutiveInterstitialShows(int32_t value) = 0;
    virtual int32_t PostbidConsecutiveRewardShows() const = 0;
    virtual void SetPostbidConsecutiveRewardShows(int32_t value) = 0;
    virtual int32_t RetentionDay() const = 0;
    virtual void SetRetentionDay(int32_t value) = 0;
    virtual int32_t GameProgress() const = 0;
    virtual void SetGameProgress(int32_t value) = 0;
    // Seconds of the unscaled clock for Interstitial, Rewarded, Audio and AppOpen; another
    // kind is refused ("Check logic") and gives nothing.
    virtual std::optional<double> GetLastTimeAdWasShown(Ad adType) const = 0;
    virtual void Reset() = 0;
    virtual void InterstitialTriggered(const Placement& placement) = 0;
    virtual void InterstitialShown(const Placement& placement) = 0;
    virtual void AppOpenTriggered(const Placement& placement) = 0;
    virtual void AppOpenSkipped(const Placement& placement) = 0;
    virtual void AppOpenDidRequest(const Placement& placement) = 0;
    virtual void AppOpenAdShown(const Placement& placement) = 0;
    virtual void AudioAdShown(const Placement& placement) = 0;
    virtual void RewardedAdShown(const Placement& placement) = 0;
    virtual void DoubleInterstitialShown(const Placement& placement) = 0;
};

class AdsSessionValuesExtensions {
public:
    static bool IsFirstSession(const IAdsSessionValues& values) {
        return values.Session() == IAdsSessionValues::FIRST_SESSION;
    }
    // Rewarded or Interstitial; another kind is refused ("Check logic") and gives 0.
    static int32_t GetPostbidConsecutiveShows(const IAdsSessionValues& values, Ad type);
};

}  // namespace QX::Ads

/*
 * Keeps the session's ad values in plain members, with nothing written to storage. The Triggered
 * events record the placement and the Shown events stamp a time for their ad type, which
 * GetLastTimeAdWasShown later reads. Streaks, retention day and game progress hold whatever their
 * setters were last given.
 */
#pragma once

#include <limits>

#include "QX/Ads/IAdsSessionValues.h"

namespace QX::Ads {

// The in-memory session values; they have no source for the session number and keep it at 0.
class AdsSessionValues : public IAdsSessionValues {
public:
    // The most negative finite double, so the gap from it to Now() is huge and finite, as if the
    // last show were long past. numeric_limits::min() would not do, as it is a tiny positive
    // number.
    static constexpr double NeverShown = std::numeric_limits<double>::lowest();

    int32_t Session() const override { return 0; }
    // Refers to the member itself, so a reference held by a caller changes with the next trigger.
    const Placement& TriggeredAdPlacement() const override { return triggeredAdPlacement_; }
    int32_t PostbidConsecutiveInterstitialShows() const override { return postbidInterstitialShows_; }
    void SetPostbidConsecutiveInterstitialShows(int32_t value) override { postbidInterstitialShows_ = value; }
    int32_t PostbidConsecutiveRewardShows() const override { return postbidRewardShows_; }
    void SetPostbidConsecutiveRewardShows(int32_t value) override { postbidRewardShows_ = value; }
    int32_t RetentionDay() const override { return retentionDay_; }
    void SetRetentionDay(int32_t value) override { retentionDay_ = value; }
    int32_t GameProgress() const override { return gameProgress_; }
    void SetGameProgress(int32_t value) override { gameProgress_ = value; }
    std::optional<double> GetLastTimeAdWasShown(Ad adType) const override;
    // Interstitial and rewarded times back to never, both streaks 0; the rest is kept.
    void Reset() override;
    void InterstitialTriggered(const Placement& placement) override { triggeredAdPlacement_ = placement; }
    void InterstitialShown(const Placement&) override { interstitial_ = Now(); }
    // Shares one field with InterstitialTriggered, so the latest trigger of either type wins.
    void AppOpenTriggered(const Placement& placement) override { triggeredAdPlacement_ = placement; }
    void AppOpenSkipped(const Placement&) override {}
    void AppOpenDidRequest(const Placement&) override {}
    void AppOpenAdShown(const Placement&) override { appOpen_ = Now(); }
    void AudioAdShown(const Placement&) override { audio_ = Now(); }
    void RewardedAdShown(const Placement&) override { rewarded_ = Now(); }
    // Stamps the same time as a single interstitial, so both count towards one gap.
    void DoubleInterstitialShown(const Placement&) override { interstitial_ = Now(); }

    // The unscaled clock the show times are read on.
    static double Now();

private:
    double interstitial_ = NeverShown;
    double rewarded_ = NeverShown;
    double audio_ = NeverShown;
    double appOpen_ = NeverShown;
    Placement triggeredAdPlacement_;
    int32_t postbidInterstitialShows_ = 0;
    int32_t postbidRewardShows_ = 0;
    // Stays at -1 until the setter is called, which keeps "not set" apart from a real day 0.
    int32_t retentionDay_ = -1;
    int32_t gameProgress_ = -1;
};

}  // namespace QX::Ads

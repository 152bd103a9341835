/*
 * Runs the game's advertisement requests: it asks the profile manager for a unit, shows the ad
 * between waiting layers and answers the caller's callback. The Available methods fill a fresh
 * report, and the Watch and Show methods choose their path from it. Reward and interstitial ads
 * stop a playing level first and start it again after the layers are hidden. Those ads and the
 * background routine share adsSkipBackground, which keeps the routine from starting an
 * interstitial over an ad already under way.
 */
#include "Assets/Scripts/GUI/GUIProfileLayer.h"

#include <algorithm>
#include <cctype>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/GUI/GUIServerLayer.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/GUI/GUILayers.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Frame/Routine.h"

using namespace Quorvik::Engine;
using AdFormat = AdvertisementConst::AdFormat;

namespace {

// An empty text counts as blank too, since all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which a plain char may hold for
// non-ASCII bytes.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void Log(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message("GUIProfileLayer", text);
}

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

bool GUIProfileLayer::ExistReward(AdvertisementUnitReward& unit) const { return ::ProfileManager::AdvertisementReward(unit); }
bool GUIProfileLayer::ExistInterstitial(AdvertisementUnitInter& unit) const { return ::ProfileManager::AdvertisementInter(unit); }
bool GUIProfileLayer::ExistBanner(AdvertisementUnitBanner& unit) const { return ::ProfileManager::AdvertisementBanner(unit); }
bool GUIProfileLayer::ExistInterstitialBackground(AdvertisementUnitInter& unit) const {
    return ::ProfileManager::AdvertisementInterBackground(unit);
}

// True means that at least one way to the reward is open, not that an ad is ready: with enough in
// the bank and no unit, skipAffordable is true, loaded is false and the result is true.
bool GUIProfileLayer::AvailableReward(RewardReport& report) const {
    report = RewardReport();
    report.skipAffordable = BankAvailableBuySkipReward();
    // The order counts: ExistReward gets the unit by reference, and only then is that unit asked
    // whether it exists.
    report.loaded = ExistReward(report.unit) && report.unit.Exist();
    return report.skipAffordable || report.loaded;
}

bool GUIProfileLayer::AvailableReward() const {
    RewardReport report;
    return AvailableReward(report);
}

bool GUIProfileLayer::BankAvailableBuySkipReward() const { return BankEnoughBuy(BankCostSkipReward()); }

GUIProfileLayer::CostValue GUIProfileLayer::BankCostSkipReward() { return AdsSettings::CostSkipReward(); }

bool GUIProfileLayer::BankBuySkipReward(const std::string& placement) {
    const CostValue cost = BankCostSkipReward();
    if (!BankEnoughBuy(cost)) return false;
    return BankBuy(cost, ::AnalyticsManager::EventSpendTicketsPlacement(placement));
}

// The callback's first value is true only when the ad path ran to its end; the second tells
// whether the reward was granted. A paid skip answers (false, true), an ad that was not shown
// (true, false), and a request with no way open (false, false).
void GUIProfileLayer::WatchReward(bool canSkip, const std::string& placement, RewardCallback callback) {
    RewardReport report;
    AvailableReward(report);
    Log("ADS - Prepare reward " + placement + ", skip=" + Flag(canSkip) + " type=" + report.unit.Info());
    if (Blank(placement)) {
        if (callback) callback(false, false);
        return;
    }
    // Paying goes before a loaded ad, and a payment that fails is answered as such without falling
    // back to the ad.
    if (canSkip && report.skipAffordable) {
        const bool paid = BankBuySkipReward(placement);
        MessageRewardResult(paid);
        if (callback) callback(false, paid);
        return;
    }
    if (report.loaded) {
        // A second request while one shows is answered at once, so its caller is never left waiting.
        if (adsRewardShowing) {
            if (callback) callback(false, false);
            return;
        }
        // Both marks are set before the layers open, because showing them and the ad finishes in
        // later callbacks, and frames may pass in which the background routine or a second request
        // looks at them.
        adsSkipBackground = true;
        adsRewardShowing = true;
        const bool paused = PauseLevelForAd();
        // The callbacks outlive this call and its local report, so they carry their own copy of
        // the unit.
        const AdvertisementUnitReward unit = report.unit;
        // The server layer opens first and the overlay second; they are hidden in reverse order.
        // The shared alive flag travels along so that the last step can tell whether this layer
        // still exists.
        GUILayer::Show<GUIServerLayer>([this, alive = alive, unit, placement, paused, callback] {
            GUILayer::Show<GUILayerOverlay>([this, alive, unit, placement, paused, callback] {
                unit.Watch(placement, [this, alive, unit, placement, paused, callback](bool shown, bool) {
                    if (!shown) ::AnalyticsManager::AdNotShown(AdFormat::Reward, unit.Info(), placement);
                    GUILayer::Hide<GUILayerOverlay>([this, alive, placement, paused, callback, shown] {
                        GUILayer::Hide<GUIServerLayer>([this, alive, placement, paused, callback, shown] {
                            if (*alive) {
                                adsRewardShowing = false;
                                ResumeLevelAfterAd(paused);
                                adsSkipBackground = false;
                            }
                            Log("ADS - Reward " + placement);
                            if (shown) {
                                MessageRewardResult(true);
                            } else {
                                MessageRewardFail();
                            }
                            if (callback) callback(true, shown);
                        });
                    });
                });
            });
        });
        return;
    }
    // Reached with no paid skip and no loaded unit. The miss goes to analytics only if the unit
    // allows it.
    if (report.unit.Allow()) ::AnalyticsManager::AdNotShown(AdFormat::Reward, report.unit.Info(), placement);
    if (callback) callback(false, false);
}

// Either the bundle or the boost is enough; without a statistics segment only the boost counts.
bool GUIProfileLayer::IsActiveBundleNoAds() {
    const auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    return (statistics && statistics->NoAdsBundle()) || ::ProfileManager::IsNoAdsBoostActive();
}

bool GUIProfileLayer::AvailableInterstitial(InterReport& report) const {
    report = InterReport();
    report.noAds = IsActiveBundleNoAds();
    report.loaded = ExistInterstitial(report.unit) && report.unit.Exist();
    return report.noAds || report.loaded;
}

// The callback's true means the caller's flow goes on, not that an ad was seen: it is also given
// when ads are switched off or the ad failed to show. False comes for a blank placement or when no
// unit is loaded.
void GUIProfileLayer::WatchInterstitial(const std::string& placement, Callback callback) {
    InterReport report;
    AvailableInterstitial(report);
    Log("ADS - Prepare interstitial " + placement + ", vip=" + Flag(report.noAds) + " type=" + report.unit.Info());
    if (Blank(placement)) {
        if (callback) callback(false);
        return;
    }
    if (report.noAds) {
        if (callback) callback(true);
        return;
    }
    if (report.loaded) {
        adsSkipBackground = true;
        const bool paused = PauseLevelForAd();
        const AdvertisementUnitInter unit = report.unit;
        GUILayer::Show<GUILayerOverlay>([this, alive = alive, unit, placement, paused, callback] {
            unit.Watch(placement, [this, alive, unit, placement, paused, callback](bool shown) {
                if (!shown) ::AnalyticsManager::AdNotShown(AdFormat::Interstitial, unit.Info(), placement);
                GUILayer::Hide<GUILayerOverlay>([this, alive, placement, paused, callback] {
                    ResumeLevelAfterAd(paused);
                    if (*alive) adsSkipBackground = false;
                    Log("ADS - Interstitial " + placement);
                    if (callback) callback(true);
                });
            });
        });
        return;
    }
    if (report.unit.Allow()) ::AnalyticsManager::AdNotShown(AdFormat::Interstitial, report.unit.Info(), placement);
    if (callback) callback(false);
}

bool GUIProfileLayer::AvailableBanner(BannerReport& report) const {
    report = BannerReport();
    report.noAds = IsActiveBundleNoAds();
    report.loaded = ExistBanner(report.unit) && report.unit.Exist();
    return report.noAds || report.loaded;
}

bool GUIProfileLayer::ShowBanner() {
    BannerReport report;
    AvailableBanner(report);
    // With ads switched off AvailableBanner returns true, so the report's fields are read here
    // instead of its result; the answer is false because no banner appears.
    if (report.noAds) return false;
    if (report.loaded) {
        report.unit.Show("");
        return true;
    }
    if (report.unit.Allow()) ::AnalyticsManager::AdNotShown(AdFormat::Banner, report.unit.Info(), "");
    return false;
}

void GUIProfileLayer::HideBanner() {
    // ShowBanner keeps no unit, so it is looked up again here.
    AdvertisementUnitBanner unit;
    if (ExistBanner(unit)) unit.Hide("");
}

// True only when this call stopped the level. A level the player had already paused gives false,
// and ResumeLevelAfterAd then leaves it paused.
bool GUIProfileLayer::PauseLevelForAd() {
    auto* manager = GameLauncher::Manager<::LevelManager>();
    if (!manager || !manager->IsPlaying() || manager->IsPause()) return false;
    manager->StopLevel();
    return true;
}

void GUIProfileLayer::ResumeLevelAfterAd(bool pausedByAd) {
    if (!pausedByAd) return;
    if (auto* manager = GameLauncher::Manager<::LevelManager>()) manager->StartLevel();
}

Vantor::Routine GUIProfileLayer::CoroutineBackground() {
    // The routine holds its own share of the flag, so the flag can still be read after the layer
    // is gone.
    const auto alive = this->alive;
    while (true) {
        auto* profiles = GameLauncher::Manager<::ProfileManager>();
        // A missing manager ends the wait as well; the next loop then returns at once.
        if (!profiles || profiles->IsUserLoad()) break;
        co_await Vantor::NextFrame{};
    }
    while (*alive) {
        auto* profiles = GameLauncher::Manager<::ProfileManager>();
        // Switched-off ads end the routine for good instead of skipping one frame.
        if (!profiles || IsActiveBundleNoAds()) co_return;
        AdvertisementUnitInter unit;
        // The flag is tested first, so the profile manager is not asked for a unit while another
        // ad holds it.
        if (!adsSkipBackground && profiles->IsUserPlay() && ExistInterstitialBackground(unit) && unit.Exist()) {
            const std::string placement = AnalyticsSettings::PlacementInterBackground();
            // Set before the overlay is shown: the loop comes round again on the next frame and
            // would otherwise start a second ad. The last callback clears it.
            adsSkipBackground = true;
            const bool paused = PauseLevelForAd();
            GUILayer::Show<GUILayerOverlay>([this, alive, unit, placement, paused] {
                unit.Watch(placement, [this, alive, unit, placement, paused](bool shown) {
                    if (!shown) ::AnalyticsManager::AdNotShown(AdFormat::Interstitial, unit.Info(), placement);
                    GUILayer::Hide<GUILayerOverlay>([this, alive, placement, paused] {
                        ResumeLevelAfterAd(paused);
                        Log("ADS - Interstitial " + placement);
                        if (*alive) adsSkipBackground = false;
                    });
                });
            });
        }
        co_await Vantor::NextFrame{};
    }
}

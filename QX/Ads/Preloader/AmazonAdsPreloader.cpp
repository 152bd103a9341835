/*
 * Sends one Amazon pre-bid request per ad format and passes the result to the MAX unit before the
 * caller's callback runs. The preload calls go through Gate, which lets the first one on to
 * Request. There the answer, the error and a timer compete for one shared flag, and the winner
 * posts Finish to the main loop. The per-format flags have no lock, so the preload calls belong on
 * the main loop too.
 */
#include "QX/Ads/Preloader/AmazonAdsPreloader.h"

#include <cmath>

#include "QX/Utilities/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/Timers.h"
#include "Vantor/Services/Mediation/MediationNetworkFake.h"

namespace QX::Ads::Preloader {

namespace {
using Aps = Vantor::ApsFake;
using Max = Vantor::MediationNetworkFake;
const std::string Empty;
constexpr float DefaultTimeoutSeconds = 3.0f;

// A bound that never ends (not a number, infinite) or lies in the past would hold the first
// loads for good or drop every bid: the default stands instead.
float CheckedTimeout(float seconds) {
    // 0 passes. NaN and -1 already fail the second test, so isfinite is there for positive
    // infinity, which would pass it.
    if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
    QX::Utilities::DevLog::Warn("Amazon pre-bid time-out " + Quorvik::Engine::StringExtension::ExtToString(static_cast<double>(seconds)) +
                                " s is not a time; waiting " +
                                Quorvik::Engine::StringExtension::ExtToString(static_cast<double>(DefaultTimeoutSeconds)) + " s");
    return DefaultTimeoutSeconds;
}
}  // namespace

// Inside the parentheses the names mean the parameters, so CheckedTimeout gets the caller's value,
// not the unset field.
AmazonAdsPreloader::AmazonAdsPreloader(std::shared_ptr<Config::IAmazonAdsSettings> adsSettings,
                                       std::shared_ptr<Providers::IApplovinAdsSettings> applovinAdsSettings,
                                       float timeoutSeconds)
    : adsSettings(std::move(adsSettings)), applovinAdsSettings(std::move(applovinAdsSettings)), timeoutSeconds(CheckedTimeout(timeoutSeconds)) {}

// A result still waiting in the main loop finds this flag false or gone and skips Finish and the
// caller's callback. It is a plain bool, so destroy the preloader on the main loop, where the flag
// is read.
AmazonAdsPreloader::~AmazonAdsPreloader() { *alive = false; }

void AmazonAdsPreloader::Initialize(std::function<void(bool)> initializeCallback) {
    // Success is reported at once, with or without settings; nothing here waits for Amazon.
    Aps::Instance().Initialize(adsSettings ? adsSettings->AmazonAppId() : Empty);
    if (initializeCallback) initializeCallback(true);
}

void AmazonAdsPreloader::PreloadBanner(std::function<void()> adPreloaded) { Gate(Kind::Banner, std::move(adPreloaded)); }
void AmazonAdsPreloader::PreloadInterstitial(std::function<void()> adPreloaded) {
    Gate(Kind::Interstitial, std::move(adPreloaded));
}
void AmazonAdsPreloader::PreloadRewardedAd(std::function<void()> adPreloaded) { Gate(Kind::Rewarded, std::move(adPreloaded)); }

AmazonAdsPreloader::Flags& AmazonAdsPreloader::FlagsOf(Kind kind) {
    return kind == Kind::Banner ? banner : kind == Kind::Interstitial ? interstitial : rewarded;
}

void AmazonAdsPreloader::Gate(Kind kind, std::function<void()> adPreloaded) {
    Flags& flags = FlagsOf(kind);
    if (flags.preparing) return;
    // prepared is never reset, so a format is asked once even if it fails or times out. The first
    // call sets both flags; after Finish only prepared is true, and a further call goes straight
    // to its callback.
    if (!flags.prepared) {
        flags.prepared = true;
        Request(kind, std::move(adPreloaded));
        return;
    }
    if (adPreloaded) adPreloaded();
}

void AmazonAdsPreloader::Request(Kind kind, std::function<void()> adPreloaded) {
    Flags& flags = FlagsOf(kind);
    if (flags.preparing) return;
    flags.preparing = true;
    auto& max = *Max::Max();
    Aps::AdRequest request;
    std::string unitId;
    // The setter for the unit's format, picked together with the unit id below, so the answer and
    // error handlers need no branch for it.
    void (Max::*attach)(const std::string&, const std::string&, const std::string&) = nullptr;
    const auto& slot = [&](const std::string& (Config::IAmazonAdsSettings::*id)() const) -> const std::string& {
        return adsSettings ? (adsSettings.get()->*id)() : Empty;
    };
    const auto& unit = [&](const std::string& (Providers::IApplovinAdsSettings::*id)() const) -> std::string {
        return applovinAdsSettings ? (applovinAdsSettings.get()->*id)() : Empty;
    };
    if (kind == Kind::Banner) {
        const bool tablet = max.IsTablet();
        // One test picks size and slot, so they must stay paired: 728 by 90 with the tablet slot,
        // 320 by 50 with the phone slot.
        request = {Aps::Format::Banner, tablet ? 728 : 320, tablet ? 90 : 50,
                   tablet ? slot(&Config::IAmazonAdsSettings::BannerTabletSlotId)
                          : slot(&Config::IAmazonAdsSettings::BannerPhoneSlotId),
                   Aps::NetworkMax};
        unitId = unit(&Providers::IApplovinAdsSettings::BannerAdUnitId);
        attach = &Max::SetBannerLocalExtraParameter;
    } else if (kind == Kind::Interstitial) {
        request = {Aps::Format::Video, 320, 480, slot(&Config::IAmazonAdsSettings::InterstitialSlotId), Aps::NetworkMax};
        unitId = unit(&Providers::IApplovinAdsSettings::InterstitialAdUnitId);
        attach = &Max::SetInterstitialLocalExtraParameter;
    } else {
        request = {Aps::Format::Video, 320, 480, slot(&Config::IAmazonAdsSettings::RewardedSlotId), Aps::NetworkMax};
        unitId = unit(&Providers::IApplovinAdsSettings::RewardedAdUnitId);
        attach = &Max::SetRewardedAdLocalExtraParameter;
    }
    // Exactly one of the answer and the time-out ends the request.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::weak_ptr<bool> live = alive;
    // The handlers that copy this may outlive the preloader, so `this` is used only after live has
    // been checked on the main loop.
    auto finish = [this, live, kind, adPreloaded](bool warn, std::string line) {
        Vantor::MainThread::Post([this, live, kind, warn, line = std::move(line), adPreloaded] {
            auto still = live.lock();
            if (still && *still) Finish(kind, warn, line, adPreloaded);
        });
    };
    static const char* const names[] = {"banner", "interstitial", "rewarded ad"};
    // The index is the order of Kind (Banner 0, Interstitial 1, Rewarded 2), so the enum and the
    // table must change together.
    const std::string name = names[static_cast<int>(kind)];
    Aps::Instance().LoadAd(
        request,
        // The Amazon callback's own thread: only the local extra is set there.
        [ended, unitId, attach, finish, kind](const Aps::Response& response) {
            // exchange returns the old value: the first to arrive reads false and goes on, a later
            // one reads true and leaves. The extra is set before finish posts, so it is in place
            // when adPreloaded runs.
            if (ended->exchange(true)) return;
            (Max::Max().get()->*attach)(unitId, "amazon_ad_response", response.nativeObject);
            finish(false, kind == Kind::Banner ? "Amazon banner loaded"
                          : kind == Kind::Interstitial ? "Loaded amazon interstitial"
                                                        : "Loaded amazon rewarded ad");
        },
        [ended, unitId, attach, finish, kind, name](const Aps::Error& error) {
            if (ended->exchange(true)) return;
            (Max::Max().get()->*attach)(unitId, "amazon_ad_error", error.nativeObject);
            finish(true, kind == Kind::Banner ? "Failed to load amazon banner with message: " + error.nativeObject
                                              : "Failed to load amazon " + name + " with message " + error.errorMessage);
        });
    // The timer is not cancelled by an answer; it then finds ended already true. The seconds are
    // copied, because reading the field would need a live preloader. A time-out sets no local
    // extra.
    Vantor::Timers::After(timeoutSeconds, [ended, finish, name, seconds = timeoutSeconds] {
        if (ended->exchange(true)) return;
        finish(true, "Amazon " + name + " pre-bid timed out after " +
                         Quorvik::Engine::StringExtension::ExtToString(static_cast<double>(seconds)) + " s");
    });
}

void AmazonAdsPreloader::Finish(Kind kind, bool warn, const std::string& line, const std::function<void()>& adPreloaded) {
    if (warn) Utilities::DevLog::Warn(line);
    else Utilities::DevLog::Info(line);
    // The callback last: the preload step may drop this preloader from it.
    FlagsOf(kind).preparing = false;
    // Touch no member after this call. line and adPreloaded belong to the posted lambda, so they
    // stay valid if the callback destroys the preloader.
    if (adPreloaded) adPreloaded();
}

}  // namespace QX::Ads::Preloader

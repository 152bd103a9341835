#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Helpers/PrefsValue.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// The link service: opens the store page, the studio's pages and the support mail, and keeps
// the store identity, the latest version text and the update request in the preferences store,
// refreshed after launch (App Store lookup and Android once a day, the app-info document at most
// once in six days). The update request belongs to the app version it was given for. Main thread,
// except the decoding of answers on a background worker.
class LinkGlobal : public AppGlobal {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.LinkGlobal";
    static constexpr int32_t RequestTimeout = 30;
    // Answers beyond this size are refused unread.
    static constexpr size_t MaxAnswerBytes = 1 << 20;
    static constexpr const char* Mask = "#####";
    // Deployment settings: the stores' hosts.
    static inline std::string AppStoreWeb = "https://apps.apple.com";
    static inline std::string AppStoreApp = "itms-apps://apps.apple.com";
    static inline std::string AppStoreLookup = "https://itunes.apple.com";
    static inline std::string AppStoreTest = "https://testflight.apple.com";
    static inline std::string GooglePlayWeb = "https://play.google.com";

    static void RegisterTypes();

    // Base address of the developer's app-info service (a deployment setting).
    std::string apps;
    PrefsValue<std::string> prefsAppIdentity = PrefsValue<>::String("global.link.identity");
    PrefsValue<std::string> prefsAppVersion = PrefsValue<>::String("global.link.version");
    PrefsValue<bool> prefsAppUpdate = PrefsValue<>::Bool("global.link.update");
    // The app version the update request was stored for.
    PrefsValue<std::string> prefsAppUpdateFor = PrefsValue<>::String("global.link.update.version");
    PrefsValue<int32_t> prefsLastApple = PrefsValue<>::Int("global.link.fetch.apple");
    PrefsValue<int32_t> prefsLastGoogle = PrefsValue<>::Int("global.link.fetch.google");
    PrefsValue<int32_t> prefsLastPlatform = PrefsValue<>::Int("global.link.fetch.platform");

    Vantor::Routine LaunchGlobal() override;
    // True once this run's requests have ended; their answers are stored when decoded.
    bool IsRefreshed() const { return refreshed; }

    static void RateUs(bool native);
    static void FollowUs();
    static void InstagramUs();
    static void FacebookUs();
    static void RedditUs();
    static void EmailUs(const std::optional<std::string>& identity);
    static void Test();
    static std::optional<std::string> ApplicationIdentity();
    static std::optional<std::string> ApplicationVersion();
    // False once the running version differs from the one the request was stored for.
    static bool ApplicationUpdate();
    static bool IsLink(const std::string& check, std::optional<std::string>& link);

    std::string StoreLinkWeb(const std::string& platform, const std::string& homepage) const;
    std::string StoreLinkApp(const std::string& platform, const std::string& homepage) const;
    std::string StoreLink(bool native, const std::string& platform, const std::string& homepage) const;
    std::string TestLink(const std::string& platform) const;
    // The support mail's text for an identity (null or empty shows the mask).
    static std::string EmailBody(const std::optional<std::string>& identity);

    // Whole UTC days from 2020-01-01 to the corrected clock's now.
    static int32_t Today();

    std::optional<std::string> IdentityValue() const;
    std::optional<std::string> VersionValue() const;
    bool UpdateValue() const;
    void StoreUpdate(bool update) const;

private:
    bool refreshed = false;

    static void Open(const std::string& link);
    static std::string HomepageLink();
    Vantor::Routine AppleRefresh();
    void AndroidRefresh();
    Vantor::Routine PlatformRefresh();
    // Decoding on a worker, storing on the main thread: the values go by copy, never the service.
    static void DecodeApple(std::string body, PrefsValue<std::string> identity, PrefsValue<std::string> version);
    static void DecodePlatform(std::string body, PrefsValue<bool> update, PrefsValue<std::string> updateFor,
                               PrefsValue<std::string> version);
};

}  // namespace Quorvik::Engine

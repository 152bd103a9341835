#include "Runtime/Engine/Date/Global/LinkGlobal.h"

#include <memory>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Async/WaitForWeb.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Date/Global/LinkSetting.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/WebUtils.h"
#include "Runtime/Engine/Json/JsonExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Native/MailNative.h"
#include "Runtime/Engine/Native/TrackNative.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Services/Native/NativeShell.h"

namespace Quorvik::Engine {
namespace {

constexpr const char* Sender = "LinkGlobal";

void Message(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(Sender, text);
}

void Warn(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(Sender, text);
}

bool IsApple(const std::string& platform) {
    return platform == "OSXEditor" || platform == "OSXPlayer" || platform == "IPhonePlayer" || platform == "tvOS" ||
           platform == "OSXServer";
}

std::string Escape(const std::string& text) { return WebUtils::Data::EncodeUrlEscape(text); }

// A JSON value's text: a string as it stands, anything else in its JSON form.
std::string ValueText(const JsonValue& value) {
    if (value.IsString()) return *value.AsString();
    return JsonUtils::Json::Serialize(value);
}

std::shared_ptr<JsonObject> Decode(const std::string& body) {
    if (body.size() > LinkGlobal::MaxAnswerBytes) return nullptr;
    return JsonUtils::ObjectDecode(body);
}

std::string Setting(std::string LinkSetting::*field) {
    return SettingAsset::SettingsValue<LinkSetting>([field](LinkSetting& asset) { return asset.*field; });
}

// Every link and the mail need the studio's settings: without them nothing opens, store pages
// included.
bool HasSetting() { return SettingGlobal::Is<LinkSetting>(); }

}  // namespace

void LinkGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    Vantor::Type::Register<LinkGlobal>("LinkGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    RegisterTemplate<LinkGlobal>("LinkGlobal");
    LinkSetting::Register();
}

int32_t LinkGlobal::Today() {
    return static_cast<int32_t>(DateUtils::ExtRoundDays(DateGlobal::UtcNow() - DateGlobal::QkgEpoch));
}

Vantor::Routine LinkGlobal::LaunchGlobal() {
    co_await AppGlobal::LaunchGlobal();
    UpdateValue();  // drops a request left from another app version
    const std::string& platform = App::Platform().Runtime();
    if (IsApple(platform)) {
        co_await AppleRefresh();
    } else if (platform == "Android") {
        AndroidRefresh();
    }
    co_await PlatformRefresh();
    refreshed = true;
}

Vantor::Routine LinkGlobal::AppleRefresh() {
    const int32_t today = Today();
    if (prefsLastApple.Value() >= today) co_return;
    const std::string bundle = App::Info().Bundle();
    auto web = std::make_unique<WaitForWeb>(AppStoreLookup + "/lookup?bundleId=" + Escape(bundle), RequestTimeout);
    co_await *web;
    std::string body;
    if (web->TryDownload(body)) {
        prefsLastApple.Value(today);
        Async::Background([body = std::move(body), identity = prefsAppIdentity, version = prefsAppVersion]() mutable {
            DecodeApple(std::move(body), identity, version);
        });
    }
    web->Dispose();
}

void LinkGlobal::AndroidRefresh() {
    const int32_t today = Today();
    if (prefsLastGoogle.Value() >= today) return;
    prefsLastGoogle.Value(today);
    prefsAppIdentity.Value(App::Info().Bundle());
    prefsAppVersion.Value(App::Info().Version());
}

Vantor::Routine LinkGlobal::PlatformRefresh() {
    if (SettingAsset::IsBlank(apps)) {
        Message("Skip app info: no address");
        co_return;
    }
    const int32_t today = Today();
    if (prefsLastPlatform.Value() + 5 >= today) co_return;
    auto web = std::make_unique<WaitForWeb>(apps + "/" + Escape(App::Info().Bundle()), RequestTimeout);
    co_await *web;
    std::string body;
    if (web->TryDownload(body)) {
        prefsLastPlatform.Value(today);
        Async::Background([body = std::move(body), update = prefsAppUpdate, updateFor = prefsAppUpdateFor,
                           version = prefsAppVersion]() mutable {
            DecodePlatform(std::move(body), update, updateFor, version);
        });
    }
    web->Dispose();
}

void LinkGlobal::DecodeApple(std::string body, PrefsValue<std::string> identity, PrefsValue<std::string> version) {
    const std::string bundle = App::Info().Bundle();
    const auto json = Decode(body);
    std::shared_ptr<JsonArray> results;
    if (!json || !JsonExtension::JsonTryGetValue(json.get(), "results", results) || !results || results->empty()) {
        Async::Foreground([bundle] { Warn("Lookup without results for package:<" + bundle + ">"); });
        return;
    }
    const auto first = (*results)[0].AsObject();
    if (!first) return;
    JsonValue value;
    if (JsonExtension::JsonTryGetValue(first.get(), "trackId", value)) {
        Async::Foreground([identity, bundle, text = ValueText(value)] {
            identity.Value(text);
            Message("Found for package:<" + bundle + "> id:<" + text + ">");
        });
    }
    if (JsonExtension::JsonTryGetValue(first.get(), "version", value)) {
        Async::Foreground([version, bundle, text = ValueText(value)] {
            version.Value(text);
            Message("Found for package:<" + bundle + "> version:<" + text + ">");
        });
    }
}

void LinkGlobal::DecodePlatform(std::string body, PrefsValue<bool> update, PrefsValue<std::string> updateFor,
                                PrefsValue<std::string> version) {
    const std::string bundle = App::Info().Bundle();
    const std::string running = App::Info().Version();
    const auto json = Decode(body);
    if (!json) {
        Async::Foreground([bundle] { Warn("App info is no JSON object for package:<" + bundle + ">"); });
        return;
    }
    JsonValue value;
    if (JsonExtension::JsonTryGetValue(json.get(), "update", value)) {
        // A flag of another type spoils the whole document.
        if (!value.IsBoolean()) {
            Async::Foreground([bundle] { Warn("App info update is no flag for package:<" + bundle + ">"); });
            return;
        }
        Async::Foreground([update, updateFor, bundle, running, flag = value.Boolean()] {
            updateFor.Value(running);
            update.Value(flag);
            Message("Found for package:<" + bundle + "> update:<" + (flag ? "True" : "False") + ">");
        });
    }
    if (JsonExtension::JsonTryGetValue(json.get(), "version", value)) {
        Async::Foreground([version, bundle, text = ValueText(value)] {
            version.Value(text);
            Message("Found for package:<" + bundle + "> version:<" + text + ">");
        });
    }
}

std::optional<std::string> LinkGlobal::IdentityValue() const {
    if (!prefsAppIdentity.Has()) return std::nullopt;
    return prefsAppIdentity.Value();
}

std::optional<std::string> LinkGlobal::VersionValue() const {
    if (!prefsAppVersion.Has()) return std::nullopt;
    return prefsAppVersion.Value();
}

bool LinkGlobal::UpdateValue() const {
    if (!prefsAppUpdate.Value()) return false;
    // A request stored for another version (or before versions were kept) is stale: the app
    // has been updated since.
    if (prefsAppUpdateFor.Value() != App::Info().Version()) {
        prefsAppUpdate.Value(false);
        prefsAppUpdateFor.Delete();
        return false;
    }
    return true;
}

void LinkGlobal::StoreUpdate(bool update) const {
    prefsAppUpdateFor.Value(App::Info().Version());
    prefsAppUpdate.Value(update);
}

std::optional<std::string> LinkGlobal::ApplicationIdentity() {
    LinkGlobal* service = AppGlobal::Instance<LinkGlobal>();
    return service != nullptr ? service->IdentityValue() : std::nullopt;
}

std::optional<std::string> LinkGlobal::ApplicationVersion() {
    LinkGlobal* service = AppGlobal::Instance<LinkGlobal>();
    return service != nullptr ? service->VersionValue() : std::nullopt;
}

bool LinkGlobal::ApplicationUpdate() {
    LinkGlobal* service = AppGlobal::Instance<LinkGlobal>();
    return service != nullptr && service->UpdateValue();
}

bool LinkGlobal::IsLink(const std::string& check, std::optional<std::string>& link) {
    link.reset();
    if (SettingAsset::IsBlank(check)) return false;
    link = check;
    return true;
}

void LinkGlobal::Open(const std::string& link) {
    std::optional<std::string> checked;
    if (HasSetting() && IsLink(link, checked)) Vantor::NativeShell::OpenURL(*checked);
}

std::string LinkGlobal::HomepageLink() { return Setting(&LinkSetting::homepage); }

std::string LinkGlobal::StoreLinkWeb(const std::string& platform, const std::string& homepage) const {
    const std::string identity = IdentityValue().value_or("");
    if (platform == "IPhonePlayer") return AppStoreWeb + "/app/id" + identity;
    if (platform == "Android") return GooglePlayWeb + "/store/apps/details?id=" + Escape(identity) + "&hl=en";
    return homepage;
}

std::string LinkGlobal::StoreLinkApp(const std::string& platform, const std::string& homepage) const {
    const std::string identity = IdentityValue().value_or("");
    if (platform == "IPhonePlayer") return AppStoreApp + "/app/id" + identity;
    if (platform == "Android") return "market://details?id=" + identity;
    return homepage;
}

std::string LinkGlobal::StoreLink(bool native, const std::string& platform, const std::string& homepage) const {
    if (platform == "IPhonePlayer") return native ? StoreLinkApp(platform, homepage) : StoreLinkWeb(platform, homepage);
    if (platform == "Android") return StoreLinkWeb(platform, homepage);
    return homepage;
}

std::string LinkGlobal::TestLink(const std::string& platform) const {
    const std::string identity = IdentityValue().value_or("");
    if (platform == "IPhonePlayer") return AppStoreTest + "/v1/app/" + identity;
    if (platform == "Android") return GooglePlayWeb + "/apps/test/" + identity + "/" + App::Info().Build();
    return "";
}

void LinkGlobal::RateUs(bool native) {
    if (LinkGlobal* service = AppGlobal::Instance<LinkGlobal>()) {
        Open(service->StoreLink(native, App::Platform().Runtime(), HomepageLink()));
    }
}

void LinkGlobal::FollowUs() {
    if (LinkGlobal* service = AppGlobal::Instance<LinkGlobal>()) {
        Open(service->StoreLinkWeb(App::Platform().Runtime(), HomepageLink()));
    }
}

void LinkGlobal::InstagramUs() { Open(Setting(&LinkSetting::instagram)); }
void LinkGlobal::FacebookUs() { Open(Setting(&LinkSetting::facebook)); }
void LinkGlobal::RedditUs() { Open(Setting(&LinkSetting::reddit)); }

void LinkGlobal::Test() {
    if (LinkGlobal* service = AppGlobal::Instance<LinkGlobal>()) Open(service->TestLink(App::Platform().Runtime()));
}

std::string LinkGlobal::EmailBody(const std::optional<std::string>& identity) {
    const auto& info = App::Info();
    auto orMask = [](const std::optional<std::string>& text) {
        return text && !text->empty() ? *text : std::string(Mask);
    };
    std::optional<std::string> idfa;
    std::optional<std::string> idfv;
    std::optional<std::string> idud;
    if (!TrackNative::AdvertiseIdentifier(idfa)) idfa.reset();
    if (!TrackNative::VendorIdentifier(idfv)) idfv.reset();
    if (!TrackNative::DeviceIdentifier(idud)) idud.reset();
    std::string screen = "(0, 0)";
    if (const App::AppWindow* window = App::Window()) {
        const auto size = window->ViewResolution();
        screen = "(" + std::to_string(size.x) + ", " + std::to_string(size.y) + ")";
    }
    const std::string line = "____________________\n";
    return line + "User: " + orMask(identity) + "\nBundle: " + info.Bundle() + "\nVersion: " + info.VersionBuild() +
           "\nEngine: " + info.EngineLicense() + "\nIDFA: " + orMask(idfa) + "\nIDFV: " + orMask(idfv) +
           "\nIDUD: " + orMask(idud) + "\nREGION: " + EnumUtils::Name(info.Region()) +
           "\nZONE: " + EnumUtils::Name(info.Zone()) + "\nLANGUAGE: " + info.Language() + "\nSANDBOX: " +
           info.Sandbox() + "\nINSTALL: " + info.Install() + "\nMODEL: " + info.Model() + "\nVENDOR: " +
           info.Vendor() + "\nSCREEN: " + screen + "\nSYSTEM: " + info.OS() + "\nGRAPHIC: " + info.GPU() + "\n" +
           line + "\n";
}

void LinkGlobal::EmailUs(const std::optional<std::string>& identity) {
    const std::string email = Setting(&LinkSetting::email);
    std::optional<std::string> recipient;
    if (!HasSetting() || !IsLink(email, recipient)) return;
    MailNative::SendEmail(*recipient, App::Info().Bundle(), EmailBody(identity));
}

}  // namespace Quorvik::Engine

#include "Runtime/Engine/Network/StandaloneManager.h"

#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Prefs/Prefs.h"

namespace Quorvik::Engine {

namespace {

// A key's value before a change, to put back when the commit fails.
struct Kept {
    std::string key;
    std::optional<std::string> value;
    bool unreadable = false;  // a stored row that does not read as text: it goes back as the file holds it

    explicit Kept(std::string name) : key(std::move(name)) {
        std::string bytes;
        if (PlayerPrefsUtils::HasKey(key)) value = PlayerPrefsUtils::GetString(key);
        else unreadable = Vantor::Prefs::TryUnreadable(key, bytes);
    }
    void Restore() const {
        if (value) PlayerPrefsUtils::SetString(key, *value, false);
        else if (unreadable) Vantor::Prefs::Revert(key);
        else PlayerPrefsUtils::DeleteKey(key, false);
    }
};

// What a profile row that does not read as text answers: no save document, so it reads as a
// damaged save (kept aside and replaced), never as a first start.
constexpr const char* UnreadableText = "unreadable";

}  // namespace

StandaloneManager::~StandaloneManager() { Unsubscribe(); }

void StandaloneManager::LoadUser(const std::string& uid, IDatabaseManager::LoadCallback callback) {
    if (uid.empty()) {
        if (callback) callback(std::nullopt);
        return;
    }
    PlayerPrefsUtils::SetString(PrefsUid, uid);
    std::string bytes;
    if (!PlayerPrefsUtils::HasKey(PrefsProfile) && Vantor::Prefs::TryUnreadable(PrefsProfile, bytes)) {
        Warning(std::string("Stored profile under <") + PrefsProfile + "> does not read as text: read as damaged");
        // A backup once kept is never replaced.
        if (!damaged && !bytes.empty() && !PlayerPrefsUtils::HasKey(PrefsBackup)) damaged = std::move(bytes);
        if (callback) callback(std::string(UnreadableText));
        return;
    }
    const std::string text = PlayerPrefsUtils::GetString(PrefsProfile, "");
    if (callback) callback(text);
}

bool StandaloneManager::Stored() {
    std::string bytes;
    return PlayerPrefsUtils::HasKey(PrefsProfile) || Vantor::Prefs::TryUnreadable(PrefsProfile, bytes);
}

void StandaloneManager::SaveUser(const std::string& uid, const std::string& text,
                                 IDatabaseManager::ResultCallback callback) {
    if (uid.empty()) {
        if (callback) callback(false);
        return;
    }
    // The uid seldom changes: left alone when it is the stored one, the commit writes the
    // profile's row only and nothing of it needs keeping for a rollback.
    const bool sameUid = PlayerPrefsUtils::HasKey(PrefsUid) && PlayerPrefsUtils::GetString(PrefsUid) == uid;
    const std::optional<Kept> keptUid = sameUid ? std::nullopt : std::optional<Kept>(std::in_place, PrefsUid);
    const Kept keptProfile(PrefsProfile);
    const bool backup = damaged && !PlayerPrefsUtils::HasKey(PrefsBackup);
    if (backup) PlayerPrefsUtils::SetString(PrefsBackup, *damaged, false);
    if (!sameUid) PlayerPrefsUtils::SetString(PrefsUid, uid, false);
    PlayerPrefsUtils::SetString(PrefsProfile, text, false);
    const bool ok = PlayerPrefsUtils::Save();
    if (ok) {
        if (backup) Warning(std::string("Damaged profile kept under <") + PrefsBackup + ">");
        damaged.reset();
    } else {
        if (keptUid) keptUid->Restore();
        keptProfile.Restore();
        if (backup) PlayerPrefsUtils::DeleteKey(PrefsBackup, false);
    }
    if (callback) callback(ok);
}

void StandaloneManager::DeleteUser(const std::string& uid, IDatabaseManager::ResultCallback callback) {
    if (uid.empty()) {
        if (callback) callback(false);
        return;
    }
    PlayerPrefsUtils::SetString(PrefsUid, uid, false);
    PlayerPrefsUtils::DeleteKey(PrefsProfile, false);
    const bool ok = PlayerPrefsUtils::Save();
    if (callback) callback(ok);
}

void StandaloneManager::DamageUser(const std::string&) {
    // One slot per device: whatever uid asks, the stored text is the one at risk. A backup once
    // kept is never replaced.
    if (damaged || PlayerPrefsUtils::HasKey(PrefsBackup) || !PlayerPrefsUtils::HasKey(PrefsProfile)) return;
    std::string text = PlayerPrefsUtils::GetString(PrefsProfile, "");
    if (!text.empty()) damaged = std::move(text);
}

void StandaloneManager::NotifyLink(IDeeplinkManager::Handler handler) {
    Unsubscribe();
    service = std::move(handler);
    if (!service) return;
    subscription = Vantor::Application::deepLinkActivated.Add([this](const std::string& url) { ProcessLink(url); });
    ProcessLink(Vantor::Application::absoluteURL());
}

void StandaloneManager::ProcessLink(const std::string& text) {
    if (StringExtension::ExtIsBlank(text)) return;
    Uri uri;
    if (!Uri::TryParse(text, uri)) return;
    if (service) service(uri);
}

void StandaloneManager::Unsubscribe() {
    if (subscription != 0) Vantor::Application::deepLinkActivated.Remove(subscription);
    subscription = 0;
}

void StandaloneManager::SignInUser(bool, const User&, Provider, IAuthenticateManager::Callback callback) {
    if (callback) callback(false, User());
}

void StandaloneManager::SignOutUser() {}

bool StandaloneManager::AvailableProvider(Provider) { return false; }

void StandaloneManager::SignInCustom(bool, const User&, const Claims&, IAuthenticateManager::Callback callback) {
    if (callback) callback(false, User());
}

bool StandaloneManager::IsLinkUser(Provider) { return false; }

void StandaloneManager::LinkUser(Provider, Done callback) {
    if (callback) callback();
}

void StandaloneManager::UnlinkUser(Provider, Done callback) {
    if (callback) callback();
}

Vantor::Routine StandaloneManager::LaunchManager() {
    const std::string version = App::Info().Version();
    const ModeMap* map = nullptr;
    if (IApplicationManager::Modes()->TryVersion(version, map))
        Message("Version:<" + version + "> has modes:<" + std::to_string(map->Values().size()) + ">");
    else
        Message("Version:<" + version + "> hasn't modes");
    const CurrencyValue::List currencies = IApplicationManager::Currencies();
    if (currencies.empty())
        Message("Version:<" + version + "> hasn't currencies");
    else
        Message("Version:<" + version + "> has currencies:<" + std::to_string(currencies.size()) + ">");
    co_await AbstractManager::LaunchManager();
}

void StandaloneManager::DestroyManager() {
    Unsubscribe();
    service = nullptr;
    AbstractManager::DestroyManager();
}

}  // namespace Quorvik::Engine

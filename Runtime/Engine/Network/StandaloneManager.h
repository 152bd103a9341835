#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Network/IApplicationManager.h"
#include "Runtime/Engine/Network/IAuthenticateManager.h"
#include "Runtime/Engine/Network/IDatabaseManager.h"
#include "Runtime/Engine/Network/IDeeplinkManager.h"

namespace Quorvik::Engine {

// The offline back end: the device's one profile in the preferences store, a standalone build
// with access and version always granted, every sign-in refused, and the application's deep
// links forwarded to whoever registered. The game derives from it only to add its currencies.
class StandaloneManager : public AbstractManager,
                          public IApplicationManager::IInterface,
                          public IDatabaseManager::IInterface,
                          public IDeeplinkManager::IInterface,
                          public IAuthenticateManager::IInterface {
public:
    static constexpr const char* PrefsUid = "manager.standalone.uid";
    static constexpr const char* PrefsProfile = "manager.standalone.profile";
    // A stored text that did not read cleanly, kept as it was when a save replaced it.
    static constexpr const char* PrefsBackup = "manager.standalone.profile.backup";

    using User = IAuthenticateManager::User;
    using Provider = IAuthenticateManager::Provider;
    using Claims = std::map<std::string, std::string>;
    using Done = std::function<void()>;

    ~StandaloneManager() override;

    // A profile row is stored, whether or not it reads as text.
    static bool Stored();

    // A stored profile row that does not read as text answers a text that reads as damage, and
    // its bytes are kept under PrefsBackup at the next save.
    void LoadUser(const std::string& uid, IDatabaseManager::LoadCallback callback) override;
    // Both keys go in one commit; the answer is the commit's result, and a failed commit leaves
    // what the store held before.
    void SaveUser(const std::string& uid, const std::string& text, IDatabaseManager::ResultCallback callback) override;
    void DeleteUser(const std::string& uid, IDatabaseManager::ResultCallback callback) override;
    void DamageUser(const std::string& uid) override;
    void NotifyLink(IDeeplinkManager::Handler handler) override;
    void SignInUser(bool automatic, const User& user, Provider provider,
                    IAuthenticateManager::Callback callback) override;
    void SignOutUser() override;
    bool StandaloneBuild() override { return true; }
    bool AvailableAccess() override { return true; }
    bool ActualVersion() override { return true; }
    std::shared_ptr<const ModeGame> Modes() override { return ModeGame::Empty(); }
    CurrencyValue::List Currencies() override { return {}; }
    virtual bool AvailableProvider(Provider provider);
    virtual void SignInCustom(bool automatic, const User& user, const Claims& claims,
                              IAuthenticateManager::Callback callback);
    virtual bool IsLinkUser(Provider provider);
    virtual void LinkUser(Provider provider, Done callback);
    virtual void UnlinkUser(Provider provider, Done callback);

protected:
    Vantor::Routine LaunchManager() override;
    void DestroyManager() override;

private:
    // Blank text, or text that is no URI, is dropped without a word.
    void ProcessLink(const std::string& text);
    void Unsubscribe();

    IDeeplinkManager::Handler service;
    uint64_t subscription = 0;
    // The damaged text to keep under PrefsBackup at the next save.
    std::optional<std::string> damaged;
};

}  // namespace Quorvik::Engine

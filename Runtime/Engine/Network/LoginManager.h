#pragma once

#include <optional>
#include <string>

#include "Runtime/Engine/Helpers/PrefsValue.h"
#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Network/IAuthenticateManager.h"
#include "Runtime/Engine/Network/ILoginManager.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// Decides who the player is before the profile is prepared: the stored identity (the guest one
// at the first start) in a standalone build, otherwise the stored one confirmed by the sign-in
// facade.
class LoginManager : public AbstractManager, public ILoginManager::IInterface {
public:
    using User = IAuthenticateManager::User;
    using Provider = IAuthenticateManager::Provider;
    using Callback = ILoginManager::Callback;

    static constexpr const char* PrefsKey = "profile.user.login";

    // The stored login record, as the engine's plain JSON object {"system","uid","uname"}.
    struct PrefsLoginJson {
        std::string system;
        std::string uid;
        std::string uname;

        static void JsonFields(JsonAttribute::Table<PrefsLoginJson>& table) {
            table.Json("system", &PrefsLoginJson::system);
            table.Json("uid", &PrefsLoginJson::uid);
            table.Json("uname", &PrefsLoginJson::uname);
        }
    };

    static Vantor::Event<LoginManager*, User>& OnLogin();
    static Vantor::Event<LoginManager*, User>& OnLogout();

    virtual User Info();
    void LoginAutomatic(Callback callback) override;
    virtual void LoginInteractive(Provider provider, Callback callback);
    void Logout() override;
    virtual bool LoginStandalone(User& user);

    const std::optional<PrefsLoginJson>& LoginUser() const { return loginUser; }

    // The identity of a record: its uid and uname, each falling back to the guest's on its own.
    static User PrefsUser(const PrefsLoginJson& record);

protected:
    // The record as stored; the text of the engine's plain serializer.
    PrefsValue<std::string> prefsUser = PrefsValue<>::String(PrefsKey);
    std::optional<PrefsLoginJson> loginUser;

private:
    bool ReadRecord(PrefsLoginJson& record);
    void StoreRecord(const PrefsLoginJson& record);
    // Every login begins with a logout; a standalone build's ends here, logged with `line`.
    bool Begin(const std::string& line, const Callback& callback);
};

}  // namespace Quorvik::Engine

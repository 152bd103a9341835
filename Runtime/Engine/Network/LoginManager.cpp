/*
 * Settles the player's identity from a stored JSON record, accepting it directly in a standalone
 * build and otherwise asking the sign-in facade. Both login paths first run Begin, which logs out
 * and finishes the standalone case. In the other case the sign-in answer stores the record, raises
 * OnLogin and then calls the caller back. loginUser is the record of the current session, while
 * prefsUser outlives logouts and refused sign-ins.
 */
#include "Runtime/Engine/Network/LoginManager.h"

#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Network/IApplicationManager.h"

namespace Quorvik::Engine {

// The event is shared by all instances, so the sender argument tells a listener which manager
// logged in. As a function-local static it is built on the first call, whatever the order of
// static initialisation.
Vantor::Event<LoginManager*, LoginManager::User>& LoginManager::OnLogin() {
    static Vantor::Event<LoginManager*, User> event;
    return event;
}

Vantor::Event<LoginManager*, LoginManager::User>& LoginManager::OnLogout() {
    static Vantor::Event<LoginManager*, User> event;
    return event;
}

LoginManager::User LoginManager::PrefsUser(const PrefsLoginJson& record) {
    const auto& guest = App::Info().Guest();
    return {StringExtension::ExtIsBlank(record.uid) ? guest.first : record.uid,
            StringExtension::ExtIsBlank(record.uname) ? guest.second : record.uname};
}

LoginManager::User LoginManager::Info() { return loginUser ? PrefsUser(*loginUser) : App::Info().Guest(); }

// Returns whether a record is stored, not whether it could be read: damaged text gives true with
// empty fields, which PrefsUser then turns into the guest identity.
bool LoginManager::ReadRecord(PrefsLoginJson& record) {
    record = PrefsLoginJson();
    if (!prefsUser.Has()) return false;
    const std::string text = prefsUser.Value();
    if (!JsonUtils::VantorObjectDecode(text, record)) {
        Warning("Login record <" + std::string(PrefsKey) + "> is damaged; read as empty");
        // A failed decode may have filled some fields, so the record is cleared rather than used
        // half read.
        record = PrefsLoginJson();
    }
    return true;
}

void LoginManager::StoreRecord(const PrefsLoginJson& record) {
    std::string text;
    // If encoding fails the stored text stays as it was, but the session still takes the new
    // record.
    if (JsonUtils::VantorObjectEncode(record, text)) prefsUser.Value(text);
    loginUser = record;
}

bool LoginManager::LoginStandalone(User& user) {
    if (!IApplicationManager::StandaloneBuild()) {
        user = User();
        return false;
    }
    Message("Login Standalone prepare");
    PrefsLoginJson record;
    ReadRecord(record);
    user = PrefsUser(record);
    Message("Login Standalone normal");
    // Stores the resolved identity, so a guest taken at the first start is read back at the next
    // one.
    StoreRecord(PrefsLoginJson{std::string(), user.first, user.second});
    return true;
}

void LoginManager::Logout() {
    // Raised before the reset, while LoginUser still gives the identity that is leaving. Without a
    // session there is no event, but the sign-out below is still sent.
    if (loginUser) OnLogout().Raise(this, User{loginUser->uid, loginUser->uname});
    loginUser.reset();
    IAuthenticateManager::SignOutUser();
}

bool LoginManager::Begin(const std::string& line, const Callback& callback) {
    Logout();
    User user;
    // False means the build is not standalone and the caller must go on to the sign-in facade; the
    // logout has already happened by then.
    if (!LoginStandalone(user)) return false;
    Message(line);
    OnLogin().Raise(this, user);
    if (callback) callback(true, user);
    return true;
}

void LoginManager::LoginAutomatic(Callback callback) {
    if (Begin("Login Automatic standalone", callback)) return;
    PrefsLoginJson record;
    if (!ReadRecord(record)) {
        Message("Login Automatic fail");
        if (callback) callback(false, User());
        return;
    }
    Message("Login Automatic user");
    Message("Login Automatic user system " + record.system);
    Provider provider = Provider::Guest;
    // Text that does not parse as a provider means Guest, whatever the failed parse left in the
    // variable.
    if (!StringExtension::ExtTryToEnum(record.system, provider)) provider = Provider::Guest;
    Vantor::Ref<LoginManager> self(this);
    IAuthenticateManager::SignInUser(true, PrefsUser(record), provider,
                                     [self, callback](bool ok, const User& answer) {
                                         // When the reference no longer holds, the answer is
                                         // dropped: nothing is stored, raised or called back.
                                         if (!self) return;
                                         if (!ok) {
                                             // The stored identity stays: a refusal may be passing.
                                             self->Warning("Login Automatic user error");
                                             self->loginUser.reset();
                                             if (callback) callback(false, User());
                                             return;
                                         }
                                         self->Message("Login Automatic user normal");
                                         self->StoreRecord(PrefsLoginJson{std::string(), answer.first, answer.second});
                                         // Raised after the record is stored, so a listener that
                                         // calls Info already gets the new identity.
                                         OnLogin().Raise(self.get(), answer);
                                         if (callback) callback(true, answer);
                                     });
}

void LoginManager::LoginInteractive(Provider provider, Callback callback) {
    if (Begin("Login Interactive standalone", callback)) return;
    Message("Login Interactive");
    Vantor::Ref<LoginManager> self(this);
    IAuthenticateManager::SignInUser(false, App::Info().Guest(), provider,
                                     [self, provider, callback](bool ok, const User& answer) {
                                         if (!self) return;
                                         if (!ok) {
                                             self->Warning("Login Interactive error");
                                             self->loginUser.reset();
                                             // A failed interactive login answers with the guest
                                             // identity, while a failed automatic one answers with
                                             // an empty user.
                                             if (callback) callback(false, App::Info().Guest());
                                             return;
                                         }
                                         self->Message("Login Interactive normal");
                                         // The provider's name is kept so that the next
                                         // LoginAutomatic can ask the same provider.
                                         self->StoreRecord(
                                             PrefsLoginJson{EnumUtils::Name(provider), answer.first, answer.second});
                                         OnLogin().Raise(self.get(), answer);
                                         if (callback) callback(true, answer);
                                     });
}

}  // namespace Quorvik::Engine

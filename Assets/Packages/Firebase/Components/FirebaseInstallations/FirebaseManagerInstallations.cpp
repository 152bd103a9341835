/*
 * Fetches the installation's identifier and token once the base Firebase manager has launched,
 * then lets others read or await them. ThirdManagerInit runs both requests and turns any value
 * that did not arrive into an empty text; ThirdManagerExtra then waits for the values and
 * publishes the identifier. An absent value means "not answered yet" and an empty one means "no
 * answer to expect", and the waits and the Try methods rely on that difference. The tasks can
 * outlive the manager, so they keep a copy of the shared alive flag and check it after a wait
 * before touching members.
 */
#include "Assets/Packages/Firebase/Components/FirebaseInstallations/FirebaseManagerInstallations.h"

#include <vector>

#include "Runtime/Engine/Async/AsyncBehaviour.h"
#include "Runtime/Engine/Async/AsyncExtension.h"
#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Dev/Facade/IDevMenu.h"
#include "Runtime/Engine/Events/EventGlobal.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Vantor/Device/Clipboard.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;
using Vantor::FirebaseFake;

namespace {

// The output is emptied first, so a false result never leaves an old text in it. Absent and blank
// values are refused alike.
bool Usable(const std::optional<std::string>& value, std::string& out) {
    out.clear();
    if (!value || StringExtension::ExtIsBlank(*value)) return false;
    out = *value;
    return true;
}

}  // namespace

// The flag is lowered first, so a task still suspended with its own copy finds the manager gone
// when it resumes.
FirebaseManagerInstallations::~FirebaseManagerInstallations() {
    *alive = false;
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
}

void FirebaseManagerInstallations::AwakeManager() {
    AbstractManager::AwakeManager();
    activate = false;
    // Removing an earlier handler first keeps a repeated awake from adding the debug menu twice.
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
    debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { OnDebug(debug); });
}

void FirebaseManagerInstallations::DestroyManager() {
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
    // Emptied so that the destructor does not remove the same handler a second time.
    debugHandle = {};
    activate = false;
    AbstractManager::DestroyManager();
}

bool FirebaseManagerInstallations::Config(ConfigJson& value) {
    return FirebaseManager::Component(value) && value.enableInstallations;
}

bool FirebaseManagerInstallations::TryIdentifier(std::string& identifier) {
    identifier.clear();
    return IsThirdLaunch() && Usable(firebaseId, identifier);
}

bool FirebaseManagerInstallations::TryToken(std::string& token) {
    token.clear();
    return IsThirdLaunch() && Usable(firebaseToken, token);
}

// Ends at once when the launch settles without success, since no value will come then. The loop
// tests presence, not content, so an empty text also ends it; callers must still ask the Try
// method whether the value is usable.
Vantor::Routine FirebaseManagerInstallations::WaitValue(bool token) {
    co_await WaitThirdLaunch(false);
    if (!IsThirdLaunch()) co_return;
    while (!(token ? firebaseToken : firebaseId)) co_await Vantor::WaitForSecondsRealtime{1.0f};
}

Vantor::Routine FirebaseManagerInstallations::WaitIdentifier() { return WaitValue(false); }

Vantor::Routine FirebaseManagerInstallations::WaitToken() { return WaitValue(true); }

bool FirebaseManagerInstallations::ThirdManager(ThirdFactory& factory) {
    ConfigJson value;
    const bool on = Config(value);
    Message(FirebaseManager::ModeLine(on, value));
    if (on) {
        // The configuration is captured by value, so the launch works with the settings as they
        // were read here.
        factory = [this, value](Vantor::CancellationToken token) { return ThirdManager(value, std::move(token)); };
        return true;
    }
    return AbstractManager::ThirdManager(factory);
}

Vantor::Task<FirebaseManagerInstallations::ThirdPair> FirebaseManagerInstallations::ThirdManager(
    ConfigJson value, Vantor::CancellationToken token) {
    // This method returns before the steps finish, so the lambdas hold their own copies of the
    // configuration and the token instead of referring to its parameters.
    return FirebaseManager::StartPair([this, value, token] { return ThirdManagerInit(value, token); },
                                      [this, value, token] { return ThirdManagerExtra(value, token); }, token);
}

Vantor::Task<bool> FirebaseManagerInstallations::ThirdManagerInit(ConfigJson, Vantor::CancellationToken token) {
    // Copied before the first suspension: afterwards this object may be destroyed, and reading its
    // own member would then be invalid. The local copy keeps the flag itself alive.
    const auto live = alive;
    Message("Prepare ThirdManagerInit");
    if (auto* base = GameLauncher::Manager<FirebaseManager>()) {
        co_await FirebaseManager::Await(*this, base->WaitThirdLaunch(false), token);
        if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
        if (base->IsThirdLaunch()) {
            // The outcome is also this method's result, so it stays false when the base manager is
            // absent, did not launch or gives no installations instance.
            activate = FirebaseFake::Instance().InstallationsInstance();
            if (activate) {
                co_await FirebaseManager::RunBoth(
                    *this, AsyncBehaviour::Func(this, &FirebaseManagerInstallations::IdentifierRequest),
                    AsyncBehaviour::Func(this, &FirebaseManagerInstallations::TokenRequest), token);
                if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
                // Both requests have ended by now, so a value still absent has failed or been
                // cancelled. Storing an empty text ends the loop in WaitValue, while TryToken
                // still returns false because the text is blank. Without this, WaitToken would
                // keep checking every second.
                if (!firebaseToken) firebaseToken = std::string();
                if (!firebaseId) firebaseId = std::string();
            }
        }
    }
    Message("Complete ThirdManagerInit");
    co_return activate;
}

Vantor::Task<void> FirebaseManagerInstallations::IdentifierRequest(Vantor::CancellationToken token) {
    const auto live = alive;
    Message("Prepare <GetIdAsync>");
    Vantor::Task<std::string> call;
    if (AsyncUtils::SafeTask<std::string>([] { return FirebaseFake::Instance().GetIdAsync(); }, call)) {
        Message("App token async");
        co_await AsyncExtension::ExtWaitOrCancel(call.AsVoid(), token);
        if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
        // The wait can also end by cancellation or with a failed call, so the result is read only
        // after success. In the other cases the identifier stays absent and ThirdManagerInit
        // replaces it with an empty text.
        if (call.IsCompletedSuccessfully()) {
            firebaseId = call.Result();
            Message("App token <" + *firebaseId + ">");
        }
    }
    Message("Complete <GetIdAsync>");
}

Vantor::Task<void> FirebaseManagerInstallations::TokenRequest(Vantor::CancellationToken token) {
    const auto live = alive;
    Message("Prepare <GetTokenAsync>");
    Vantor::Task<std::string> call;
    // The argument is Firebase's force-refresh flag; false accepts a cached token that is still
    // valid.
    if (AsyncUtils::SafeTask<std::string>([] { return FirebaseFake::Instance().GetTokenAsync(false); }, call)) {
        Message("Fcm token async");
        co_await AsyncExtension::ExtWaitOrCancel(call.AsVoid(), token);
        if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
        if (call.IsCompletedSuccessfully()) {
            firebaseToken = call.Result();
            // The token is a credential: its arrival is logged, never its value.
            Message("Fcm token <received>");
        }
    }
    Message("Complete <GetTokenAsync>");
}

Vantor::Task<bool> FirebaseManagerInstallations::ThirdManagerExtra(ConfigJson, Vantor::CancellationToken token) {
    const auto live = alive;
    Message("Prepare ThirdManagerExtra");
    co_await FirebaseManager::RunBoth(*this, AsyncBehaviour::Func(this, &FirebaseManagerInstallations::IdentifierStep),
                                      AsyncBehaviour::Func(this, &FirebaseManagerInstallations::TokenStep), token);
    if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
    Message("Complete ThirdManagerExtra");
    // True whether or not the values arrived: a missing identifier or token does not fail this
    // stage.
    co_return true;
}

Vantor::Task<void> FirebaseManagerInstallations::IdentifierStep(Vantor::CancellationToken token) {
    const auto live = alive;
    Message("Prepare <WaitIdentifier>");
    co_await FirebaseManager::Await(*this, WaitIdentifier(), token);
    if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
    std::string identifier;
    // The wait also ends without a launch or with an empty text, so this check keeps a blank
    // identifier off the bus.
    if (TryIdentifier(identifier)) {
        Message("Authorization use firebaseId<" + identifier + ">");
        EventGlobal::SendUser({{FirebaseId, identifier}});
    }
    Message("Complete <WaitIdentifier>");
}

Vantor::Task<void> FirebaseManagerInstallations::TokenStep(Vantor::CancellationToken token) {
    const auto live = alive;
    Message("Prepare <WaitToken>");
    // Waiting here only orders the log line after the token's arrival; the step sends the token
    // nowhere.
    co_await FirebaseManager::Await(*this, WaitToken(), token);
    if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
    std::string kept;
    // A credential does not go on the analytics bus: it stays for TryToken and the menu.
    if (TryToken(kept)) Message("Authorization keeps token<>");
    Message("Complete <WaitToken>");
}

void FirebaseManagerInstallations::OnDebug(IDevDebug& debug) {
    debug.Menu("Firebase", [this](IDevMenu& menu) {
        // Tested inside the menu callback because the handler is registered in AwakeManager,
        // before the launch outcome is known.
        if (!IsThirdLaunch()) return;
        menu.Button("App - id", [this] {
            // An absent identifier is copied as an empty text, which replaces whatever the
            // clipboard held.
            const std::string identifier = firebaseId.value_or("");
            Vantor::Clipboard::SetText(identifier);
            Message("Id:<" + identifier + ">");
        });
        menu.Button("Token - fcm", [this] {
            Vantor::Clipboard::SetText(firebaseToken.value_or(""));
            Message("Token:<copied>");
        });
    });
}

}  // namespace Quorvik::Third

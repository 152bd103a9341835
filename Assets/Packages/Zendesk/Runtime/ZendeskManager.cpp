/*
 * Decides whether the support desk joins the launch and gathers the fields of later support
 * requests. Both paths go through Config, which consults the developer switch first and the
 * setting second, so a change to either affects the next request and not just the next launch. The
 * init and extra tasks only log, pass their wait points and report success. OpenRequest and
 * OpenSupport share Open, which leaves its result in lastFields.
 */
#include "Assets/Packages/Zendesk/Runtime/ZendeskManager.h"

#include <vector>

#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Dev/Facade/IDevMenu.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Vantor/Async/Tasks.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;

namespace {
std::string Json(const ZendeskSetting::ConfigJson& value) {
    std::string json;
    JsonUtils::VantorObjectEncode(value, json);
    return json;
}
}  // namespace

DevValue& ZendeskManager::ZendeskSetup() {
    static DevValue value("zendesk.manager.setup", true);
    return value;
}

ZendeskManager::~ZendeskManager() {
    // Covers an object destroyed without DestroyManager: the registered lambda holds a raw this
    // and must not outlive it.
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
}

void ZendeskManager::AwakeManager() {
    AbstractManager::AwakeManager();
    // On a repeated awake the old handler is dropped first; otherwise its handle would be
    // overwritten and it could no longer be removed.
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
    debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { OnDebug(debug); });
}

void ZendeskManager::DestroyManager() {
    AbstractManager::DestroyManager();
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
    // Emptying the handle keeps the destructor from removing the same handler a second time.
    debugHandle = {};
}

bool ZendeskManager::Config(ConfigJson& value) {
    // The reset comes first so that a switched-off desk yields the default record. If only
    // enableSdk is off, the caller still receives the real record along with false.
    value = ConfigJson();
    if (!ZendeskSetup().Value()) return false;
    value = ZendeskSetting::Config();
    return value.enableSdk;
}

bool ZendeskManager::ThirdManager(ThirdFactory& factory) {
    ConfigJson value;
    if (Config(value)) {
        Message("Third in mode<" + Json(value) + ">>");
        // The record is copied into the factory, so this launch keeps the settings it was admitted
        // with even if they change before the factory runs.
        factory = [this, value](Vantor::CancellationToken token) { return ThirdManager(value, std::move(token)); };
        return true;
    }
    Message("Skip in mode<" + Json(value) + ">");
    return AbstractManager::ThirdManager(factory);
}

Vantor::Task<ZendeskManager::ThirdPair> ZendeskManager::ThirdManager(ConfigJson value, Vantor::CancellationToken token) {
    co_await AsyncUtils::WaitUpdate(token);
    ThirdPair pair;
    // Nothing starts here: each callable holds its own copy of the record and token, and its task
    // is created when the launcher calls it.
    pair.init = [this, value, token] { return ThirdManagerInit(value, token); };
    pair.extra = [this, value, token] { return ThirdManagerExtra(value, token); };
    co_return pair;
}

Vantor::Task<bool> ZendeskManager::ThirdManagerInit(ConfigJson, Vantor::CancellationToken token) {
    co_await AsyncUtils::WaitUpdate(token);
    Message("Prepare ThirdManagerInit");
    Message("Complete ThirdManagerInit");
    co_return true;
}

Vantor::Task<bool> ZendeskManager::ThirdManagerExtra(ConfigJson, Vantor::CancellationToken token) {
    Message("Prepare ThirdManagerExtra");
    // The desk has nothing to wait for here.
    token.ThrowIfCancellationRequested();
    co_await Vantor::Tasks::WhenAll(std::vector<Vantor::Task<void>>{});
    Message("Complete ThirdManagerExtra");
    co_return true;
}

bool ZendeskManager::ConfigSendRequest() {
    ConfigJson value;
    return Config(value);
}

// Adds no fields by default, so Open stores an empty map unless a subclass overrides this.
void ZendeskManager::ConfigFieldsRequest(const std::string&, Fields&) {}

bool ZendeskManager::CanRequest() { return IsThirdLaunch() && ConfigSendRequest(); }

void ZendeskManager::Open(const std::string& identity) {
    // A refused request returns before touching lastFields, which therefore still shows the
    // previous accepted one.
    if (!IsThirdLaunch() || !ConfigSendRequest()) return;
    Fields fields;
    ConfigFieldsRequest(identity, fields);
    // No desk screen on this platform: the gathered fields are where the request ends.
    lastFields = std::move(fields);
}

void ZendeskManager::OpenRequest(const std::string& identity) { Open(identity); }
void ZendeskManager::OpenSupport(const std::string& identity) { Open(identity); }

void ZendeskManager::OnDebug(IDevDebug& debug) {
    debug.Menu("Zendesk", [this](IDevMenu& menu) {
        DebugManager(menu);
        const bool setup = ZendeskSetup().Value();
        // The button captures the state it displays, so pressing "Setup<True>" writes false even
        // if the switch has changed meanwhile.
        menu.Button(std::string("Setup<") + (setup ? "True" : "False") + ">", [setup] { ZendeskSetup().Value(!setup); });
        const ConfigJson& config = ZendeskSetting::Config();
        menu.Button(std::string("Config=") + (config.enableSdk ? "True" : "False"),
                    [this] { Message(Json(ZendeskSetting::Config())); });
    });
}

}  // namespace Quorvik::Third

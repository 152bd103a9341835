/*
 * Starts a game server SDK, turns the server's answer into settings and link texts for the engine,
 * and reports ad revenue and purchases as analytics events. Startup runs through ThirdManager into
 * ThirdManagerInit, which restores cached links, subscribes to the server's events and waits on
 * pelvaneInit; ThirdManagerExtra is a separate stage for attribution. A server event leads to
 * ConfigResponse, whose two tasks fill pelvaneSettings and pelvaneLinks and then ask SettingGlobal
 * to fetch again. Unzipping and decoding run on workers, and their results come back to the main
 * thread before the shared maps are touched. Ad and purchase events wait in pelvaneQueue until
 * QueueTask drains it.
 */
#include "Assets/Packages/Pelvane/Runtime/PelvaneManager.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "Assets/Packages/Pelvane/Runtime/PelvaneSetting.h"
#include "Pelvane/Analytics/Analytics.h"
#include "Pelvane/Analytics/PelvaneAnalyticsTracker.h"
#include "Pelvane/AppsFlyerManager.h"
#include "Pelvane/Core/IDFAHelper.h"
#include "Pelvane/Core/MemoryPlugin.h"
#include "Pelvane/GameServer/GameServer.h"
#include "Pelvane/Logs/Logger.h"
#include "Pelvane/Network/VantorHttpClient.h"
#include "Pelvane/SDK.h"
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Runtime/Engine/Async/GameBehaviourAwait.h"
#include "Runtime/Engine/Bundle/BundleGlobal.h"
#include "Runtime/Engine/Dev/Dev.h"
#include "Runtime/Engine/Dev/IDevDebug.h"
#include "Runtime/Engine/Dev/IDevMenu.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Helpers/WebUtils.h"
#include "Runtime/Engine/Helpers/ZipArchive.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Native/TrackNative.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Store/StoreManager.h"
#include "Vantor/Async/OperationCanceled.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Device/Clipboard.h"
#include "Vantor/Web/WebRequest.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;
using SystemClock = std::chrono::system_clock;

namespace {

// "HH:mm:ss.fff" of a UTC time.
std::string ClockText(SystemClock::time_point at) {
    const auto since = at.time_since_epoch();
    // The remainder by 86400000, the milliseconds of a day, drops the date. For example 3723004 ms
    // past midnight gives 1 hour, 2 minutes, 3 seconds and 4 ms, printed as 01:02:03.004.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count() % 86400000;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", static_cast<int>(ms / 3600000),
                  static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000));
    return text;
}

// "mm:ss.fff" of a span.
std::string SpanText(SystemClock::duration span) {
    // Minutes are taken modulo 60 and there is no hours field, so 75250 ms prints as 01:15.250 and
    // a span of exactly one hour prints as 00:00.000.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d.%03d", static_cast<int>(ms / 60000 % 60),
                  static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000));
    return text;
}

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
    // The length test must come first: the sizes are unsigned, so the subtraction in the loop
    // would wrap around for a text shorter than the tail. With "A.ZIP" and ".zip" the comparison
    // starts at index 5 - 4 = 1.
    if (text.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i) {
        const char a = text[text.size() - tail.size() + i];
        const char b = tail[i];
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold for non-ASCII bytes.
        if (std::tolower(static_cast<unsigned char>(a)) != std::tolower(static_cast<unsigned char>(b))) return false;
    }
    return true;
}

const char* LevelName(Pelvane::LogLevel level) {
    switch (level) {
        case Pelvane::LogLevel::None: return "None";
        case Pelvane::LogLevel::Error: return "Error";
        case Pelvane::LogLevel::Warning: return "Warning";
        case Pelvane::LogLevel::Info: return "Info";
        case Pelvane::LogLevel::Verbose: return "Verbose";
    }
    // Reached for a value outside the listed levels, so the caller gets a valid string to append
    // in every case.
    return "None";
}

// The value of an ended task, or the reason it failed; a cancellation goes on to the caller.
template <typename T, typename V>
bool Outcome(const Vantor::Task<T>& task, V& value, std::string& failure) {
    // Get rethrows what ended the task, so the handlers below sort the cases. The cancellation
    // handler stands first, so that a cancellation is not turned into an ordinary failure text by
    // the general one. On failure value keeps what it held before.
    try {
        value = task.Get();
        return true;
    } catch (const Vantor::OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        failure = e.what();
        return false;
    }
}

// Takes its argument by value because it lower-cases the copy in place; "HTTPS" is therefore
// looked up as "https".
bool IsWebScheme(std::string scheme) {
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return Vantor::WebRequest::WebSchemes().count(scheme) != 0;
}

// An empty text counts as blank too, since the search then finds nothing and returns npos.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// What the zip reader found, for the main thread to log.
struct Extracted {
    std::string text;
    std::string error;
    std::vector<std::string> lines;
};

// Picks one text out of an archive: the first entry whose name ends in .json, or entry 0 when
// there is none. An archive without entries gives an empty text and no error. It runs on a worker
// thread, so it collects its log lines in the result instead of logging them itself.
Extracted Extract(const std::string& bytes, const std::string& key) {
    Extracted out;
    ZipArchive archive;
    if (!archive.Open(bytes, out.error)) return out;
    const int64_t count = archive.Count();
    for (int64_t i = 0; i < count; ++i) {
        const std::string name = archive.Name(i);
        if (!EndsWithNoCase(name, ".json")) continue;
        out.lines.push_back("[ZIP Extraction] Source: " + key + ". Json reading started. Time: " +
                            ClockText(SystemClock::now()));
        if (!archive.Read(i, out.text, out.error)) return out;
        out.lines.push_back("[ZIP Extraction] Source: " + key + ". Json reading finished. Time: " +
                            ClockText(SystemClock::now()) + " Found JSON file in ZIP: " + name + " (" +
                            std::to_string(StringExtension::ExtLengthUtf16(out.text)) + " chars)");
        // The first JSON entry wins; with a.txt, b.json and c.json, b.json is read and c.json is
        // never looked at.
        return out;
    }
    // Getting here means that no name ended in .json. The count check keeps index 0 from being
    // read in an empty archive.
    if (count > 0) {
        if (!archive.Read(0, out.text, out.error)) return out;
        out.lines.push_back("[ZIP Extraction] Source: " + key + ". No JSON found in ZIP, using first file: " +
                            archive.Name(0) + ". Time: " + ClockText(SystemClock::now()));
    }
    return out;
}

}  // namespace

// The value is built on the first call and then shared by all callers: the debug menu writes it
// and Config reads it, so a switch takes effect at the next Config call.
const DevValue& PelvaneManager::PelvaneSetup() {
    static const DevValue value("manager.pelvane.setup", true);
    return value;
}

// Picks the stage environment, but ThirdManagerInit honours it in debug builds only.
const DevValue& PelvaneManager::PelvaneStage() {
    static const DevValue value("manager.pelvane.stage", true);
    return value;
}

// Both stored values remember what was already done for this player: whether the advertising id
// was refreshed, and which attribution pair was last sent. ExtraAdvertise and ExtraAttribution
// compare against them to avoid repeating the work.
PelvaneManager::PelvaneManager()
    : pelvaneReinitCallAdvertise(PrefsValue<>::Bool("manager.pelvane.advertise")),
      pelvaneReinitCallAttribute(PrefsValue<>::Object<PelvaneConst::TrackType>("manager.pelvane.attribute")) {}

// Repeats the release steps of DestroyManager for a manager that was not destroyed that way. The
// subscribed handlers capture this, so none may stay registered once the object is gone. Running
// both paths is harmless because Unsubscribe clears what it removed.
PelvaneManager::~PelvaneManager() {
    Unsubscribe();
    lifetime.Cancel();
}

// This and Links below report that nothing was handled and leave their output map untouched.
bool PelvaneManager::Settings(const IPelvaneProcess::SettingsJson&, Jsons&) { return false; }
bool PelvaneManager::Links(const LinkMap&, LinkMap&) { return false; }
std::shared_ptr<PelvaneImport> PelvaneManager::Import(IPelvaneProcess::Content funcContent) {
    return std::make_shared<PelvaneImport>(std::move(funcContent));
}

// A true result also promises a non-null bundle, which is why callers use the pointer right after
// this test without checking it again.
bool PelvaneManager::TryBundle(std::shared_ptr<PelvaneBundle>& bundle) {
    return BundleGlobal::ResolveRuntime<PelvaneBundle>(bundle) && bundle != nullptr;
}

std::shared_ptr<const ISettingBundle> PelvaneManager::AsBundle() const {
    // The aliasing constructor with an empty owner makes a pointer that owns nothing: it neither
    // deletes the manager nor keeps it alive. Whoever receives it may use it only while the
    // manager exists. AsConfig does the same for the other interface.
    return std::shared_ptr<const ISettingBundle>(std::shared_ptr<const void>(), this);
}

std::shared_ptr<const ISettingConfig> PelvaneManager::AsConfig() const {
    return std::shared_ptr<const ISettingConfig>(std::shared_ptr<const void>(), this);
}

bool PelvaneManager::TryConfigExternal(const std::string&, std::any& setup) const {
    // The importer reads the texts of this moment, so it may outlive the manager.
    IPelvaneProcess::Content content = [texts = pelvaneLinks](const std::string& key) {
        auto it = texts.find(key);
        return it == texts.end() ? std::string() : it->second.second;
    };
    std::shared_ptr<PelvaneImport> import;
    std::shared_ptr<PelvaneBundle> bundle;
    // Content is moved in exactly one of the two branches: the bundle makes the importer when one
    // resolves, otherwise Import does. The const_cast is there because Import is not a const
    // method.
    if (TryBundle(bundle)) import = bundle->ProcessImports(std::move(content));
    else import = const_cast<PelvaneManager*>(this)->Import(std::move(content));
    // The answer is true even when no importer came back; the caller then receives an empty any,
    // so it has to look at setup and not just at the result.
    setup = import ? import->External() : std::any();
    return true;
}

// The common gate of this class: it is true only when the developer switch is on and the setting
// enables the SDK. Value is reset first, so with the switch off the caller sees default fields and
// not old ones. With the switch on but enableSdk false, value still holds the real setting.
bool PelvaneManager::Config(PelvaneConst::ConfigJson& value) const {
    value = PelvaneConst::ConfigJson();
    if (!PelvaneSetup().Value()) return false;
    value = PelvaneSetting::Config();
    return value.enableSdk;
}

// Adds the launch state to the gate, so the ConfigSettings and ConfigLinks accessors answer with
// nothing until the third-party launch stage is reached, even if the maps already have entries.
bool PelvaneManager::ConfigSetting() {
    PelvaneConst::ConfigJson value;
    return IsThirdLaunch() && Config(value);
}

bool PelvaneManager::ConfigLink() { return ConfigSetting(); }

std::vector<std::pair<std::string, std::string>> PelvaneManager::ConfigSettings() {
    if (!ConfigSetting()) return {};
    // Returns a copy, so a caller can go through the list while a later server response changes
    // the map.
    return {pelvaneSettings.begin(), pelvaneSettings.end()};
}

bool PelvaneManager::ConfigSettings(const std::string& key, std::optional<std::string>& value) {
    // Cleared before any test, so a false result always comes with an empty value.
    value.reset();
    if (!ConfigSetting()) return false;
    auto it = pelvaneSettings.find(key);
    if (it == pelvaneSettings.end()) return false;
    value = it->second;
    return true;
}

std::vector<std::pair<std::string, std::string>> PelvaneManager::ConfigSettingDefaults() {
    std::shared_ptr<PelvaneBundle> bundle;
    if (!ConfigSetting() || !TryBundle(bundle)) return {};
    return bundle->Settings();
}

std::vector<std::pair<std::string, PelvaneManager::Link>> PelvaneManager::ConfigLinks() {
    if (!ConfigSetting()) return {};
    return {pelvaneLinks.begin(), pelvaneLinks.end()};
}

bool PelvaneManager::ConfigLinks(const std::string& key, std::optional<Link>& value) {
    value.reset();
    if (!ConfigSetting()) return false;
    auto it = pelvaneLinks.find(key);
    if (it == pelvaneLinks.end()) return false;
    value = it->second;
    return true;
}

std::vector<std::pair<std::string, PelvaneManager::Link>> PelvaneManager::ConfigLinksDefaults() {
    std::shared_ptr<PelvaneBundle> bundle;
    if (!ConfigSetting() || !TryBundle(bundle)) return {};
    return bundle->Links();
}

std::string PelvaneManager::Source() const { return "PelvaneManager"; }

// AwakeManager sets serverPriority to 1 and ConfigResponse raises it to 2 once the server has
// answered, so the result goes from 1002 to 1003. A later failed call does not lower it again.
int32_t PelvaneManager::Priority(const std::optional<std::string>&) const { return serverPriority + 1001; }

// Reads the map directly, without the launch test that ConfigSettings applies. On a miss json is
// cleared, so an old text in the caller's variable cannot pass for a result.
bool PelvaneManager::TryJson(const std::string& key, std::string& json) const {
    auto it = pelvaneSettings.find(key);
    if (it == pelvaneSettings.end()) {
        json.clear();
        return false;
    }
    json = it->second;
    return true;
}

std::string PelvaneManager::Content(const std::string& key) const {
    auto it = pelvaneLinks.find(key);
    // An unknown key and a stored empty text look the same to the caller: both give an empty
    // string.
    return it == pelvaneLinks.end() ? std::string() : it->second.second;
}

void PelvaneManager::AwakeManager() {
    AbstractManager::AwakeManager();
    // The queue and the cache are created before the handlers below are registered, because the
    // handlers use both.
    pelvaneQueue = std::make_unique<EventQueue>("PelvaneManager");
    serverPriority = 1;
    linkCache = std::make_unique<PelvaneLinkCache>();
    debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { Dev_OnDebug(debug); });
    revenueHandle = AdvertisementManager::IImpression::OnRevenue().Add(
        [this](AdvertisementManager*, const AdvertisementConst::RevenueInfo& info) {
            AdvertisementManager_OnImpressionRevenue(info);
        });
    purchaseHandle = StoreManager::OnPurchaseComplete().Add(
        [this](const StoreItemPurchase& purchase) { StoreManager_OnPurchaseComplete(purchase); });
    std::shared_ptr<PelvaneBundle> bundle;
    // Fetches from the bundle at once, so its configs are available before any server answer or
    // cached link.
    if (TryBundle(bundle)) SettingGlobal::FetchConfigs(bundle);
}

void PelvaneManager::DestroyManager() {
    // The queue goes first: its waiting actions hold a plain pointer to this manager and must not
    // run during or after the teardown. Code that can run later tests pelvaneQueue and linkCache
    // for null.
    if (pelvaneQueue) pelvaneQueue->Dispose();
    pelvaneQueue.reset();
    linkCache.reset();
    Unsubscribe();
    lifetime.Cancel();
    AbstractManager::DestroyManager();
}

// Can be called more than once: handles are tested before removal and blanked at the end, and the
// server part has its own flag.
void PelvaneManager::Unsubscribe() {
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
    if (revenueHandle.Valid()) AdvertisementManager::IImpression::OnRevenue().Remove(revenueHandle);
    if (purchaseHandle.Valid()) StoreManager::OnPurchaseComplete().Remove(purchaseHandle);
    // The server handlers are added later than the others, in ThirdManagerInit. The flag keeps
    // this code from reaching for the SDK's server object when that stage never ran.
    if (serverSubscribed) {
        auto& server = Pelvane::SDK::GameServer();
        server.InitCallCompleted.Remove(completedHandle);
        server.InitCallFailed.Remove(failedHandle);
        serverSubscribed = false;
    }
    debugHandle = revenueHandle = purchaseHandle = Vantor::EventHandle{};
}

bool PelvaneManager::ThirdManager(ThirdFactory& factory) {
    PelvaneConst::ConfigJson value;
    const bool on = Config(value);
    std::string json;
    JsonUtils::VantorObjectEncode(value, json);
    if (on) {
        Message("Third in mode<" + json + ">>");
        // The lambda keeps a copy of the configuration, so both later stages work with the values
        // read here even if the setting or the developer switch changes in between.
        factory = [this, value](Vantor::CancellationToken token) { return ThirdManager(value, std::move(token)); };
        return true;
    }
    Message("Skip in mode<" + json + ">");
    // With the SDK off nothing would drain the queue, so it is dropped. The revenue and purchase
    // handlers see the null pointer and discard their events instead of piling them up.
    if (pelvaneQueue) pelvaneQueue->Dispose();
    pelvaneQueue.reset();
    return AbstractManager::ThirdManager(factory);
}

Vantor::Task<PelvaneManager::ThirdPair> PelvaneManager::ThirdManager(PelvaneConst::ConfigJson value,
                                                                    Vantor::CancellationToken token) {
    // Lets one update pass before the stages are handed over. The pair holds functions, not
    // running tasks, so neither stage starts until its function is called.
    co_await AsyncUtils::WaitUpdate(token);
    ThirdPair pair;
    pair.init = [this, value, token] { return ThirdManagerInit(value, token); };
    pair.extra = [this, value, token] { return ThirdManagerExtra(value, token); };
    co_return pair;
}

Vantor::Task<bool> PelvaneManager::ThirdManagerInit(PelvaneConst::ConfigJson value, Vantor::CancellationToken token) {
    Message("Prepare ThirdManagerInit");
    // The load is awaited before the entries are read. It happens even when useCache is off, in
    // which case the entries are not merged into pelvaneLinks here but can still be listed from
    // the debug menu.
    if (linkCache) co_await linkCache->LoadAsync(token);
    if (value.useCache && linkCache) {
        std::shared_ptr<PelvaneBundle> bundle;
        if (TryBundle(bundle)) {
            LinkMap cached;
            // Rebuilds each cached row as key to (url, content), the same shape as pelvaneLinks.
            // Keeping the URL matters: ConfigResponseLinks compares it with the server's and skips
            // the download when they are equal.
            for (const auto& item : linkCache->GetAll()) cached[std::get<0>(item)] = Link(std::get<1>(item), std::get<2>(item));
            bundle->ProcessLinks(cached, pelvaneLinks);
        }
        // Comes after the merge, because the fetch reads its texts through this manager and would
        // otherwise miss the cached ones.
        SettingGlobal::FetchConfigs(AsConfig());
    }
    // Cleared before the SDK starts, so a true left from an earlier run cannot end the wait below
    // too early.
    pelvaneInit = false;
    // A debug build is the platform's fact, as for the developer switches.
    const bool debug = App::Platform().IsDebug();
    Pelvane::Logger::SetLogLevel(debug ? Pelvane::LogLevel::Verbose : Pelvane::LogLevel::Error);
    Pelvane::SDK::Analytics().SetTrackers({std::make_shared<Pelvane::Analytics::PelvaneAnalyticsTracker>()});
    // The handlers must be in place before SDK::Init is called, or a quick answer could be lost
    // and the wait would not end. The flag keeps a second run of this stage from adding them
    // twice, which would handle each answer twice.
    if (!serverSubscribed) {
        auto& server = Pelvane::SDK::GameServer();
        completedHandle = server.InitCallCompleted.Add([this](const Response& r) { GameServer_InitCallCompleted(r); });
        failedHandle = server.InitCallFailed.Add([this](int64_t code) { GameServer_InitCallFailed(code); });
        serverSubscribed = true;
    }
    // The condition groups as (debug and stage) ? 1 : 0. A release build therefore writes 0
    // whatever the stage switch says, which also overwrites a 1 stored earlier by a debug build.
    const int32_t environment = debug && PelvaneStage().Value() ? 1 : 0;
    PlayerPrefsUtils::SetInt("PVS_GameServer_EnvironmentOverride", environment, true);
    Message(std::string("Activate in level<") + LevelName(Pelvane::Logger::LogLevel()) + ">");
    if (Pelvane::SDK::Initialized()) {
        // An SDK that is already running is not started again here, so no completion event can be
        // counted on; setting the flag lets the wait below finish.
        pelvaneInit = true;
    } else {
        pelvaneInit = false;
        // The attribution pair saved by an earlier ExtraAttribution is handed over before Init, so
        // the first call to the server can already carry it. A stored value that yields no key and
        // id is deleted.
        if (pelvaneReinitCallAttribute.Has()) {
            std::optional<std::string> key, id;
            if (pelvaneReinitCallAttribute.Value().Is(key, id)) Pelvane::SDK::GameServer().SetCustomAttribute(*key, *id);
            else pelvaneReinitCallAttribute.Delete();
        }
        Pelvane::SDK::Init();
    }
    // GameServer_InitCallCompleted is what sets the flag. A failed call leaves it false, so this
    // stage goes on waiting until a later success or until the token is cancelled.
    std::function<bool()> started = [this] { return pelvaneInit; };
    Vantor::Task<void> wait = Vantor::Tasks::WaitUntil(started, token);
    co_await wait;
    Message("Complete ThirdManagerInit");
    co_return true;
}

Vantor::Task<void> PelvaneManager::QueueTask(Vantor::CancellationToken token) {
    Message("Prepare <pelvaneQueue>");
    if (pelvaneQueue) {
        // The IsThirdLaunch test is passed to the queue as the condition for its actions, so
        // events that arrived early in the start are kept for this drain and not sent at once.
        co_await Quorvik::Engine::AwaitCoroutine(
            *this, pelvaneQueue->Dequeue<PelvaneManager>(this, [](PelvaneManager& m) { return m.IsThirdLaunch(); }), token);
    }
    Message("Complete <pelvaneQueue>");
}

// Asks for a new server login only when the attribution pair differs from the stored one. If the
// stored pair is (k, 1) and the user is now (k, 2), the new pair is saved and reinit is set; on
// the next run (k, 2) matches and nothing more is asked.
Vantor::Task<void> PelvaneManager::ExtraAttribution(std::shared_ptr<bool> reinit, Vantor::CancellationToken token) {
    Message("Prepare <ConfigAttribution>");
    // The wait for tracking has to end first, since ConfigAttributionUser is asked for its result
    // right afterwards.
    co_await Quorvik::Engine::AwaitCoroutine(*this, ConfigAttribution(), token);
    PelvaneConst::TrackType track;
    if (ConfigAttributionUser(track)) {
        Message("Authorization use key<" + track.key + "> id<" + track.value + ">");
        Pelvane::SDK::GameServer().SetCustomAttribute(track.key, track.value);
        // Has is tested before the stored value is compared, so a first run without a stored pair
        // counts as a change.
        if (!(pelvaneReinitCallAttribute.Has() && pelvaneReinitCallAttribute.Value().Is(track.key, track.value))) {
            pelvaneReinitCallAttribute.Value(track);
            *reinit = true;
            Message("Reinit with key<" + track.key + "> id<" + track.value + ">");
        }
    }
    Message("Complete <ConfigAttribution>");
}

Vantor::Task<void> PelvaneManager::ExtraAdvertise(std::shared_ptr<bool> reinit, Vantor::CancellationToken token) {
    Message("Prepare <WaitTrack>");
    co_await Quorvik::Engine::AwaitCoroutine(*this, TrackNative::WaitTrack(), token);
    std::optional<std::string> idfa;
    if (TrackNative::AdvertiseIdentifier(idfa) && idfa) {
        Message("Authorization with idfa/gaid<" + *idfa + ">");
        // The stored flag makes the refresh a one-time step: once it has been done, later runs log
        // the identifier and go on.
        if (!pelvaneReinitCallAdvertise.Value()) {
            *reinit = false;
            Vantor::Task<std::string> refresh = Pelvane::IDFAHelper::ForceRefresh();
            // The end of the refresh is polled so that the token can break off the wait. The
            // lambda holds its own copy of the task.
            std::function<bool()> refreshed = [refresh] { return refresh.IsCompleted(); };
            Vantor::Task<void> wait = Vantor::Tasks::WaitUntil(refreshed, token);
            co_await wait;
            // Set after the wait, not before: if the wait is cancelled the flag stays unset and
            // the next run refreshes again.
            pelvaneReinitCallAdvertise.Value(true);
            Message("Reinit with idfa/gaid<" + *idfa + ">");
        }
    }
    Message("Complete <WaitTrack>");
}

Vantor::Task<bool> PelvaneManager::ThirdManagerExtra(PelvaneConst::ConfigJson, Vantor::CancellationToken token) {
    Message("Prepare ThirdManagerExtra");
    // Started without being awaited, so a long drain does not hold back the two steps below or the
    // end of this stage.
    if (pelvaneQueue) StartAsync(AsyncBehaviour::Func(this, &PelvaneManager::QueueTask));
    // Shared ownership keeps the flag alive for as long as either step still runs, even if this
    // coroutine has ended.
    auto reinit = std::make_shared<bool>(false);
    std::vector<Vantor::Task<void>> steps;
    steps.push_back(ExtraAttribution(reinit, token));
    steps.push_back(ExtraAdvertise(reinit, token));
    // The flag is read only after both steps have ended, so at most one forced login follows, and
    // it comes after the attribute has been set.
    co_await Vantor::Tasks::WhenAll(std::move(steps));
    token.ThrowIfCancellationRequested();
    if (*reinit) {
        Message("Force reinit");
        Pelvane::SDK::GameServer().ForceReinit();
    }
    Message("Complete ThirdManagerExtra");
    co_return true;
}

Vantor::Routine PelvaneManager::ConfigAttribution() {
    PelvaneConst::ConfigJson value;
    // When the SDK is off the routine ends at once, so the caller waiting on it is not held up.
    if (Config(value)) co_await TrackNative::WaitTrack();
}

bool PelvaneManager::ConfigAttributionUser(PelvaneConst::TrackType& track) {
    track = PelvaneConst::TrackType();
    // Names no user and leaves track empty, so with this answer ExtraAttribution goes straight to
    // its closing message.
    return false;
}

void PelvaneManager::GameServer_InitCallCompleted(const Response& response) {
    PelvaneConst::ConfigJson value;
    // The event may arrive when the scene object is gone or the SDK has been switched off; then
    // nothing is started.
    if (sceneObject() == nullptr || !Config(value)) return;
    // This releases the wait in ThirdManagerInit, before the response has been processed: the
    // start does not wait for settings or downloads.
    pelvaneInit = true;
    const std::string id = response.Account && response.Account->PublicId ? *response.Account->PublicId : "";
    Message("Initialize complete:<" + id + ">");
    StartCoroutine(ConfigResponse(response));
}

void PelvaneManager::GameServer_InitCallFailed(int64_t code) {
    PelvaneConst::ConfigJson value;
    if (sceneObject() == nullptr || !Config(value)) return;
    pelvaneInit = false;
    // With no server configured the SDK has said so in its one line; a real failure is an error.
    if (!Pelvane::SDK::GameServer().NotConfigured()) Error("Initialize error:<" + std::to_string(code) + ">");
    // A failure goes the same way with no response: serverResponse is emptied, both tasks end
    // early, and the settings and links already held stay in use.
    StartCoroutine(ConfigResponse(std::nullopt));
}

Vantor::Routine PelvaneManager::ConfigResponse(std::optional<Response> response) {
    PelvaneConst::ConfigJson value;
    if (!Config(value)) co_return;
    serverResponse = response;
    if (response) {
        const std::string id = response->Account && response->Account->PublicId ? *response->Account->PublicId : "";
        Message("Response<" + id + ">");
        serverPriority = 2;
    } else {
        Message("Nullable");
    }
    // Settings and links run as two separate tasks, so a slow download does not delay the
    // settings. Each captures its own copy of the response, because a newer answer may replace
    // serverResponse while they run.
    StartAsync(AsyncBehaviour::Func(&serverResponse, [this, response](Vantor::CancellationToken token) {
        return ConfigResponseSettings(response, std::move(token));
    }));
    StartAsync(AsyncBehaviour::Func(&pelvaneLinks, [this, response](Vantor::CancellationToken token) {
        return ConfigResponseLinks(response, std::move(token));
    }));
}

Vantor::Task<void> PelvaneManager::ConfigResponseSettings(std::optional<Response> response,
                                                          Vantor::CancellationToken token) {
    PelvaneConst::ConfigJson value;
    std::shared_ptr<PelvaneBundle> bundle;
    if (!Config(value) || !response || !response->Settings || !TryBundle(bundle)) co_return;
    // ProcessSettings fills pelvaneSettings and its result decides whether the engine is told. The
    // fetch must follow it, since the engine reads the new values back through this manager.
    if (bundle->ProcessSettings(*response->Settings, pelvaneSettings)) {
        SettingGlobal::FetchBundles(AsBundle());
        co_await AsyncUtils::WaitUpdate(token);
    }
}

// Finds a source for each link the server names, cheapest first: the text in use, the text baked
// into the bundle, an alternative link, then a download. If a is in use, b is baked and c is new,
// a is skipped, b is decoded and c is downloaded, so links ends up with b and c.
Vantor::Task<void> PelvaneManager::ConfigResponseLinks(std::optional<Response> response,
                                                       Vantor::CancellationToken token) {
    PelvaneConst::ConfigJson config;
    std::shared_ptr<PelvaneBundle> bundle;
    if (!Config(config) || !response || !response->Configs || !TryBundle(bundle)) co_return;
    // Shared by all tasks of this pass, so it lives until the last one ends. It needs no lock,
    // because each task switches to the main thread before writing its entry.
    auto links = std::make_shared<LinkMap>();
    std::vector<Vantor::Task<void>> tasks;
    for (const auto& config_entry : *response->Configs) {
        const std::string& key = config_entry.first;
        const auto& entry = config_entry.second;
        // A missing entry or a missing address becomes an empty URL, which the download task
        // ignores.
        const std::string url = entry && entry->Url ? *entry->Url : "";
        auto running = pelvaneLinks.find(key);
        if (running != pelvaneLinks.end() && running->second.first == url) {
            Message("[ConfigResponseLinks] Skip download (same URL in runtime): " + key + ", url: " + url);
            // The text in use already belongs to this URL, so the key is left out of links and is
            // neither processed nor cached again.
            continue;
        }
        BundleAsset::Pair baked;
        if (bundle->TryCodes(key, baked) && baked.first == url) {
            Message("[ConfigResponseLinks] Skip download (same URL in bundle): " + key + ", url: " + url);
            tasks.push_back(AddSourceToLinksAsync(key, url, baked.second, links, token));
            continue;
        }
        const AlternativeLink* alternative = nullptr;
        // Matching the URL is not enough: the alternative must also be meant for this key,
        // otherwise its text would be stored under the wrong one.
        if (bundle->TryAlternativeLink(url, alternative) && alternative->target == key) {
            Message("[ConfigResponseLinks] Skip download (same URL in alternative link): " + key + " -> " +
                    alternative->target + ", url: " + url);
            tasks.push_back(AddSourceToLinksAsync(key, url, alternative->content, links, token));
            continue;
        }
        Message("[ConfigResponseLinks] Downloading: " + key + ", url: " + url);
        // The task is started here and awaited below with the others, so the downloads overlap.
        tasks.push_back(ConfigResponseLinks(key, url, links, token));
    }
    co_await Vantor::Tasks::WhenAll(std::move(tasks));
    // The tasks may end on different threads; pelvaneLinks and SettingGlobal are used next and
    // belong to the main thread.
    co_await Vantor::Tasks::SwitchToMainThread();
    token.ThrowIfCancellationRequested();
    if (!bundle->ProcessLinks(*links, pelvaneLinks)) co_return;
    if (!links->empty()) {
        Message("[ConfigResponseLinks] New links downloaded, calling FetchConfigs");
        SettingGlobal::FetchConfigs(AsConfig());
        co_await AsyncUtils::WaitUpdate(token);
        // Saves after the engine has been served. Links holds baked and alternative texts as well
        // as downloaded ones, so all of them go into the cache, while entries of other keys stay
        // as they were.
        if (config.useCache) co_await SaveCacheAsync(links, token);
    } else {
        Message("[ConfigResponseLinks] All links from cache/bundle, skipping FetchConfigs");
    }
}

Vantor::Task<void> PelvaneManager::ConfigResponseLinks(std::string key, std::string url, std::shared_ptr<LinkMap> links,
                                                       Vantor::CancellationToken token) {
    if (Blank(key) || url.empty()) co_return;
    // One failing link adds nothing; the other links of the pass still go through.
    std::optional<Data> data;
    std::string text;
    std::string failure;
    Vantor::Task<std::optional<Data>> download = DownloadLink(key, url, token);
    // Waits for the end of the task without raising its failure here; Outcome then turns an error
    // into a text and lets a cancellation through. A plain await would let one bad link break the
    // whole pass.
    co_await Vantor::Tasks::WhenAny(download);
    if (!Outcome(download, data, failure)) data.reset();
    if (data) {
        Vantor::Task<std::string> process = ProcessDownloadedData(key, url, std::move(*data), token);
        co_await Vantor::Tasks::WhenAny(process);
        // From here data only marks success: its content was moved into the processing step, so it
        // is emptied on failure and set to a blank pair otherwise.
        if (!Outcome(process, text, failure)) data.reset();
        else data.emplace();
    }
    co_await Vantor::Tasks::SwitchToMainThread();
    token.ThrowIfCancellationRequested();
    // There are two kinds of failure. An exception left its text in failure and is logged here; a
    // download that was refused or went wrong has logged itself and merely leaves data empty,
    // which the next test handles without a second message.
    if (!failure.empty()) {
        Error("[ConfigResponseLinks] Link failed: " + key + ", url: " + url + ": " + failure);
        co_return;
    }
    if (!data) co_return;
    // An empty text is no content: neither kept nor cached, so the next init fetches it again.
    if (text.empty()) {
        Warning("[ConfigResponseLinks] Empty content: " + key + ", url: " + url);
        co_return;
    }
    (*links)[key] = Link(url, std::move(text));
}

Vantor::Task<std::optional<PelvaneManager::Data>> PelvaneManager::DownloadLink(std::string key, std::string url,
                                                                              Vantor::CancellationToken token) {
    const auto start = SystemClock::now();
    Message("[ZIP Extraction] Source: " + key + ". Link file downloading started. Time: " + ClockText(start) + ".");
    // A server's link names a web file only: never a local file or another kind of address.
    Uri uri;
    if (!WebUtils::TryUri(url, uri) || !IsWebScheme(uri.Scheme())) {
        Error("[ZIP Extraction] Source: " + key + ". Link is not a web address: " + url);
        co_return std::nullopt;
    }
    PelvaneConst::ConfigJson config;
    // The result is ignored on purpose of the timeout alone: when the gate is closed the fields
    // are still set, and the next lines fall back to 60 for a timeout that is zero or negative.
    Config(config);
    auto request = Vantor::WebRequest::Get(url);
    request->SetTimeout(config.linkTimeout > 0 ? config.linkTimeout : 60);
    request->SetMaxResponseBytes(MaxBodyBytes);
    request->SendWebRequest();
    // The lambda shares ownership of the request, so it stays alive while it is being polled.
    std::function<bool()> done = [request] { return request->isDone(); };
    Vantor::Task<void> wait = Vantor::Tasks::WaitUntil(done, token);
    co_await Vantor::Tasks::WhenAny(wait);
    // The wait can end by cancellation while the transfer is still running. The request is aborted
    // before the cancellation is raised, so it does not go on without anyone to take the result.
    if (!wait.IsCompletedSuccessfully()) {
        request->Abort();
        wait.Get();  // the cancellation goes on to the caller
    }
    const auto end = SystemClock::now();
    Message("[ZIP Extraction] Source: " + key + ". Link file downloading ended. Duration: " + SpanText(end - start) +
            ". Time: " + ClockText(end) + ".");
    // Going over the size limit is told apart from other failures just for the log; both give no
    // data, and the link is then left out of this pass.
    if (request->result() == Vantor::WebRequest::Result::DataProcessingError &&
        request->error() == Vantor::WebExchange::TooLargeError) {
        Warning("[ZIP Extraction] Source: " + key + ". Link file too large: over " + std::to_string(MaxBodyBytes) +
                " bytes");
        co_return std::nullopt;
    }
    if (request->result() != Vantor::WebRequest::Result::Success) {
        Warning("[ZIP Extraction] Source: " + key + ". Link file download failed: " + request->error());
        co_return std::nullopt;
    }
    // The body is given twice: ProcessDownloadedData takes the first copy as archive bytes or the
    // second as finished text, and moves only the one it needs.
    co_return Data(request->downloadedText(), request->downloadedText());
}

Vantor::Task<std::string> PelvaneManager::ProcessDownloadedData(std::string key, std::string url, Data data,
                                                                Vantor::CancellationToken token) {
    // The end of the whole URL decides, not the content: ".ZIP" counts as an archive, and anything
    // else is passed on unchanged as an already completed task.
    if (!EndsWithNoCase(url, ".zip")) {
        Message("[ZIP Extraction] Source: " + key + ". There is no zip file. Time: " + ClockText(SystemClock::now()));
        return Vantor::Tasks::FromResult(std::move(data.second));
    }
    // The bytes move into a shared, constant string, so the worker can read them without another
    // copy and they outlive this call.
    return UnpackZipArchive(key, std::make_shared<const std::string>(std::move(data.first)), token);
}

Vantor::Task<std::string> PelvaneManager::UnpackZipArchive(std::string key, std::shared_ptr<const std::string> zipData,
                                                           Vantor::CancellationToken token) {
    const auto start = SystemClock::now();
    Message("[ZIP Extraction] Source: " + key + ". Extraction started. Time: " + ClockText(start));
    std::string text;
    std::string failure;
    Vantor::Task<std::string> extract = ExtractJsonFromZipAsync(zipData, key, token);
    co_await Vantor::Tasks::WhenAny(extract);
    // A broken archive is logged below and becomes an empty text, which ConfigResponseLinks treats
    // as no content and leaves out. A cancellation is not turned into an empty text; it is thrown
    // on from here.
    Outcome(extract, text, failure);
    co_await Vantor::Tasks::SwitchToMainThread();
    if (!failure.empty()) {
        Error("[ZIP Extraction] Source: " + key + ". Failed to extract ZIP: " + failure + ". Time: " +
              ClockText(SystemClock::now()));
        co_return std::string();
    }
    const auto end = SystemClock::now();
    Message("[ZIP Extraction] Source: " + key + ". Extraction finished. Duration: " + SpanText(end - start) +
            ". Time: " + ClockText(end));
    co_return text;
}

Vantor::Task<std::string> PelvaneManager::ExtractJsonFromZipAsync(std::shared_ptr<const std::string> zipData,
                                                                  std::string key, Vantor::CancellationToken token) {
    if (!zipData || zipData->empty()) co_return std::string();
    // The work captures the bytes and the key but not the manager, so the worker thread touches
    // none of the manager's state.
    std::function<Extracted()> work = [zipData, key] { return Extract(*zipData, key); };
    Vantor::Task<Extracted> worker = Vantor::Tasks::Run(work);
    Extracted extracted = co_await worker;
    co_await Vantor::Tasks::SwitchToMainThread();
    token.ThrowIfCancellationRequested();
    // The collected lines are written before the error is raised, so the log shows how far the
    // extraction came. UnpackZipArchive catches that error.
    for (const std::string& line : extracted.lines) Message(line);
    if (!extracted.error.empty()) throw std::runtime_error(extracted.error);
    co_return std::move(extracted.text);
}

Vantor::Task<void> PelvaneManager::AddSourceToLinksAsync(std::string key, std::string url, std::string encodedContent,
                                                         std::shared_ptr<LinkMap> links, Vantor::CancellationToken token) {
    std::function<std::string()> work = [encodedContent] {
        std::string decoded;
        // A text that cannot be decoded is cleared, so a partly decoded one is never passed on.
        if (!StringExtension::ExtTryDecodeCompressBase64(encodedContent, decoded)) decoded.clear();
        return decoded;
    };
    Vantor::Task<std::string> worker = Vantor::Tasks::Run(work);
    std::string text = co_await worker;
    co_await Vantor::Tasks::SwitchToMainThread();
    token.ThrowIfCancellationRequested();
    (*links)[key] = Link(url, std::move(text));
}

Vantor::Task<void> PelvaneManager::SaveCacheAsync(std::shared_ptr<LinkMap> links, Vantor::CancellationToken token) {
    // The cache is dropped by DestroyManager, which may have happened while the links were being
    // fetched.
    if (!linkCache) co_return;
    // All entries are set first and the file is saved once, instead of once per link.
    for (const auto& item : *links) linkCache->Set(item.first, item.second.first, item.second.second);
    co_await linkCache->SaveAsync(token);
}

// An event without the name of its ad system is not sent, since SendEventRevenue reports the
// mediation from that name.
bool PelvaneManager::ConfigSendEventRevenue(const AdvertisementConst::RevenueInfo& eventData) {
    PelvaneConst::ConfigJson value;
    return Config(value) && !StringExtension::ExtIsBlank(eventData.system);
}

bool PelvaneManager::ConfigSendEventPurchase(const StoreItemPurchase& product) {
    PelvaneConst::ConfigJson value;
    // Asks for a unique receipt and leaves out restores, so a purchase that is merely given back
    // to the player is not counted as a new sale.
    return Config(value) && product.UniqueReceipt() && product.PurchaseType() != StorePurchaseType::Restore;
}

void PelvaneManager::ConfigAnalyticsAdvertisementInfo(const std::string& type, Pelvane::JSON::Json& payload,
                                                      const AdvertisementConst::RevenueInfo& eventData) {
    PelvaneConst::ConfigJson value;
    if (!Config(value)) return;
    std::string mediation;
    for (char c : eventData.system) mediation += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. It works in any letter case because the name was lower-cased above; other names
    // are sent in lower case as they are.
    payload["mediation"] = mediation.rfind("applovin", 0) == 0 ? std::string("max") : mediation;
    // Banners arrive with an empty type and stop here, so their payload has the mediation but no
    // type, count, tag or placement from this method.
    if (StringExtension::ExtIsBlank(type)) return;
    payload["ad_type"] = type;
    // A count of zero or less is left out of the payload instead of being sent as a real number.
    if (eventData.unitCount > 0) payload["count"] = eventData.unitCount;
    payload["adunit_tag"] = eventData.type;
    payload["placement"] = eventData.adPlacement;
}

void PelvaneManager::ConfigAnalyticsAdvertisementInfoUnit(Pelvane::JSON::Json& payload,
                                                          const AdvertisementConst::RevenueInfo& eventData) {
    PelvaneConst::ConfigJson value;
    if (!Config(value)) return;
    payload["adunit"] = eventData.adId;
    payload["revenue"] = Pelvane::AppsFlyerManager::Decimal(eventData.value);
    payload["creative_id"] = eventData.adCreative;
    payload["network"] = eventData.adNetwork;
}

void PelvaneManager::ConfigAnalyticsMemoryInfo(Pelvane::JSON::Json& payload) {
    PelvaneConst::ConfigJson value;
    if (!Config(value)) return;
    const Pelvane::MemoryInfo memory = Pelvane::MemoryPlugin::GetMemoryInfo();
    payload["memory_available"] = memory.AvailableMemoryMb();
    payload["memory_is_low"] = memory.IsLowMemory;
}

void PelvaneManager::SendEventRevenue(const AdvertisementConst::RevenueInfo& eventData) {
    std::string eventName;
    std::string type;
    switch (eventData.format) {
        case AdvertisementConst::AdFormat::Banner: eventName = "Ad_Impression_Banner"; break;
        case AdvertisementConst::AdFormat::Interstitial:
            eventName = "Ad_Impression_Interstitial";
            type = "interstitial";
            break;
        case AdvertisementConst::AdFormat::Reward:
            eventName = "Ad_Impression_Rewarded";
            type = "rewarded";
            break;
        case AdvertisementConst::AdFormat::None: return;
    }
    // Catches a format value outside the listed cases, which would leave the name empty.
    if (eventName.empty()) return;
    Pelvane::JSON::Json payload = Pelvane::JSON::Json::object();
    ConfigAnalyticsAdvertisementInfo(type, payload, eventData);
    ConfigAnalyticsAdvertisementInfoUnit(payload, eventData);
    ConfigAnalyticsMemoryInfo(payload);
    Pelvane::SDK::Analytics().LogEvent(eventName, payload);
    Message("Send event revenue<" + eventData.system + ">");
}

// Sends two events for one purchase: the first carries the store's product id, the second the
// app's own. Both hold the same transaction id, so they can be matched.
void PelvaneManager::SendEventPurchase(const StoreItemPurchase& product) {
    const std::string& transaction = product.StoreReceipt().TransactionID();
    auto& analytics = Pelvane::SDK::Analytics();
    Pelvane::JSON::Json process = Pelvane::JSON::Json::object();
    process["store_product_id"] = product.StoreIdentifier();
    process["transaction_id"] = transaction;
    analytics.LogEvent("IAP_Process_Purchase", process);
    Message("Send event purchase<" + product.StoreIdentifier() + ">");
    Pelvane::JSON::Json success = Pelvane::JSON::Json::object();
    success["transaction_id"] = transaction;
    analytics.LogEvent("Store_Product_Purchase_Success", std::string("product_id"), product.ProductIdentifier(),
                       std::nullopt, std::string("IAP_Store"), success);
}

// Builds the debug page from the state at that moment. Labels and most captured values are copies,
// so a button shows what was true when the page was built, while the list buttons read the maps
// when pressed.
void PelvaneManager::Dev_OnDebug(IDevDebug& debug) {
    debug.Menu("PVS", [this](IDevMenu& menu) {
        // Server records may carry session tokens: a dump never shows one.
        auto redacted = [](const std::string& json) { return Pelvane::Network::VantorHttpClient::RedactTokens(json); };
        auto copy = [this](const std::string& text) {
            Vantor::Clipboard::SetText(text);
            Message(text);
        };
        DebugManager(menu);
        const bool setup = PelvaneSetup().Value();
        // Writes the opposite of the value shown on the button, not of the current one, so
        // pressing the same button twice before the page is rebuilt gives the same result.
        menu.Button(std::string("Feature<") + (setup ? "True" : "False") + ">", [setup] { PelvaneSetup().Value(!setup); });
        menu.Button(std::string("Config=") + (PelvaneSetting::Config().enableSdk ? "True" : "False"), nullptr);
        const bool stage = PelvaneStage().Value();
        // The environment itself changes at the next start of the SDK.
        menu.Button(std::string("Server<") + (stage ? "Stage" : "Product") + ">", [stage] {
            PelvaneStage().Value(!stage);
            // The token was issued by the environment used so far, so it is dropped together with
            // the switch.
            Pelvane::SDK::GameServer().InvalidateToken();
        });
        if (IsStatusLaunch()) {
            menu.Button("Remote Source=" + Source(), nullptr);
            // Shows the full priority and the server's part of it, for example 1003(+2) after an
            // answer.
            menu.Button("Remote Priority=" + std::to_string(Priority(std::nullopt)) + "(+" + std::to_string(serverPriority) +
                            ")",
                        nullptr);
            menu.Button("Remote-Settings", [this, redacted] {
                Message("Remote-Settings");
                for (const auto& [name, json] : ConfigSettings()) Message(name + "=<" + redacted(json) + ">");
            });
            menu.Button("Default-Settings", [this, redacted] {
                Message("Default-Settings");
                for (const auto& [name, json] : ConfigSettingDefaults()) Message(name + "=<" + redacted(json) + ">");
            });
            menu.Button("Remote-Links", [this] {
                Message("Remote-Links");
                for (const auto& [key, link] : ConfigLinks()) Message(key + "=<" + link.first + ">");
            });
            menu.Button("Default-Links", [this] {
                const auto links = ConfigLinksDefaults();
                if (links.empty()) return;
                Message("Default-Links");
                for (const auto& [key, link] : links) Message(key + "=<" + link.first + ">");
            });
            menu.Button("Alternative-Links", [this] {
                std::shared_ptr<PelvaneBundle> bundle;
                if (!TryBundle(bundle) || !bundle) return;
                Message("Alternative-Links");
                for (const auto& link : bundle->AlternativeLinks()) Message(link.target + "=<" + link.url + ">");
            });
            menu.Button("Cached-Links", [this] {
                Message("Cached-Links");
                // The decltype names the list type without calling anything, so a missing cache
                // gives an empty list of the same type and is reported as empty.
                const auto cached = linkCache ? linkCache->GetAll() : decltype(linkCache->GetAll()){};
                if (cached.empty()) Message("Cached-Links: empty");
                for (const auto& [key, url, content] : cached) Message(key + "=<" + url + ">");
            });
            menu.Button("Clear-Cached-Links", [this] {
                if (linkCache) linkCache->Delete();
            });
        }
        if (IsThirdLaunch()) {
            auto& server = Pelvane::SDK::GameServer();
            // The server may have no configuration yet, so both texts fall back to empty strings.
            const std::string app = server.Config() ? server.Config()->AppId() : std::string();
            const std::string url = server.Config() ? server.Config()->ServerUrl() : std::string();
            menu.Button("Server APP\n" + app, [copy, app] { copy(app); });
            menu.Button("Server URL\n" + url, [copy, url] { copy(url); });
            menu.Button(std::string("Response=") + (serverResponse ? "True" : "False"), nullptr);
            if (serverResponse) {
                const std::string account =
                    serverResponse->Account ? serverResponse->Account->PublicId.value_or("") : std::string();
                menu.Button("Account\n" + account, [copy, account] { copy(account); });
                const std::string token = serverResponse->Token.value_or("");
                // Unlike the copy helper, this only fills the clipboard and writes no message, so
                // the value does not end up in the log.
                menu.Button("Token", [token] { Vantor::Clipboard::SetText(token); });
                if (serverResponse->Settings && serverResponse->Settings->is_object())
                    menu.Button("Settings", [this, redacted, settings = *serverResponse->Settings] {
                        Message("Settings");
                        for (const auto& [name, value] : settings.items()) {
                            // A string is taken as it is, because dump would add quotes and
                            // escapes; other values are written as JSON.
                            const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
                            // An entry named token is replaced as a whole, since its text is the
                            // bare value; in other entries the tokens are removed from within the
                            // text.
                            Message(name + "=<" + (name == "token" ? std::string("<redacted>") : redacted(text)) + ">");
                        }
                    });
                if (serverResponse->Configs && !serverResponse->Configs->empty())
                    menu.Button("Configs-Url", [this, configs = *serverResponse->Configs] {
                        Message("Configs-Url");
                        for (const auto& [name, config] : configs)
                            Message(name + "=<" + (config ? config->Url.value_or("") : std::string()) + ">");
                    });
            }
        }
    });
}

void PelvaneManager::AdvertisementManager_OnImpressionRevenue(const AdvertisementConst::RevenueInfo& info) {
    // The gate is applied when the event arrives, and a missing queue means that the SDK is off or
    // the manager is going down, so the event is dropped.
    if (!ConfigSendEventRevenue(info) || !pelvaneQueue) return;
    // The action runs only while this manager lives: the queue goes with it.
    pelvaneQueue->Enqueue([this, info] { SendEventRevenue(info); });
}

void PelvaneManager::StoreManager_OnPurchaseComplete(const StoreItemPurchase& purchase) {
    if (!ConfigSendEventPurchase(purchase) || !pelvaneQueue) return;
    // The purchase is captured by copy, because the action may run long after the reference given
    // to this handler has ended.
    pelvaneQueue->Enqueue([this, purchase] { SendEventPurchase(purchase); });
}

}  // namespace Quorvik::Third

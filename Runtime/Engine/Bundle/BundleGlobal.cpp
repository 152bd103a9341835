/*
 * Gathers the bundles listed by the app database at pre-launch, then answers lookups by letting
 * the variant rule choose among the bundles that hold a key. The static lookups read the running
 * service's list, so they find nothing before PreLaunchGlobal has filled it. Launch and the menu's
 * forced import of all share ImportRoutine, which turns the per-key winners into a list of bundles
 * and hands them to the settings one per frame. The menu callbacks refer back to the service, so
 * their registration has to end with it.
 */
#include "Runtime/Engine/Bundle/BundleGlobal.h"

#include <algorithm>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/DevMenu.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Pools/Stack/PoolStackList.h"
#include "Runtime/Engine/Pools/Stack/PoolStackLog.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Setting/SettingUtils.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Vantor/Core/Type.h"

namespace Quorvik::Engine {

void BundleGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    BundleAsset::Register();
    Vantor::Type::Register<BundleGlobal>("BundleGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    RegisterTemplate<BundleGlobal>("BundleGlobal");
}

BundleGlobal::~BundleGlobal() { Dev::OnDebugRemove(debugHandle); }

void BundleGlobal::AwakeGlobal() {
    // The callback holds a bare this pointer, so the handle is kept and must be removed before the
    // service is freed.
    debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { OnDebug(debug); });
    AppGlobal::AwakeGlobal();
}

// References that do not load as a BundleAsset are skipped, and the rest keep the database's
// order. Without a database the list gains nothing, yet the log line and the base step still run.
void BundleGlobal::PreLaunchGlobal() {
    auto lease = PoolStackLog::Stack();
    if (const AppDatabase* database = App::Database()) {
        for (const ResourceRefer& refer : database->ResourceAssets<BundleAsset>()) {
            std::shared_ptr<BundleAsset> bundle;
            if (!refer.TryAsset(bundle)) continue;
            bundles.push_back(bundle);
            lease->Append(bundle->Name());
        }
    }
    if (auto* log = Dev::Log()) log->Message(Name(), lease->Message("Use bundles:"));
    AppGlobal::PreLaunchGlobal();
}

Vantor::Routine BundleGlobal::LaunchGlobal() {
    if (auto* log = Dev::Log()) log->Message(Name(), "Prepare bundles");
    auto lease = PoolStackLog::Stack();
    // The lease lives in the coroutine frame, so this pointer stays usable across the frames the
    // import takes and still holds the sources when the message is built.
    PoolStackLog::StringLog* fetches = &lease.Unit();
    co_await ImportRoutine(false, [fetches](const std::string& source) { fetches->Append(source); });
    if (auto* log = Dev::Log()) log->Message(Name(), fetches->Message("Use fetches:"));
    co_await AppGlobal::LaunchGlobal();
}

Vantor::Routine BundleGlobal::ImportRoutine(bool force, Report report) {
    // Without force both conditions must hold: a non-debug platform returns here even with
    // importBundles set, and a debug one returns when it is off.
    if (!force && !(App::Platform().IsDebug() && importBundles)) co_return;
    // The list is returned by value and lives until the loop ends, so a suspended import does not
    // depend on the service's own list.
    for (const auto& bundle : ResolveRuntime()) {
        Import(bundle, report);
        co_await Vantor::NextFrame{};
    }
}

void BundleGlobal::DestroyGlobal() {
    Dev::OnDebugRemove(debugHandle);
    // Clearing the handle leaves the destructor's own removal with no registration to act on.
    debugHandle = {};
    AppGlobal::DestroyGlobal();
}

void BundleGlobal::OnDebug(IDevDebug& debug) {
    debug.Menu("Bundle", [this](IDevMenu& menu) {
        menu.Button("Import=" + StringExtension::ExtToString(importBundles), nullptr);
        menu.Button("Force Fetch <ALL>", [this] { Force(nullptr); });
        for (const auto& bundle : bundles) {
            menu.Window(bundle->Name(), [this, bundle](IDevWindow& window) {
                window.Label("Source=" + bundle->SourceBundle());
                window.Label("Priority=" + StringExtension::ExtToString(bundle->PriorityBundle()));
                window.Button("Force Fetch", [this, bundle] { Force(bundle); });
                window.Label("---CONTENT---");
                // Keys() may repeat a key while Try prefers the plain value, so a key stored both
                // as a field and as a JSON text gets two rows, each showing the field's value.
                for (const auto& key : bundle->Keys()) {
                    std::string value;
                    if (!bundle->Try(key, value)) continue;
                    // Key and value are copied into the handler because both locals are gone by
                    // the time the button is pressed.
                    window.Button(key, [this, key, value] {
                        if (auto* log = Dev::Log()) log->Message(Name(), key + ":<" + value + ">");
                    });
                    window.Label(value);
                }
            });
        }
    });
}

void BundleGlobal::Force(std::shared_ptr<BundleAsset> bundle) {
    std::shared_ptr<void> hold;
    if (auto* menu = Dev::Menu()) hold = menu->PopupWhile("WAIT....");
    StartCoroutine(ForceRoutine(std::move(hold), std::move(bundle)));
}

Vantor::Routine BundleGlobal::ForceRoutine(std::shared_ptr<void> hold, std::shared_ptr<BundleAsset> bundle) {
    (void)hold;
    Report report = [this](const std::string& source) {
        if (auto* log = Dev::Log()) log->Message(Name(), source);
    };
    // A null bundle imports the winners of the variant rule, which can be fewer than the collected
    // bundles; a given bundle is imported without consulting that rule.
    if (!bundle) {
        co_await ImportRoutine(true, report);
        co_return;
    }
    Import(bundle, report);
    co_await Vantor::NextFrame{};
}

BundleGlobal* BundleGlobal::Instance() {
    BundleGlobal* service = nullptr;
    AppGlobal::TryInstance(service);
    return service;
}

const BundleGlobal::Bundles& BundleGlobal::AssetsRuntime() {
    static const Bundles none;
    BundleGlobal* service = Instance();
    return service != nullptr ? service->bundles : none;
}

bool BundleGlobal::Choose(const Bundles& bundles, const std::function<bool(const BundleAsset&)>& predicate,
                          std::shared_ptr<BundleAsset>& chosen) {
    chosen = nullptr;
    std::vector<BundleAsset*> candidates;
    candidates.reserve(bundles.size());
    // The variant rule works on bare pointers, so its answer is matched back by address below to
    // give the caller shared ownership.
    for (const auto& bundle : bundles) candidates.push_back(bundle.get());
    BundleAsset* resolve = nullptr;
    const auto& info = App::Info();
    if (!AppVariant::Resolve<BundleAsset>(candidates, predicate, info.Bundle(), App::Platform().Runtime(), info.Version(),
                                          resolve)) {
        return false;
    }
    for (const auto& bundle : bundles) {
        if (bundle.get() == resolve) chosen = bundle;
    }
    return chosen != nullptr;
}

bool BundleGlobal::ResolveRuntime(const std::string& key, std::string& value) {
    value.clear();
    const Bundles& bundles = AssetsRuntime();
    std::shared_ptr<BundleAsset> chosen;
    if (!Choose(bundles, [&key](const BundleAsset& bundle) { return bundle.Contains(key); }, chosen)) {
        // With no bundles loaded the lookup fails silently; the warning is kept for a key that the
        // present bundles cannot serve.
        if (!bundles.empty()) {
            if (auto* log = Dev::Log()) log->Warning("BundleAsset", "Can't resolve bundle for key:<" + key + ">");
        }
        return false;
    }
    return chosen->Try(key, value);
}

void BundleGlobal::WarnType(const std::type_info& type) {
    if (auto* log = Dev::Log()) {
        log->Warning("BundleAsset", "Can't resolve bundle for type:<" + SettingUtils::FullName(type) + ">");
    }
}

// Keys are gathered once each, in order of first appearance, and then resolved one by one. With
// bundle A holding x and y, and bundle B holding y and z, the keys are x, y, z; if A wins x and B
// wins the other two, the result is A, B.
BundleGlobal::Bundles BundleGlobal::ResolveRuntime() {
    const Bundles& bundles = AssetsRuntime();
    auto keysLease = PoolStackList<std::string>::Stack();
    std::vector<std::string>& keys = keysLease.Unit();
    for (const auto& bundle : bundles) {
        for (auto& key : bundle->Keys()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
        }
    }
    Bundles chosenList;
    for (const auto& key : keys) {
        std::shared_ptr<BundleAsset> chosen;
        // A key without a winner is passed over without the warning that the single-key lookup
        // gives.
        if (!Choose(bundles, [&key](const BundleAsset& bundle) { return bundle.Contains(key); }, chosen)) continue;
        if (std::find(chosenList.begin(), chosenList.end(), chosen) == chosenList.end()) chosenList.push_back(chosen);
    }
    return chosenList;
}

void BundleGlobal::Import(const std::shared_ptr<BundleAsset>& bundle, const Report& report) {
    if (!bundle) return;
    if (report) report(bundle->SourceBundle());
    // The bundle is handed over whole, even if it won only one of its keys.
    SettingGlobal::FetchBundles(bundle);
}

}  // namespace Quorvik::Engine

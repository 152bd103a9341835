#include "Runtime/Engine/Bundle/BundleGlobal.h"

#include <algorithm>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Dev/Dev.h"
#include "Runtime/Engine/Dev/DevLog.h"
#include "Runtime/Engine/Pools/PoolStackList.h"
#include "Runtime/Engine/Pools/PoolStackLog.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Setting/SettingUtils.h"
#include "Vantor/Resources/Resources.h"

namespace Quorvik::Engine {
namespace {

BundleGlobal* live = nullptr;

}  // namespace

BundleGlobal::BundleGlobal() { BundleAsset::Register(); }

BundleGlobal::~BundleGlobal() {
    if (live == this) live = nullptr;
}

void BundleGlobal::AwakeGlobal() {
    // The developer menu page registers here once the developer tools offer builders.
    live = this;
}

void BundleGlobal::PreLaunchGlobal() {
    auto lease = PoolStackLog::Stack();
    // Resource order stands for the resource index until the asset database is in place.
    for (const std::string& path : Vantor::Resources::Paths()) {
        std::shared_ptr<BundleAsset> bundle = Vantor::Resources::Load<BundleAsset>(path);
        if (!bundle) continue;
        bundles.push_back(bundle);
        lease->Append(bundle->name());
    }
    if (auto* log = Dev::Log()) log->Message("BundleGlobal", lease->Message("Use bundles:"));
}

void BundleGlobal::LaunchGlobal() {
    if (auto* log = Dev::Log()) log->Message("BundleGlobal", "Prepare bundles");
    auto lease = PoolStackLog::Stack();
    PoolStackLog::StringLog& fetches = lease.Unit();
    Import(false, [&fetches](const std::string& source) { fetches.Append(source); });
    if (auto* log = Dev::Log()) log->Message("BundleGlobal", fetches.Message("Use fetches:"));
}

void BundleGlobal::DestroyGlobal() {
    if (live == this) live = nullptr;
}

BundleGlobal* BundleGlobal::Instance() { return live; }

const BundleGlobal::Bundles& BundleGlobal::AssetsRuntime() {
    static const Bundles none;
    return live != nullptr ? live->bundles : none;
}

bool BundleGlobal::Choose(const Bundles& bundles, const std::function<bool(const BundleAsset&)>& predicate,
                          std::shared_ptr<BundleAsset>& chosen) {
    chosen = nullptr;
    std::vector<BundleAsset*> candidates;
    candidates.reserve(bundles.size());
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
        if (!Choose(bundles, [&key](const BundleAsset& bundle) { return bundle.Contains(key); }, chosen)) continue;
        if (std::find(chosenList.begin(), chosenList.end(), chosen) == chosenList.end()) chosenList.push_back(chosen);
    }
    return chosenList;
}

void BundleGlobal::Import(bool force, const Report& report) {
    if (!force && !(App::Platform().IsDebug() && importBundles)) return;
    for (const auto& bundle : ResolveRuntime()) Import(bundle, report);
}

void BundleGlobal::Import(const std::shared_ptr<BundleAsset>& bundle, const Report& report) {
    if (!bundle) return;
    if (report) report(bundle->SourceBundle());
    SettingGlobal::FetchBundles(bundle);
}

}  // namespace Quorvik::Engine

/*
 * Fills one list, loadPools, during the launch steps and answers requests by searching it.
 * AwakeGlobal subscribes to the launcher events and sets poolTransform, the parent handed to the
 * pools made later. PreLaunchGlobal adds pools for direct templates, LaunchGlobal adds pools for
 * addressable ones as their assets finish loading, and PostLaunchGlobal starts prewarming what the
 * list then holds, so a pool added after that step is not prewarmed by it. Creating an object
 * picks a pool by its template, giving one back picks the pool that has it leased, and the chosen
 * pool does the rest.
 */
#include "Runtime/Engine/Pools/PoolGlobal.h"

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Pools/PoolAsset.h"
#include "Runtime/Engine/Pools/PoolExtension.h"
#include "Runtime/Engine/Pools/PoolReferAddress.h"
#include "Runtime/Engine/Pools/PoolReferTemplate.h"
#include "Runtime/Engine/Pools/Stack/PoolStackLog.h"
#include "Vantor/Core/Type.h"

namespace Quorvik::Engine {
namespace {

// An empty message ends the report before the log is looked up, and a null log drops it quietly,
// so callers need no checks of their own.
void Report(const PoolGlobal& global, const PoolStackLog::StringLog& lines, const char* header) {
    const std::string text = lines.Message(header);
    if (text.empty()) return;
    if (auto* log = Dev::Log()) log->Message(global, text);
}

// The asset's name for warnings: its path, or its type when it has none.
std::string AssetName(const PoolAsset& asset) { return asset.path().empty() ? PoolAsset::TypeName : asset.path(); }

}  // namespace

void PoolGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    PoolAsset::RegisterTypes();
    Vantor::Type::Register<PoolGlobal>("PoolGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    Vantor::Type::Register<PoolReferAbstract>("PoolReferAbstract", "Quorvik.Engine.PoolReferAbstract");
    Vantor::Type::Register<PoolReferTemplate>("PoolReferTemplate", PoolReferTemplate::FullTypeName,
                                              Vantor::Type::Of<PoolReferAbstract>());
    Vantor::Type::Register<PoolReferAddress>("PoolReferAddress", PoolReferAddress::FullTypeName,
                                             Vantor::Type::Of<PoolReferAbstract>());
    RegisterTemplate<PoolGlobal>("PoolGlobal");
}

void PoolGlobal::AwakeGlobal() {
    // Set before any pool is built, because both launch steps pass it as the parent of new pools.
    poolTransform = Vantor::Ref<Vantor::Transform>(transform());
    // The handlers hold the service weakly: one freed without its destroy step is skipped.
    Vantor::Ref<PoolGlobal> self(this);
    // The handle is kept because DestroyGlobal needs it to remove this very subscription.
    memoryHandle = GameLauncher::OnGameMemoryWarning().Add([self] {
        if (PoolGlobal* global = self.get()) global->GameLauncher_OnGameMemoryWarning();
    });
    awakeHandle = GameLauncher::OnGameWillAwake().Add([self] {
        if (PoolGlobal* global = self.get()) global->GameLauncher_OnGameWillAwake();
    });
    AppGlobal::AwakeGlobal();
}

void PoolGlobal::PreLaunchGlobal() {
    PoolStackLog::StringLog lines(20);
    if (const AppDatabase* database = App::Database()) {
        for (const ResourceRefer& refer : database->ResourceAssets<PoolAsset>()) {
            std::shared_ptr<PoolAsset> asset;
            if (!refer.TryAsset(asset)) continue;
            auto add = [&](Vantor::SceneObject* poolTemplate, int32_t count) {
                if (poolTemplate == nullptr) {
                    if (auto* log = Dev::Log()) log->Warning(*this, "Check logic, missing template in <" + AssetName(*asset) + ">");
                    return;
                }
                // Global returns the existing pool when this template already has one, and that
                // pool keeps its first count. With 5 in one asset and 8 in a later one,
                // prepareCount stays 5.
                PoolReferTemplate* pool = PoolReferTemplate::Global(poolTemplate, poolTransform.get(), count);
                loadPools.emplace_back(pool);
                lines.Append(pool->PoolName());
            };
            // Counted entries go before plain references. A template in both lists of an asset
            // thus gets its pool with the count, and the 0 passed afterwards changes nothing.
            for (const auto& entry : asset->TemplateAssets()) add(entry.refer.get(), entry.count);
            // A count of 0 still makes a usable pool: prewarming has nothing to build, and the
            // first instance is made on demand.
            for (const auto& entry : asset->TemplateReferences()) add(entry.get(), 0);
        }
    }
    Report(*this, lines, "Use template pools:");
    AppGlobal::PreLaunchGlobal();
}

Vantor::Routine PoolGlobal::LaunchGlobal() {
    // The base launch step starts only after every listed address has been loaded or skipped, so
    // it can rely on the address pools being in loadPools.
    co_await LaunchAddress();
    co_await AppGlobal::LaunchGlobal();
}

Vantor::Routine PoolGlobal::LaunchAddress() {
    auto lines = std::make_shared<PoolStackLog::StringLog>(20);
    std::vector<ResourceRefer> refers;
    // The references go into a local vector because the loop below suspends many times and must
    // not depend on a list owned elsewhere.
    if (const AppDatabase* database = App::Database()) database->ResourceAssets<PoolAsset>(refers);
    for (const ResourceRefer& refer : refers) {
        auto request = refer.ResourceRequest();
        co_await *request;
        std::shared_ptr<PoolAsset> asset;
        if (!request->TryAsset(asset)) continue;
        std::vector<PoolAsset::AddressableAsset> entries = asset->AddressableAssets();
        // Plain references join the counted entries with a count of 0, behind them, so one loop
        // serves both and the counted entry of a shared reference wins.
        for (const auto& reference : asset->AddressableReferences()) entries.push_back({reference, 0});
        for (const auto& entry : entries) {
            if (entry.refer == nullptr) {
                if (auto* log = Dev::Log()) log->Warning(*this, "Check logic, missing template in <" + AssetName(*asset) + ">");
                continue;
            }
            auto load = entry.refer->LoadAssetAsync();
            // Loads run one after another, which keeps loadPools in the order of the lists
            // whatever time each load takes.
            co_await *load;
            PoolReferAddress* pool = PoolReferAddress::Global(entry.refer, load->Result(), poolTransform.get(), entry.count);
            // Null here means that the load gave no living template, since a null reference was
            // already skipped above. The loop goes on with the next entry.
            if (pool == nullptr) {
                if (auto* log = Dev::Log()) log->Warning(*this, "Check logic, missing template in <" + AssetName(*asset) + ">");
                continue;
            }
            loadPools.emplace_back(pool);
            lines->Append(pool->PoolName());
        }
    }
    Report(*this, *lines, "Use address pools:");
}

void PoolGlobal::PostLaunchGlobal() {
    poolTransform = Vantor::Ref<Vantor::Transform>(transform());
    PoolStackLog::StringLog lines(20);
    for (const auto& entry : loadPools) {
        PoolReferAbstract* pool = entry.get();
        if (pool == nullptr) continue;
        lines.Append(pool->PoolName());
        // The routine is started on the pool and not awaited, so this step returns while pools may
        // still be filling. The report therefore lists pools whose prewarming was started, not
        // finished.
        pool->StartCoroutine(pool->Prewarm());
    }
    Report(*this, lines, "Prewarm pools:");
    AppGlobal::PostLaunchGlobal();
}

void PoolGlobal::DestroyGlobal() {
    GameLauncher::OnGameMemoryWarning().Remove(memoryHandle);
    GameLauncher::OnGameWillAwake().Remove(awakeHandle);
    AppGlobal::DestroyGlobal();
}

// The first pool in list order whose template satisfies the match wins. An empty match selects
// nothing, and pools whose template is gone are passed over.
PoolReferAbstract* PoolGlobal::ByTemplate(const Match& match) const {
    for (const auto& entry : loadPools) {
        PoolReferAbstract* pool = entry.get();
        Vantor::SceneObject* templateObject = nullptr;
        if (pool != nullptr && pool->TryTemplate(templateObject) && match && match(templateObject)) return pool;
    }
    return nullptr;
}

// TryInstance looks only at leased instances. An object that is idle, was never leased from a pool
// here, or was pushed with a dismiss callback therefore finds no pool, and DestroyObject returns
// false for it.
PoolReferAbstract* PoolGlobal::ByInstance(Vantor::SceneObject* instance) const {
    if (instance == nullptr) return nullptr;
    for (const auto& entry : loadPools) {
        PoolReferAbstract* pool = entry.get();
        if (pool != nullptr && pool->TryInstance(instance)) return pool;
    }
    return nullptr;
}

// This form finishes before it returns. An address pool has no override for it, so with nothing
// idle the base copies the loaded template instead of asking the catalogue.
bool PoolGlobal::CreateObject(const Match& match, Vantor::SceneObject*& instance) {
    instance = nullptr;
    PoolReferAbstract* pool = ByTemplate(match);
    return pool != nullptr && pool->PopObject(instance);
}

// With an address pool, true can mean only that an instance was requested: the callback may run
// later and may still receive null.
bool PoolGlobal::CreateObject(const Match& match, const PoolReferAbstract::Complete& complete) {
    PoolReferAbstract* pool = ByTemplate(match);
    return pool != nullptr && pool->PopObject(complete);
}

bool PoolGlobal::DestroyObject(Vantor::SceneObject* instance) {
    PoolReferAbstract* pool = ByInstance(instance);
    return pool != nullptr && pool->PushObject(instance);
}

bool PoolGlobal::DestroyObject(Vantor::SceneObject* instance, std::function<void()>& dismiss) {
    // Cleared first, so a caller that reuses the variable never keeps the callback of an earlier
    // object after a refusal.
    dismiss = nullptr;
    PoolReferAbstract* pool = ByInstance(instance);
    return pool != nullptr && pool->PushObject(instance, dismiss);
}

bool PoolGlobal::TryTemplateObject(const Match& match, Vantor::SceneObject*& templateObject) {
    templateObject = nullptr;
    PoolReferAbstract* pool = ByTemplate(match);
    return pool != nullptr && pool->TryTemplate(templateObject);
}

void PoolGlobal::GameLauncher_OnGameWillAwake() {
    // The size is read again on each turn and entries are reached by index, so pools appended
    // during the call neither break the loop nor get missed.
    for (size_t i = 0; i < loadPools.size(); ++i) PoolExtension::ExtCleanup(loadPools[i].get());
}

void PoolGlobal::GameLauncher_OnGameMemoryWarning() {
    for (size_t i = 0; i < loadPools.size(); ++i) PoolExtension::ExtFlush(loadPools[i].get());
}

}  // namespace Quorvik::Engine

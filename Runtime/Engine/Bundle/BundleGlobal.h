#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/App/AppUtils.h"
#include "Runtime/Engine/App/AppVariant.h"
#include "Runtime/Engine/Bundle/BundleAsset.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

class IDevDebug;

// The bundle service, one of the engine's global services: it collects the bundles of the
// resource index at pre-launch and answers, by the variant rule for the running package,
// platform and version, which text a key has and which bundle of a kind applies.
class BundleGlobal : public AppGlobal {
public:
    using Bundles = std::vector<std::shared_ptr<BundleAsset>>;
    using Report = std::function<void(const std::string& source)>;

    static constexpr const char* FullTypeName = "Quorvik.Engine.BundleGlobal";
    // Makes the service and the bundle asset known by their full names (idempotent).
    static void RegisterTypes();

    // Also drops the menu page of a service freed without its destroy step.
    ~BundleGlobal() override;

    // Serialized on the service's object: imports at launch in debug builds only when set.
    bool importBundles = false;

    // Adds the "Bundle" page to the developer menu.
    void AwakeGlobal() override;
    void PreLaunchGlobal() override;
    // "Prepare bundles", the import routine (force off), "Use fetches:" with the imported
    // sources, then the base launch.
    Vantor::Routine LaunchGlobal() override;
    void DestroyGlobal() override;

    static BundleGlobal* Instance();

    static bool ResolveRuntime(const std::string& key, std::string& value);
    template <typename T>
    static bool ResolveRuntime(std::shared_ptr<T>& asset) {
        asset = nullptr;
        const Bundles& bundles = AssetsRuntime();
        std::shared_ptr<BundleAsset> chosen;
        auto isKind = [](const BundleAsset& bundle) {
            if constexpr (std::is_base_of_v<T, BundleAsset>) {
                (void)bundle;
                return true;
            } else {
                return dynamic_cast<const T*>(&bundle) != nullptr;
            }
        };
        if (!Choose(bundles, isKind, chosen)) {
            if (!bundles.empty()) WarnType(typeid(T));
            return false;
        }
        asset = std::dynamic_pointer_cast<T>(chosen);
        return asset != nullptr;
    }
    // Each bundle that wins at least one key, once, in the order of the first key it wins.
    static Bundles ResolveRuntime();
    // The running service's bundles, or an empty list.
    static const Bundles& AssetsRuntime();

    // The bundles of ResolveRuntime() imported into the settings, one a frame, when force is
    // on or in a debug build with importBundles set.
    Vantor::Routine ImportRoutine(bool force, Report report);
    // One bundle into every settings asset.
    static void Import(const std::shared_ptr<BundleAsset>& bundle, const Report& report);

    // The authoring tools' lookups (for the editor's platform or a chosen one); in a running
    // app they find nothing: false with an empty value, and no sequence.
    static bool ResolveEditor(const std::string&, std::string& value) {
        value.clear();
        return false;
    }
    static bool ResolveEditor(const std::string&, const std::string&, std::string& value) {
        value.clear();
        return false;
    }
    template <typename T>
    static bool ResolveEditor(std::shared_ptr<T>& asset) {
        asset = nullptr;
        return false;
    }
    template <typename T>
    static bool ResolveEditor(const std::string&, std::shared_ptr<T>& asset) {
        asset = nullptr;
        return false;
    }
    static Bundles ResolveEditor() { return {}; }
    // Every asset of kind T the authoring tools know, by Priority ascending (equal ones keep
    // the tools' order).
    template <typename T>
    static std::vector<std::shared_ptr<T>> AssetsEditor() {
        std::vector<std::shared_ptr<T>> assets;
        for (auto& asset : AppUtils::Editor::AllScriptable<T>(AppUtils::Editor::Location::RootAssets)) {
            if (asset) assets.push_back(std::move(asset));
        }
        std::stable_sort(assets.begin(), assets.end(),
                         [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
        return assets;
    }

    const Bundles& Assets() const { return bundles; }

private:
    static bool Choose(const Bundles& bundles, const std::function<bool(const BundleAsset&)>& predicate,
                       std::shared_ptr<BundleAsset>& chosen);
    static void WarnType(const std::type_info& type);
    // The import switch, a forced import of all, and one window per bundle with its content.
    void OnDebug(IDevDebug& debug);
    // Shows "WAIT...." while ForceRoutine runs on the service.
    void Force(std::shared_ptr<BundleAsset> bundle);
    // A forced import of one bundle, or of all when none is given; `hold` keeps the developer
    // popup up until the routine ends.
    Vantor::Routine ForceRoutine(std::shared_ptr<void> hold, std::shared_ptr<BundleAsset> bundle);

    Vantor::EventHandle debugHandle;

    Bundles bundles;
};

}  // namespace Quorvik::Engine

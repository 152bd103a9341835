#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Setting/ISettingBundle.h"
#include "Runtime/Engine/Setting/ISettingConfig.h"
#include "Runtime/Engine/Setting/ISettingSheet.h"
#include "Runtime/Engine/Setting/SettingAsset.h"
#include "Runtime/Engine/Setting/SettingUtils.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

class IDevDebug;

// The settings registry, one of the engine's global services: it loads every settings asset of
// the resource index at pre-launch, answers which asset of a kind a reader means, and is the
// single entry through which import sources reach the assets.
class SettingGlobal : public AppGlobal {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.SettingGlobal";
    // Makes the service and the settings asset base known by their full names (idempotent).
    static void RegisterTypes();

    // Also drops the menu page of a service freed without its destroy step.
    ~SettingGlobal() override;

    // Adds the "Settings" page to the developer menu.
    void AwakeGlobal() override;
    // Loads every settings asset of the resource index, in index order.
    void PreLaunchGlobal() override;
    void DestroyGlobal() override;

    // The live registry, or null.
    static SettingGlobal* Instance();

    // Every registered asset imports from the source, in registry order. A call from another
    // thread is posted to the main thread (the source is kept alive until it has run); without
    // a registry the call does nothing.
    static void FetchBundles(std::shared_ptr<const ISettingBundle> bundle);
    static void FetchConfigs(std::shared_ptr<const ISettingConfig> config);
    static void FetchSheets(std::shared_ptr<const ISettingSheet> table);

    template <typename T>
    using Predicate = std::function<bool(const T&)>;

    template <typename T>
    static bool Is() {
        T* result = nullptr;
        return Is<T>(Predicate<T>(), result);
    }
    template <typename T>
    static bool Is(T*& result) {
        return Is<T>(Predicate<T>(), result);
    }
    template <typename T>
    static bool Is(const Predicate<T>& predicate, T*& result) {
        return Try<T>(std::type_index(typeid(T)), predicate, result);
    }
    template <typename T>
    static bool Is(const std::string& type, T*& result) {
        return Is<T>(type, Predicate<T>(), result);
    }
    template <typename T>
    static bool Is(const std::string& type, const Predicate<T>& predicate, T*& result) {
        return Try<T>(type, predicate, result);
    }

    // By type: the cache, else the lookup by the class's short name.
    template <typename T>
    static bool Try(std::type_index type, const Predicate<T>& predicate, T*& result) {
        result = nullptr;
        SettingGlobal* service = Instance();
        if (service == nullptr) return false;
        if (!service->settings) {
            WarnMissing(SettingUtils::ShortName(typeid(T)));
            return false;
        }
        if (auto it = service->cacheType.find(type); it != service->cacheType.end()) {
            result = dynamic_cast<T*>(it->second);
            return result != nullptr;
        }
        if (Try<T>(SettingUtils::ShortName(typeid(T)), predicate, result)) {
            service->cacheType[type] = result;
            return true;
        }
        WarnMissing(SettingUtils::ShortName(typeid(T)));
        return false;
    }

    // By settings type name: the cache, else the first asset of that name (that is a T and
    // passes the predicate, when one is given).
    template <typename T>
    static bool Try(const std::string& type, const Predicate<T>& predicate, T*& result) {
        result = nullptr;
        SettingGlobal* service = Instance();
        if (service == nullptr) return false;
        if (service->settings) {
            if (auto it = service->cacheName.find(type); it != service->cacheName.end()) {
                result = dynamic_cast<T*>(it->second);
                return result != nullptr;
            }
            for (const auto& asset : *service->settings) {
                if (asset->SettingsType() != type) continue;
                T* cast = dynamic_cast<T*>(asset.get());
                if (!predicate) {
                    if (cast == nullptr) return false;
                    service->cacheName[type] = cast;
                    result = cast;
                    return true;
                }
                if (cast != nullptr && predicate(*cast)) {
                    service->cacheName[type] = cast;
                    result = cast;
                    return true;
                }
            }
        }
        WarnMissing(SettingUtils::ShortName(typeid(T)));
        return false;
    }

    template <typename T>
    static T* As() {
        return As<T>(Predicate<T>());
    }
    template <typename T>
    static T* As(const Predicate<T>& predicate) {
        T* result = nullptr;
        if (!Is<T>(predicate, result)) ErrorMissing(SettingUtils::ShortName(typeid(T)));
        return result;
    }
    template <typename T>
    static T* As(const std::string& type) {
        return As<T>(type, Predicate<T>());
    }
    template <typename T>
    static T* As(const std::string& type, const Predicate<T>& predicate) {
        T* result = nullptr;
        if (!Is<T>(type, predicate, result)) ErrorMissing(type);
        return result;
    }

    // The registered assets in resource order; null before pre-launch.
    const std::vector<std::shared_ptr<SettingAsset>>* Settings() const { return settings.get(); }

private:
    static void WarnMissing(const std::string& name);
    static void ErrorMissing(const std::string& name);
    static bool Posted(std::function<void()> call);
    // One header per asset, then one window per field with its codes, mode, sources and JSON.
    void OnDebug(IDevDebug& debug);

    Vantor::EventHandle debugHandle;

    std::unique_ptr<std::vector<std::shared_ptr<SettingAsset>>> settings;
    std::map<std::string, SettingAsset*> cacheName;
    std::map<std::type_index, SettingAsset*> cacheType;
};

// The static readers of SettingAsset.

template <typename A, typename F>
    requires std::is_invocable_v<F, A&>
auto SettingAsset::SettingsValue(F value) {
    using V = std::decay_t<std::invoke_result_t<F, A&>>;
    A* asset = nullptr;
    if (SettingGlobal::Is<A>(asset)) return V(value(*asset));
    return V{};
}

template <typename A, typename F>
    requires std::is_invocable_v<F, A&>
auto SettingAsset::SettingsValue(const std::string& type, F value) {
    using V = std::decay_t<std::invoke_result_t<F, A&>>;
    A* asset = nullptr;
    if (SettingGlobal::Is<A>(type, asset)) return V(value(*asset));
    return V{};
}

template <typename A, typename F>
    requires std::is_invocable_v<F, A&>
auto SettingAsset::SettingsValue(const std::function<bool(const A&)>& predicate, F value) {
    using V = std::decay_t<std::invoke_result_t<F, A&>>;
    A* asset = nullptr;
    if (SettingGlobal::Is<A>(predicate, asset)) return V(value(*asset));
    return V{};
}

template <typename A, typename F, typename V>
    requires std::is_invocable_v<F, A&> && (!std::is_same_v<std::decay_t<V>, SettingAsset::CodeType>)
auto SettingAsset::SettingsValue(F value, V defaultValue) {
    using R = std::decay_t<std::invoke_result_t<F, A&>>;
    A* asset = nullptr;
    if (SettingGlobal::Is<A>(asset)) return R(value(*asset));
    return R(defaultValue);
}

template <typename A, typename F, typename V>
    requires std::is_invocable_v<F, A&> && (!std::is_same_v<std::decay_t<V>, SettingAsset::CodeType>)
auto SettingAsset::SettingsValue(const std::string& type, F value, V defaultValue) {
    using R = std::decay_t<std::invoke_result_t<F, A&>>;
    A* asset = nullptr;
    if (SettingGlobal::Is<A>(type, asset)) return R(value(*asset));
    return R(defaultValue);
}

template <typename A, typename F, typename V>
    requires std::is_invocable_v<F, A&> && (!std::is_same_v<std::decay_t<V>, SettingAsset::CodeType>)
auto SettingAsset::SettingsValue(const std::function<bool(const A&)>& predicate, F value, V defaultValue) {
    using R = std::decay_t<std::invoke_result_t<F, A&>>;
    A* asset = nullptr;
    if (SettingGlobal::Is<A>(predicate, asset)) return R(value(*asset));
    return R(defaultValue);
}

template <typename A, typename F>
    requires std::is_invocable_v<F, A&>
const auto& SettingAsset::SettingsValue(F value, CodeType type) {
    using Field = std::remove_cvref_t<std::invoke_result_t<F, A&>>;
    static_assert(SettingField<Field>, "value must give a settings field of the asset");
    A* asset = nullptr;
    if (SettingGlobal::Is<A>(asset)) return asset->SettingsValue(value(*asset), type);
    return Field::Default();
}

template <typename A, typename F>
    requires std::is_invocable_v<F, A&>
const auto& SettingAsset::SettingsValue(const std::string& name, F value, CodeType type) {
    using Field = std::remove_cvref_t<std::invoke_result_t<F, A&>>;
    static_assert(SettingField<Field>, "value must give a settings field of the asset");
    A* asset = nullptr;
    if (SettingGlobal::Is<A>(name, asset)) return asset->SettingsValue(value(*asset), type);
    return Field::Default();
}

template <typename A, typename F>
    requires std::is_invocable_v<F, A&>
const auto& SettingAsset::SettingsValue(const std::function<bool(const A&)>& predicate, F value, CodeType type) {
    using Field = std::remove_cvref_t<std::invoke_result_t<F, A&>>;
    static_assert(SettingField<Field>, "value must give a settings field of the asset");
    A* asset = nullptr;
    if (SettingGlobal::Is<A>(predicate, asset)) return asset->SettingsValue(value(*asset), type);
    return Field::Default();
}

}  // namespace Quorvik::Engine

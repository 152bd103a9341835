#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Sheet/SheetAsset.h"
#include "Runtime/Engine/Sheet/SheetSettings.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

class IDevDebug;

// The sheet service: knows the sheet and sheet-settings assets of the asset index, finds the
// settings by kind, and in debug builds refreshes them at launch from the sheets' remote copies
// (version mark checked, one settings asset a frame). The launch counts as done when the
// fetches have ended. Main thread.
class SheetGlobal : public AppGlobal {
public:
    using Sheets = std::vector<std::shared_ptr<SheetAsset>>;
    using Log = std::function<void(const std::string& line)>;
    using Predicate = std::function<bool(const SheetSettings&)>;

    static constexpr const char* FullTypeName = "Quorvik.Engine.SheetGlobal";
    static constexpr const char* Sender = "SheetGlobal";
    static constexpr const char* DebugKey = "global.sheet.debug";
    static constexpr int32_t ForceTimeout = 60;

    // The service and the two asset kinds by their full names (idempotent).
    static void RegisterTypes();

    // Also drops the menu page of a service freed without its destroy step.
    ~SheetGlobal() override;

    bool importSheets = false;
    bool fetchSheets = true;
    int32_t fetchSheetsTimeout = 15;
    Sheets sheets;
    std::vector<std::shared_ptr<SheetSettings>> settings;
    // A name found once stays answered, also as none when its asset was of another kind.
    std::map<std::string, std::shared_ptr<SheetSettings>> cacheName;
    std::map<std::type_index, std::shared_ptr<SheetSettings>> cacheType;

    // Adds the "Sheets" page to the developer menu.
    void AwakeGlobal() override;
    void PreLaunchGlobal() override;
    Vantor::Routine LaunchGlobal() override;
    void DestroyGlobal() override;

    // Every resolved sheet that the switches allow, or all of them when forced.
    Vantor::Routine LaunchGlobal(bool force, int32_t timeout, Log log);
    // One sheet: download, version check, import.
    Vantor::Routine LaunchGlobal(int32_t timeout, std::shared_ptr<SheetAsset> asset, Log log);
    // One sheet into every sheet-settings asset, one a frame, then into every settings asset.
    Vantor::Routine LaunchGlobal(std::shared_ptr<SheetTable> sheet, Log log);

    // The developer switch that allows the launch fetch: stored in debug builds only, else
    // `fetchSheets`.
    bool DebugValueEnable() const;
    void DebugValueEnable(bool value) const;

    virtual bool FilterSettings(std::type_index type, const std::string& shortName, const Predicate& isKind,
                                const Predicate& predicate, std::shared_ptr<SheetSettings>& result);
    virtual bool FilterSettings(const std::string& name, const Predicate& isKind, const Predicate& predicate,
                                std::shared_ptr<SheetSettings>& result);

    static const Sheets& AssetsRuntime();
    static Sheets ResolveRuntime();
    static bool ResolveRuntime(const std::string& meta, std::shared_ptr<SheetAsset>& asset);
    static Sheets ActualVariant(const Sheets& sheets, const std::string& package, const std::string& platform,
                                const std::string& version);
    static bool ResolveVariant(const Sheets& sheets, const std::string& package, const std::string& platform,
                               const std::string& version, const std::string& meta, std::shared_ptr<SheetAsset>& asset);
    // The authoring tool's lists; nothing in a running app.
    static Sheets AssetsEditor() { return {}; }
    static Sheets ResolveEditor() { return {}; }
    static bool ResolveEditor(const std::string&, std::shared_ptr<SheetAsset>& asset) {
        asset = nullptr;
        return false;
    }

    template <typename T>
    static bool Is(std::shared_ptr<T>& result) {
        return Is<T>(std::function<bool(const T&)>(), result);
    }
    template <typename T>
    static bool Is(const std::function<bool(const T&)>& predicate, std::shared_ptr<T>& result) {
        result = nullptr;
        SheetGlobal* service = AppGlobal::Instance<SheetGlobal>();
        std::shared_ptr<SheetSettings> found;
        if (service == nullptr ||
            !service->FilterSettings(std::type_index(typeid(T)), Dev::TypeName(typeid(T)), KindOf<T>(),
                                     Wrap(predicate), found)) {
            return false;
        }
        result = std::dynamic_pointer_cast<T>(found);
        return result != nullptr;
    }
    template <typename T>
    static bool Is(const std::string& type, std::shared_ptr<T>& result) {
        return Is<T>(type, std::function<bool(const T&)>(), result);
    }
    template <typename T>
    static bool Is(const std::string& type, const std::function<bool(const T&)>& predicate, std::shared_ptr<T>& result) {
        result = nullptr;
        SheetGlobal* service = AppGlobal::Instance<SheetGlobal>();
        std::shared_ptr<SheetSettings> found;
        if (service == nullptr || !service->FilterSettings(type, KindOf<T>(), Wrap(predicate), found)) return false;
        result = std::dynamic_pointer_cast<T>(found);
        return result != nullptr;
    }

    template <typename T>
    static std::shared_ptr<T> As(const std::function<bool(const T&)>& predicate = {}) {
        std::shared_ptr<T> result;
        if (!Is<T>(predicate, result)) Missing(Dev::TypeName(typeid(T)));
        return result;
    }
    template <typename T>
    static std::shared_ptr<T> As(const std::string& type, const std::function<bool(const T&)>& predicate = {}) {
        std::shared_ptr<T> result;
        if (!Is<T>(type, predicate, result)) Missing(type);
        return result;
    }

    template <typename T, typename F, typename U = std::invoke_result_t<F, const T&>>
    static U Value(F value, U defaultValue = U()) {
        std::shared_ptr<T> asset;
        return Is<T>(asset) ? value(*asset) : defaultValue;
    }
    template <typename T, typename F, typename U = std::invoke_result_t<F, const T&>>
    static U Value(const std::string& type, F value, U defaultValue = U()) {
        std::shared_ptr<T> asset;
        return Is<T>(type, asset) ? value(*asset) : defaultValue;
    }
    template <typename T, typename F, typename U = std::invoke_result_t<F, const T&>>
    static U Value(const std::function<bool(const T&)>& predicate, F value, U defaultValue = U()) {
        std::shared_ptr<T> asset;
        return Is<T>(predicate, asset) ? value(*asset) : defaultValue;
    }

private:
    template <typename T>
    static Predicate KindOf() {
        return [](const SheetSettings& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
    }
    template <typename T>
    static Predicate Wrap(const std::function<bool(const T&)>& predicate) {
        if (!predicate) return {};
        return [predicate](const SheetSettings& asset) {
            const T* typed = dynamic_cast<const T*>(&asset);
            return typed != nullptr && predicate(*typed);
        };
    }
    static void Missing(const std::string& type);
    // The switches, a forced fetch of all, and one window per sheet with its own forced fetch.
    void OnDebug(IDevDebug& debug);
    // Runs `fetch` on the service with the "WAIT...." popup up until it ends or is stopped.
    void Force(Vantor::Routine fetch);
    static Vantor::Routine Hold(std::shared_ptr<void> hold, Vantor::Routine fetch);
    Log DevLogLine() const;

    Vantor::EventHandle debugHandle;
};

}  // namespace Quorvik::Engine

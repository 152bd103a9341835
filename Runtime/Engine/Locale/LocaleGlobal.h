#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevValue.h"
#include "Runtime/Engine/Locale/LocaleAsset.h"
#include "Runtime/Engine/Locale/LocaleTable.h"
#include "Runtime/Engine/Locale/SystemLanguage.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

class IDevDebug;

// The localisation service: one table per language from the asset variant that fits the app,
// the language choice (stored, else the device's, else English, else the first supported) kept
// in the preferences store, and a change event one frame after every selection. Main thread.
class LocaleGlobal : public AppGlobal {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.LocaleGlobal";
    static constexpr const char* LOCALIZATION_LANGUAGE = "locale_last_language";
    static constexpr SystemLanguage LOCALIZATION_DEFAULT = SystemLanguage::English;

    static inline Vantor::Event<> OnLanguageChanged;

    // The table in use; LocaleTable::Empty until the service has launched. Never null.
    static const LocaleTable& Table();
    static bool Support(std::vector<SystemLanguage>& support);
    static void Change(SystemLanguage language);
    static bool ResolveVariant(const std::vector<std::shared_ptr<LocaleAsset>>& locales, SystemLanguage language,
                               std::shared_ptr<LocaleAsset>& asset);
    static bool ResolveVariant(const std::vector<std::shared_ptr<LocaleAsset>>& locales, const std::string& bundle,
                               const std::string& platform, const std::string& version, SystemLanguage language,
                               std::shared_ptr<LocaleAsset>& asset);
    // The service's and its asset's type names, and the asset's file reader.
    static void RegisterTypes();
    // Back to the state before any service (tests).
    static void Reset();

    // Also drops the menu page of a service freed without its destroy step.
    ~LocaleGlobal() override;

    std::vector<std::shared_ptr<LocaleAsset>> locales;
    std::vector<SystemLanguage> allSupport;
    std::map<SystemLanguage, SystemLanguage> allLanguages;
    // One table per primary language, in insertion order.
    std::vector<std::pair<SystemLanguage, std::shared_ptr<LocaleTable>>> allTables;
    bool fetchLocales = true;
    int32_t fetchLocalesTimeout = 15;
    DevValue debugValueEnable{"global.locale.debug", true};

    void AwakeGlobal() override;
    void PreLaunchGlobal() override;
    Vantor::Routine LaunchGlobal() override;
    void PostLaunchGlobal() override;
    void DestroyGlobal() override;

    SystemLanguage LastLanguage();
    void SelectLanguage(SystemLanguage language);
    void ChangeLanguage(SystemLanguage language);

    using Log = std::function<void(const std::string& line)>;
    // The debug refresh of every table from its asset's remote table: "Prepare fetches", one
    // fetch per table, then "Use fetches:" with the collected lines.
    Vantor::Routine FetchRoutine(bool flag, int32_t timeout);
    // One asset's remote table: its length and comparison logged, and the table of the asset's
    // language extended when the remote one is newer. Nothing unless flag is on.
    Vantor::Routine FetchRoutine(bool flag, int32_t timeout, std::shared_ptr<LocaleAsset> asset, Log log);

    static constexpr int32_t ForceTimeout = 60;

private:
    std::shared_ptr<LocaleTable> TableOf(SystemLanguage language) const;
    Vantor::Routine RaiseChanged(SystemLanguage language);
    // Shows "WAIT...." while the forced fetch runs, then raises the change a frame later so the
    // texts on show are read again.
    void Force(Vantor::Routine fetch);
    Vantor::Routine Hold(std::shared_ptr<void> hold, Vantor::Routine fetch);
    // "Locales": the fetch switch and, once launched, one button per supported language.
    void OnDebug(IDevDebug& debug);

    Vantor::EventHandle debugHandle;
};

}  // namespace Quorvik::Engine

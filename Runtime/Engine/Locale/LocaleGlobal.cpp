/*
 * Chooses the current language and keeps one text table for each language that has an asset.
 * PreLaunchGlobal collects the assets and creates empty tables, LaunchGlobal fills them from the
 * matching variants and selects the last language, and PostLaunchGlobal may fetch newer texts. The
 * selected table is static and shared with allTables, so a fetch that extends it shows in lookups
 * at once. Listeners are told through OnLanguageChanged a frame after a selection.
 */
#include "Runtime/Engine/Locale/LocaleGlobal.h"

#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/DevMenu.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Pools/Stack/PoolStackLog.h"
#include "Runtime/Engine/Sheet/TableRemote.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {
namespace {

std::shared_ptr<const LocaleTable>& Current() {
    // Starts on the shared empty table, so lookups work before any service exists. The deleter
    // does nothing because this pointer does not own that table.
    static std::shared_ptr<const LocaleTable> current(&LocaleTable::Empty(), [](const LocaleTable*) {});
    return current;
}

// Member names only: a number is no stored language.
bool TryLanguage(const std::string& text, SystemLanguage& language) {
    for (const auto& member : EnumNames<SystemLanguage>::Members) {
        if (member.name == text) {
            language = member.value;
            return true;
        }
    }
    return false;
}

void Message(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message("LocaleGlobal", text);
}

void Warning(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning("LocaleGlobal", text);
}

std::string LanguageName(SystemLanguage language) { return EnumUtils::Name(language); }

}  // namespace

// The reference follows the selection: a stand-by table made by SelectLanguage is freed once
// another one is selected.
const LocaleTable& LocaleGlobal::Table() { return *Current(); }

bool LocaleGlobal::Support(std::vector<SystemLanguage>& support) {
    LocaleGlobal* service = nullptr;
    if (!TryInstance(service)) {
        // The caller's list is emptied on failure, so no older content is taken for an answer.
        support.clear();
        return false;
    }
    support = service->allSupport;
    return true;
}

void LocaleGlobal::Change(SystemLanguage language) {
    LocaleGlobal* service = nullptr;
    if (TryInstance(service)) service->ChangeLanguage(language);
}

bool LocaleGlobal::ResolveVariant(const std::vector<std::shared_ptr<LocaleAsset>>& locales, SystemLanguage language,
                                  std::shared_ptr<LocaleAsset>& asset) {
    // Fills in the running application's bundle, platform and version; the longer overload takes
    // them as arguments.
    return ResolveVariant(locales, App::Info().Bundle(), App::Platform().Runtime(), App::Info().Version(), language,
                          asset);
}

bool LocaleGlobal::ResolveVariant(const std::vector<std::shared_ptr<LocaleAsset>>& locales, const std::string& bundle,
                                  const std::string& platform, const std::string& version, SystemLanguage language,
                                  std::shared_ptr<LocaleAsset>& asset) {
    asset = nullptr;
    std::vector<LocaleAsset*> candidates;
    for (const auto& locale : locales) {
        if (locale) candidates.push_back(locale.get());
    }
    LocaleAsset* resolve = nullptr;
    const std::function<bool(const LocaleAsset&)> primary = [language](const LocaleAsset& candidate) {
        return candidate.language == language;
    };
    if (AppVariant::Resolve(candidates, primary, bundle, platform, version, resolve)) {
        // Resolve works on plain pointers, so the match is looked up again to hand out its shared
        // owner.
        for (const auto& locale : locales) {
            if (locale.get() == resolve) asset = locale;
        }
        return true;
    }
    // An empty list is no cause for a warning; only assets that all fail to match are reported.
    if (!locales.empty()) {
        if (auto* log = Dev::Log()) log->Warning("BundleAsset", "Can't resolve local for language:<" + LanguageName(language) + ">");
    }
    return false;
}

void LocaleGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    Vantor::Type::Register<LocaleGlobal>("LocaleGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    RegisterTemplate<LocaleGlobal>("LocaleGlobal");
    Vantor::Type::Register<LocaleAsset>("LocaleAsset", "Quorvik.Engine.LocaleAsset");
    // The check keeps a repeated call from registering the asset type twice.
    if (!Vantor::AssetRegistry::Has(LocaleAsset::TypeName)) LocaleAsset::Register();
}

// The selected table is static and would outlive the service, so it has to be put back explicitly.
void LocaleGlobal::Reset() { Current() = std::shared_ptr<const LocaleTable>(&LocaleTable::Empty(), [](const LocaleTable*) {}); }

std::shared_ptr<LocaleTable> LocaleGlobal::TableOf(SystemLanguage language) const {
    for (const auto& [tableLanguage, table] : allTables) {
        if (tableLanguage == language) return table;
    }
    return nullptr;
}

// The debug callback captures this, so it must be gone before the object is, even if DestroyGlobal
// has not run.
LocaleGlobal::~LocaleGlobal() { Dev::OnDebugRemove(debugHandle); }

void LocaleGlobal::AwakeGlobal() {
    debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { OnDebug(debug); });
    AppGlobal::AwakeGlobal();
}

void LocaleGlobal::OnDebug(IDevDebug& debug) {
    debug.Menu("Locales", [this](IDevMenu& menu) {
        const bool enable = debugValueEnable.Get(fetchLocales);
        // The button shows the value read while the menu was built and stores its opposite when
        // pressed.
        menu.Button("Fetch<" + StringExtension::ExtToString(enable) + ">",
                    [this, enable] { debugValueEnable.Set(!enable); });
        const Log devLog = [](const std::string& line) { Message(line); };
        menu.Button("Force Fetch <ALL>", [this] { Force(FetchRoutine(true, ForceTimeout)); });
        for (const auto& asset : locales) {
            if (!asset) continue;
            // Fetches exactly this asset, without choosing a variant, and logs line by line
            // instead of collecting.
            menu.Button("Force Fetch <" + asset->name() + ">",
                        [this, asset, devLog] { Force(FetchRoutine(true, ForceTimeout, asset, devLog)); });
        }
        // Languages can be switched only once the service has launched.
        if (!IsLaunch()) return;
        for (SystemLanguage language : allSupport) {
            menu.Button(EnumUtils::Name(language), [language] { Change(language); });
        }
    });
}

void LocaleGlobal::PreLaunchGlobal() {
    auto names = PoolStackLog::Stack();
    if (const AppDatabase* database = App::Database()) {
        for (const ResourceRefer& refer : database->ResourceAssets<LocaleAsset>()) {
            std::shared_ptr<LocaleAsset> asset;
            if (!refer.TryAsset(asset)) continue;
            locales.push_back(asset);
            names->Append(asset->name());
            allSupport.push_back(asset->language);
            // Maps a requested language to the one whose table serves it. An English asset that
            // lists another language as additional maps both to English. A later asset overwrites
            // earlier entries.
            allLanguages[asset->language] = asset->language;
            for (SystemLanguage extra : asset->additional) allLanguages[extra] = asset->language;
            auto table = std::make_shared<LocaleTable>(asset->language);
            bool replaced = false;
            // Several variants of one language share a single entry: a later one swaps in a fresh
            // empty table at the same position.
            for (auto& [language, existing] : allTables) {
                if (language == asset->language) {
                    existing = table;
                    replaced = true;
                }
            }
            if (!replaced) allTables.emplace_back(asset->language, table);
        }
    }
    Message(names->Message("Use locales:"));
    AppGlobal::PreLaunchGlobal();
}

Vantor::Routine LocaleGlobal::LaunchGlobal() {
    {
        auto names = PoolStackLog::Stack();
        for (const auto& [language, table] : allTables) {
            std::shared_ptr<LocaleAsset> asset;
            // A language with no matching variant keeps its empty table and can still be selected.
            if (!ResolveVariant(locales, language, asset)) continue;
            names->Append(asset->name());
            asset->Extend(*table);
        }
        Message(names->Message("Parse locales:"));
    }
    // Selection waits until the tables are filled, so the first texts looked up are already
    // parsed.
    SelectLanguage(LastLanguage());
    co_await AppGlobal::LaunchGlobal();
}

void LocaleGlobal::PostLaunchGlobal() {
    AppGlobal::PostLaunchGlobal();
    // Fetching at launch needs a debug platform as well as the setting. The routine is started and
    // not awaited, so the launch does not wait for the network.
    const bool flag = App::Platform().IsDebug() && debugValueEnable.Get(fetchLocales);
    StartCoroutine(FetchRoutine(flag, fetchLocalesTimeout));
}

Vantor::Routine LocaleGlobal::FetchRoutine(bool flag, int32_t timeout) {
    Message("Prepare fetches");
    auto lines = std::make_shared<PoolStackLog::StringLog>(20);
    const Log collect = [lines](const std::string& line) { lines->Append(line); };
    // A copy: a forced fetch may run beside the launch's.
    const auto tables = allTables;
    for (const auto& [language, table] : tables) {
        std::shared_ptr<LocaleAsset> asset;
        // The result can be ignored: on failure asset is null, and the fetch below returns at
        // once.
        ResolveVariant(locales, language, asset);
        // Awaited inside the loop, so the fetches of one run go one after another.
        co_await FetchRoutine(flag, timeout, asset, collect);
    }
    Message(lines->Message("Use fetches:"));
}

// The asset and the log are taken by value, which keeps them alive in the routine across its
// waits.
Vantor::Routine LocaleGlobal::FetchRoutine(bool flag, int32_t timeout, std::shared_ptr<LocaleAsset> asset, Log log) {
    if (!flag || !asset) co_return;
    auto wait = TableRemote::RemoteTable(timeout, asset->Remote());
    co_await *wait;
    const std::string text = wait->Source();
    log(asset->name() + ":" + std::to_string(StringExtension::ExtLengthUtf16(text)) + "c");
    const auto [update, status] = TableRemote::CompareTable(text, asset->version, App::Info().Version());
    log(asset->name() + ":" + status);
    // The text is applied only if the comparison asks for it; the status is logged either way.
    if (update) {
        if (auto table = TableOf(asset->language)) {
            const int32_t before = table->Count();
            // Extends the existing table in place. If it is the selected one, Table() returns the
            // new texts without another selection.
            asset->Extend(*table, text);
            std::string additional;
            for (SystemLanguage extra : asset->additional) additional += (additional.empty() ? "" : ", ") + LanguageName(extra);
            // Ends with the entry counts before and after, such as 120-125 when the table grew by
            // five.
            log(asset->name() + ":(" + LanguageName(asset->language) + ", [" + additional + "]):" + std::to_string(before) +
                "-" + std::to_string(table->Count()));
        }
    }
    wait->Dispose();
}

void LocaleGlobal::Force(Vantor::Routine fetch) {
    std::shared_ptr<void> hold;
    // Without a debug menu hold stays null, and the fetch runs with no popup.
    if (auto* menu = Dev::Menu()) hold = menu->PopupWhile("WAIT....");
    StartCoroutine(Hold(std::move(hold), std::move(fetch)));
}

Vantor::Routine LocaleGlobal::Hold(std::shared_ptr<void> hold, Vantor::Routine fetch) {
    // Hold owns both the fetch and the popup's handle, and releases the handle only when the fetch
    // is over.
    co_await std::move(fetch);
    hold.reset();
    // The language is read after the fetch, so a switch made meanwhile is reported correctly. The
    // event lets listeners read the extended texts again.
    co_await RaiseChanged(Table().Language());
}

void LocaleGlobal::DestroyGlobal() {
    Dev::OnDebugRemove(debugHandle);
    // With the handle cleared, the destructor's removal has nothing left to remove.
    debugHandle = {};
    AppGlobal::DestroyGlobal();
}

SystemLanguage LocaleGlobal::LastLanguage() {
    SystemLanguage language = SystemLanguage::Unknown;
    // The stored choice comes first, and the application's language is tried only if no valid name
    // is stored. A valid stored language that no asset covers goes straight to the fallbacks
    // below.
    if (!TryLanguage(PlayerPrefsUtils::GetString(LOCALIZATION_LANGUAGE, ""), language)) {
        if (!TryLanguage(App::Info().Language(), language)) language = SystemLanguage::Unknown;
    }
    // The order is the mapped language, then whatever serves English, then the first supported
    // language. The default remains only if none of them is available.
    SystemLanguage result = LOCALIZATION_DEFAULT;
    if (const auto it = allLanguages.find(language); it != allLanguages.end()) {
        result = it->second;
    } else if (const auto english = allLanguages.find(SystemLanguage::English); english != allLanguages.end()) {
        result = english->second;
    } else if (!allSupport.empty() && allLanguages.contains(allSupport.front())) {
        result = allLanguages.at(allSupport.front());
    }
    // The result is stored even when it came from a fallback, so the next start begins with it.
    PlayerPrefsUtils::SetString(LOCALIZATION_LANGUAGE, LanguageName(result), true);
    return result;
}

void LocaleGlobal::SelectLanguage(SystemLanguage language) {
    if (auto table = TableOf(language)) {
        Current() = table;
        Message("Select localisation = " + LanguageName(language));
    } else {
        Warning("Not contain localisation = " + LanguageName(language));
        // The substitute table has no texts but carries the language, so Table().Language() still
        // reports the selection.
        Current() = std::make_shared<const LocaleTable>(language);
    }
    // Routines stop with the service, so a destroyed service raises nothing.
    StartCoroutine(RaiseChanged(language));
}

Vantor::Routine LocaleGlobal::RaiseChanged(SystemLanguage language) {
    // The wait puts the event a frame after the table was swapped, so listeners already look up
    // the new texts.
    co_await Vantor::NextFrame{};
    Message("Update localisation = " + LanguageName(language));
    if (OnLanguageChanged.Count() > 0) OnLanguageChanged.Raise();
}

void LocaleGlobal::ChangeLanguage(SystemLanguage language) {
    // Choosing the current language again neither stores nor raises anything.
    if (language == Table().Language()) return;
    const auto it = allLanguages.find(language);
    // A language that no asset covers is ignored, and the stored choice stays as it was.
    if (it == allLanguages.end()) return;
    // What is stored is the language that serves the request, not the requested one.
    PlayerPrefsUtils::SetString(LOCALIZATION_LANGUAGE, LanguageName(it->second), true);
    SelectLanguage(it->second);
}

}  // namespace Quorvik::Engine

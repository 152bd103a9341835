#include "Runtime/Engine/Sheet/SheetGlobal.h"

#include <algorithm>
#include <optional>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/DevMenu.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Pools/Stack/PoolStackLog.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Sheet/TableRemote.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {
void SheetGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    Vantor::Type::Register<SheetGlobal>("SheetGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    RegisterTemplate<SheetGlobal>("SheetGlobal");
    Vantor::Type::Register<SheetAsset>("SheetAsset", "Quorvik.Engine.SheetAsset");
    Vantor::Type::Register<SheetSettings>("SheetSettings", "Quorvik.Engine.SheetSettings");
    if (!Vantor::AssetRegistry::Has(SheetAsset::TypeName)) SheetAsset::Register();
}

SheetGlobal::~SheetGlobal() { Dev::OnDebugRemove(debugHandle); }

void SheetGlobal::AwakeGlobal() {
    debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { OnDebug(debug); });
    AppGlobal::AwakeGlobal();
}

void SheetGlobal::PreLaunchGlobal() {
    if (const AppDatabase* database = App::Database()) {
        // A collector of this run: pooled ones keep the debug switch of the run that made them.
        PoolStackLog::StringLog lease(20);
        for (const ResourceRefer& refer : database->ResourceAssets<SheetSettings>()) {
            std::shared_ptr<SheetSettings> asset;
            if (!refer.TryAsset(asset)) continue;
            settings.push_back(asset);
            lease.Append(asset->name());
        }
        if (auto* log = Dev::Log()) log->Message(Sender, lease.Message("Use settings:"));
        lease.Clear();
        for (const ResourceRefer& refer : database->ResourceAssets<SheetAsset>()) {
            std::shared_ptr<SheetAsset> asset;
            if (!refer.TryAsset(asset)) continue;
            sheets.push_back(asset);
            lease.Append(asset->name());
        }
        if (auto* log = Dev::Log()) log->Message(Sender, lease.Message("Use sheets:"));
    }
    AppGlobal::PreLaunchGlobal();
}

Vantor::Routine SheetGlobal::LaunchGlobal() {
    if (auto* log = Dev::Log()) log->Message(Sender, "Prepare fetches");
    auto lease = std::make_shared<PoolStackLog::StringLog>(20);
    PoolStackLog::StringLog* lines = lease.get();
    co_await LaunchGlobal(false, fetchSheetsTimeout, [lines](const std::string& line) { lines->Append(line); });
    if (auto* log = Dev::Log()) log->Message(Sender, lines->Message("Use fetches:"));
    co_await AppGlobal::LaunchGlobal();
}

void SheetGlobal::DestroyGlobal() {
    Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
    AppGlobal::DestroyGlobal();
}

void SheetGlobal::OnDebug(IDevDebug& debug) {
    debug.Menu("Sheets", [this](IDevMenu& menu) {
        menu.Button("Import=" + StringExtension::ExtToString(importSheets), nullptr);
        const bool enable = DebugValueEnable();
        menu.Button("Fetch<" + StringExtension::ExtToString(enable) + ">",
                    [this, enable] { DebugValueEnable(!enable); });
        menu.Button("Force Fetch <ALL>", [this] { Force(LaunchGlobal(true, ForceTimeout, DevLogLine())); });
        for (const auto& asset : sheets) {
            menu.Window(asset->name(), [this, asset](IDevWindow& window) {
                window.Label("Meta=" + asset->meta);
                window.Label("Priority=" + StringExtension::ExtToString(asset->priority));
                window.Button("Force Fetch", [this, asset] { Force(LaunchGlobal(ForceTimeout, asset, DevLogLine())); });
            });
        }
    });
}

SheetGlobal::Log SheetGlobal::DevLogLine() const {
    return [](const std::string& line) {
        if (auto* log = Dev::Log()) log->Message(Sender, line);
    };
}

void SheetGlobal::Force(Vantor::Routine fetch) {
    std::shared_ptr<void> hold;
    if (auto* menu = Dev::Menu()) hold = menu->PopupWhile("WAIT....");
    StartCoroutine(Hold(std::move(hold), std::move(fetch)));
}

Vantor::Routine SheetGlobal::Hold(std::shared_ptr<void> hold, Vantor::Routine fetch) {
    (void)hold;
    co_await std::move(fetch);
}

bool SheetGlobal::DebugValueEnable() const {
    if (!App::Platform().IsDebug()) return fetchSheets;
    return PlayerPrefsUtils::GetBool(DebugKey, fetchSheets);
}

void SheetGlobal::DebugValueEnable(bool value) const {
    if (App::Platform().IsDebug()) PlayerPrefsUtils::SetBool(DebugKey, value, true);
}

Vantor::Routine SheetGlobal::LaunchGlobal(bool force, int32_t timeout, Log log) {
    for (const auto& asset : ResolveRuntime()) {
        const bool allowed = force || (App::Platform().IsDebug() && DebugValueEnable() &&
                                       (asset->meta == "*" || importSheets));
        if (allowed) co_await LaunchGlobal(timeout, asset, log);
    }
}

Vantor::Routine SheetGlobal::LaunchGlobal(int32_t timeout, std::shared_ptr<SheetAsset> asset, Log log) {
    if (!asset) co_return;
    auto wait = TableRemote::RemoteTable(timeout, asset->Remote());
    co_await *wait;
    const std::string text = wait->Source();
    if (log) log(asset->name() + ":" + std::to_string(StringExtension::ExtLengthUtf16(text)) + "c");
    const auto [update, status] = TableType::Compare(TableType::ExtToChar(asset->version), text, App::Info().Version());
    if (log) log(asset->name() + ":" + status);
    if (update) co_await LaunchGlobal(asset->Table(text), log);
    wait->Dispose();
}

Vantor::Routine SheetGlobal::LaunchGlobal(std::shared_ptr<SheetTable> sheet, Log log) {
    if (!sheet) co_return;
    if (log) log(sheet->Meta().value_or(""));
    // A copy: a forced fetch may run while the list is read elsewhere.
    const auto targets = settings;
    for (const auto& asset : targets) {
        co_await Vantor::NextFrame{};
        if (asset) asset->ImportSheet(*sheet);
    }
    SettingGlobal::FetchSheets(sheet);
}

const SheetGlobal::Sheets& SheetGlobal::AssetsRuntime() {
    static const Sheets none;
    SheetGlobal* service = nullptr;
    return AppGlobal::TryInstance(service) ? service->sheets : none;
}

SheetGlobal::Sheets SheetGlobal::ResolveRuntime() {
    const auto& info = App::Info();
    return ActualVariant(AssetsRuntime(), info.Bundle(), App::Platform().Runtime(), info.Version());
}

bool SheetGlobal::ResolveRuntime(const std::string& meta, std::shared_ptr<SheetAsset>& asset) {
    const auto& info = App::Info();
    return ResolveVariant(AssetsRuntime(), info.Bundle(), App::Platform().Runtime(), info.Version(), meta, asset);
}

SheetGlobal::Sheets SheetGlobal::ActualVariant(const Sheets& sheets, const std::string& package,
                                               const std::string& platform, const std::string& version) {
    std::vector<std::string> metas;
    for (const auto& asset : sheets) {
        if (!asset) continue;
        if (std::find(metas.begin(), metas.end(), asset->meta) == metas.end()) metas.push_back(asset->meta);
    }
    Sheets resolved;
    for (const auto& meta : metas) {
        std::shared_ptr<SheetAsset> asset;
        if (ResolveVariant(sheets, package, platform, version, meta, asset)) resolved.push_back(asset);
    }
    return resolved;
}

bool SheetGlobal::ResolveVariant(const Sheets& sheets, const std::string& package, const std::string& platform,
                                 const std::string& version, const std::string& meta,
                                 std::shared_ptr<SheetAsset>& asset) {
    asset = nullptr;
    std::vector<SheetAsset*> candidates;
    for (const auto& sheet : sheets) {
        if (sheet && sheet->Meta(meta)) candidates.push_back(sheet.get());
    }
    SheetAsset* chosen = nullptr;
    if (!AppVariant::Resolve<SheetAsset>(candidates, {}, package, platform, version, chosen)) {
        if (!sheets.empty()) {
            if (auto* log = Dev::Log()) log->Warning("BundleAsset", "Can't resolve sheet for meta:<" + meta + ">");
        }
        return false;
    }
    for (const auto& sheet : sheets) {
        if (sheet.get() == chosen) asset = sheet;
    }
    return asset != nullptr;
}

bool SheetGlobal::FilterSettings(std::type_index type, const std::string& shortName, const Predicate& isKind,
                                 const Predicate& predicate, std::shared_ptr<SheetSettings>& result) {
    result = nullptr;
    const auto cached = cacheType.find(type);
    if (cached != cacheType.end()) {
        result = cached->second;
        return true;
    }
    if (!FilterSettings(shortName, isKind, predicate, result)) return false;
    cacheType.emplace(type, result);
    return true;
}

bool SheetGlobal::FilterSettings(const std::string& name, const Predicate& isKind, const Predicate& predicate,
                                 std::shared_ptr<SheetSettings>& result) {
    result = nullptr;
    const auto cached = cacheName.find(name);
    if (cached != cacheName.end()) {
        result = cached->second;
        return result != nullptr;
    }
    for (const auto& asset : settings) {
        if (!asset) continue;
        std::string type;
        if (!asset->SettingsType(type) || type != name) continue;
        if (predicate) {
            if (!predicate(*asset)) continue;
            cacheName[name] = asset;
            result = asset;
            return true;
        }
        const bool kind = !isKind || isKind(*asset);
        cacheName[name] = kind ? asset : nullptr;
        result = kind ? asset : nullptr;
        return kind;
    }
    return false;
}

void SheetGlobal::Missing(const std::string& type) {
    if (auto* log = Dev::Log()) log->Error(Sender, "Can't find settings " + type);
}

}  // namespace Quorvik::Engine

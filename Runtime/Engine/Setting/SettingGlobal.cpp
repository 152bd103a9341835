#include "Runtime/Engine/Setting/SettingGlobal.h"

#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Pools/Stack/PoolStackLog.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Vantor/Core/Type.h"

namespace Quorvik::Engine {

void SettingGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    SettingAsset::RegisterType();
    Vantor::Type::Register<SettingGlobal>("SettingGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    RegisterTemplate<SettingGlobal>("SettingGlobal");
}

SettingGlobal::~SettingGlobal() { Dev::OnDebugRemove(debugHandle); }

void SettingGlobal::AwakeGlobal() {
    debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { OnDebug(debug); });
    AppGlobal::AwakeGlobal();
}

void SettingGlobal::PreLaunchGlobal() {
    settings = std::make_unique<std::vector<std::shared_ptr<SettingAsset>>>();
    auto lease = PoolStackLog::Stack();
    if (const AppDatabase* database = App::Database()) {
        for (const ResourceRefer& refer : database->ResourceAssets<SettingAsset>()) {
            std::shared_ptr<SettingAsset> asset;
            if (!refer.TryAsset(asset)) continue;
            settings->push_back(asset);
            lease->Append(asset->name());
        }
    }
    if (auto* log = Dev::Log()) log->Message("SettingGlobal", lease->Message("Use settings:"));
    AppGlobal::PreLaunchGlobal();
}

void SettingGlobal::DestroyGlobal() {
    Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
    AppGlobal::DestroyGlobal();
}

void SettingGlobal::OnDebug(IDevDebug& debug) {
    debug.Menu("Settings", [this](IDevMenu& menu) {
        if (!settings) return;
        for (const auto& asset : *settings) {
            menu.Button("---" + asset->SettingsType() + "---", nullptr);
            for (const auto& entry : asset->SettingsFields()) {
                // The asset keeps the field alive for as long as the window may show it.
                menu.Window(entry.second.name, [asset, field = entry.first, codes = entry.second](IDevWindow& window) {
                    auto ExtToString = [](auto value) { return StringExtension::ExtToString(value); };
                    window.Label("Code-Global\n" + codes.global);
                    window.Label("Code-Local\n" + codes.local);
                    window.Label("Type=" + EnumUtils::Name(field->ReferType()));
                    window.Label("Sync=" + ExtToString(field->SyncRuntime()));
                    window.Label("Prefs=" + ExtToString(field->PrefsRuntime()));
                    window.Label("---Built---");
                    window.Label(field->SerializeBuiltJson());
                    window.Label("------");
                    const SettingFetch::Source built = field->SourceBuilt();
                    window.Label("Source<" + built.name + ">-Priority<" + ExtToString(built.priority) + ">");
                    window.Label("------");
                    window.Label("---Runtime---");
                    window.Label(field->SerializeRuntimeJson());
                    window.Label("------");
                    const auto& sources = field->SourcesRuntime();
                    for (std::size_t i = 0; i < sources.size(); ++i) {
                        window.Label(ExtToString(static_cast<int32_t>(i)) + ":Source<" + sources[i].name +
                                     ">-Priority<" + ExtToString(sources[i].priority) + ">");
                    }
                });
            }
        }
    });
}

SettingGlobal* SettingGlobal::Instance() {
    SettingGlobal* service = nullptr;
    AppGlobal::TryInstance(service);
    return service;
}

bool SettingGlobal::Posted(std::function<void()> call) {
    // Set while a posted import runs, so that one run inside the post (before launch) does
    // not post itself again.
    static thread_local bool posted = false;
    if (posted || Async::IsMain()) return false;
    // Imports change fields that readers use on the main thread: they run there, in order.
    Async::Foreground([call = std::move(call)] {
        const bool outer = posted;
        posted = true;
        call();
        posted = outer;
    });
    return true;
}

void SettingGlobal::FetchBundles(std::shared_ptr<const ISettingBundle> bundle) {
    if (!bundle) return;
    if (Posted([bundle] { FetchBundles(bundle); })) return;
    SettingGlobal* service = Instance();
    if (service == nullptr || !service->settings) return;
    for (const auto& asset : *service->settings) asset->ImportBundle(*bundle);
}

void SettingGlobal::FetchConfigs(std::shared_ptr<const ISettingConfig> config) {
    if (!config) return;
    if (Posted([config] { FetchConfigs(config); })) return;
    SettingGlobal* service = Instance();
    if (service == nullptr || !service->settings) return;
    for (const auto& asset : *service->settings) asset->ImportConfig(*config);
}

void SettingGlobal::FetchSheets(std::shared_ptr<const ISettingSheet> table) {
    if (!table) return;
    if (Posted([table] { FetchSheets(table); })) return;
    SettingGlobal* service = Instance();
    if (service == nullptr || !service->settings) return;
    for (const auto& asset : *service->settings) asset->ImportSheet(*table);
}

void SettingGlobal::WarnMissing(const std::string& name) {
    if (auto* log = Dev::Log()) log->Warning("SettingGlobal", "Couldn't find settings<" + name + ">");
}

void SettingGlobal::ErrorMissing(const std::string& name) {
    if (auto* log = Dev::Log()) log->Error("SettingGlobal", "Can't find settings " + name);
}

}  // namespace Quorvik::Engine

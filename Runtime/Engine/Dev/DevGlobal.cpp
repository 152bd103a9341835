#include "Runtime/Engine/Dev/DevGlobal.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>

#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/App/AppGraphics.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/AppOptions.h"
#include "Runtime/Engine/App/AppPath.h"
#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Runtime/Engine/App/CountryCode.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/Date/Global/LocationGlobal.h"
#include "Runtime/Engine/Dev/DevGlobalMenu.h"
#include "Runtime/Engine/Dev/DevGlobalPopup.h"
#include "Runtime/Engine/Dev/DevGlobalProfiler.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/DevMenu.h"
#include "Runtime/Engine/Dev/Facade/DevProfiler.h"
#include "Runtime/Engine/Dev/DevSocket.h"
#include "Runtime/Engine/Dev/DevWeb.h"
#include "Runtime/Engine/Extensions/SceneObjectExtension.h"
#include "Runtime/Engine/Native/AppNative.h"
#include "Runtime/Engine/Native/IconNative.h"
#include "Runtime/Engine/Native/MailNative.h"
#include "Runtime/Engine/Native/ShareNative.h"
#include "Runtime/Engine/Native/TrackNative.h"
#include "Runtime/Engine/Native/VibrateNative.h"
#include "Runtime/Engine/Pools/Stack/PoolStackBuilder.h"
#include "Runtime/Engine/Quality/QualityGlobal.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Runtime/Engine/Values/PercentValue.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Device/Clipboard.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Input/Input.h"
#include "Vantor/Math/VectorText.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Render/Camera.h"
#include "Vantor/Render/Graphics.h"
#include "Vantor/Render/QualitySettings.h"

namespace Quorvik::Engine {
namespace {

// Where the built-in pages say they come from; each element adds its own line.
const std::string Here = "Runtime/Engine/Dev/DevGlobal[]";
const std::string Sender = "DevGlobal";
constexpr const char* TokenSuffix = ".token.string";

void Say(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(Sender, text);
}

std::string Bool(bool value) { return value ? "True" : "False"; }

// "{0:N0}": rounded to a whole number, thousands grouped with ",".
std::string N0(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    const double rounded = std::round(value);
    const bool negative = rounded < 0;
    std::string digits = std::to_string(static_cast<long long>(std::fabs(rounded)));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative && rounded != 0 ? "-" + out : out;
}

// "{0:Fn}".
std::string Fixed(double value, int decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("NaN");
}

std::string Space(ViewValue::SpaceType space) {
    switch (space) {
        case ViewValue::SpaceType::LeftBottom: return "LeftBottom";
        case ViewValue::SpaceType::LeftTop: return "LeftTop";
        case ViewValue::SpaceType::RightBottom: return "RightBottom";
        case ViewValue::SpaceType::RightTop: return "RightTop";
    }
    return std::to_string(static_cast<int32_t>(space));
}

std::string Shadows(Vantor::ShadowQuality value) {
    switch (value) {
        case Vantor::ShadowQuality::Disable: return "Disable";
        case Vantor::ShadowQuality::HardOnly: return "HardOnly";
        case Vantor::ShadowQuality::All: return "All";
    }
    return std::to_string(static_cast<int32_t>(value));
}

std::string Anisotropic(Vantor::AnisotropicFiltering value) {
    switch (value) {
        case Vantor::AnisotropicFiltering::Disable: return "Disable";
        case Vantor::AnisotropicFiltering::Enable: return "Enable";
        case Vantor::AnisotropicFiltering::ForceEnable: return "ForceEnable";
    }
    return std::to_string(static_cast<int32_t>(value));
}

struct GraphicsName {
    Vantor::GraphicsFormat format;
    const char* name;
};
constexpr GraphicsName GraphicsFormats[] = {
    {Vantor::GraphicsFormat::None, "None"},
    {Vantor::GraphicsFormat::R8G8B8A8_UNorm, "R8G8B8A8_UNorm"},
    {Vantor::GraphicsFormat::R8_UNorm, "R8_UNorm"},
    {Vantor::GraphicsFormat::R8G8_UNorm, "R8G8_UNorm"},
    {Vantor::GraphicsFormat::R8G8B8A8_SRGB, "R8G8B8A8_SRGB"},
    {Vantor::GraphicsFormat::R16_SFloat, "R16_SFloat"},
    {Vantor::GraphicsFormat::R16G16_SFloat, "R16G16_SFloat"},
    {Vantor::GraphicsFormat::R16G16B16A16_SFloat, "R16G16B16A16_SFloat"},
    {Vantor::GraphicsFormat::R32_SFloat, "R32_SFloat"},
    {Vantor::GraphicsFormat::R32G32_SFloat, "R32G32_SFloat"},
    {Vantor::GraphicsFormat::R32G32B32A32_SFloat, "R32G32B32A32_SFloat"},
    {Vantor::GraphicsFormat::B10G11R11_UFloatPack32, "B10G11R11_UFloatPack32"},
    {Vantor::GraphicsFormat::D24_UNorm_S8_UInt, "D24_UNorm_S8_UInt"},
};

struct TextureName {
    Vantor::RenderTextureFormat format;
    const char* name;
};
constexpr TextureName TextureFormats[] = {
    {Vantor::RenderTextureFormat::ARGB32, "ARGB32"},
    {Vantor::RenderTextureFormat::Depth, "Depth"},
    {Vantor::RenderTextureFormat::ARGBHalf, "ARGBHalf"},
    {Vantor::RenderTextureFormat::Shadowmap, "Shadowmap"},
    {Vantor::RenderTextureFormat::RGB565, "RGB565"},
    {Vantor::RenderTextureFormat::ARGB4444, "ARGB4444"},
    {Vantor::RenderTextureFormat::ARGB1555, "ARGB1555"},
    {Vantor::RenderTextureFormat::Default, "Default"},
    {Vantor::RenderTextureFormat::ARGB2101010, "ARGB2101010"},
    {Vantor::RenderTextureFormat::DefaultHDR, "DefaultHDR"},
    {Vantor::RenderTextureFormat::ARGB64, "ARGB64"},
    {Vantor::RenderTextureFormat::ARGBFloat, "ARGBFloat"},
    {Vantor::RenderTextureFormat::RGFloat, "RGFloat"},
    {Vantor::RenderTextureFormat::RGHalf, "RGHalf"},
    {Vantor::RenderTextureFormat::RFloat, "RFloat"},
    {Vantor::RenderTextureFormat::RHalf, "RHalf"},
    {Vantor::RenderTextureFormat::R8, "R8"},
    {Vantor::RenderTextureFormat::ARGBInt, "ARGBInt"},
    {Vantor::RenderTextureFormat::RGInt, "RGInt"},
    {Vantor::RenderTextureFormat::RInt, "RInt"},
    {Vantor::RenderTextureFormat::BGRA32, "BGRA32"},
    {Vantor::RenderTextureFormat::RGB111110Float, "RGB111110Float"},
    {Vantor::RenderTextureFormat::RG32, "RG32"},
    {Vantor::RenderTextureFormat::RGBAUShort, "RGBAUShort"},
    {Vantor::RenderTextureFormat::RG16, "RG16"},
    {Vantor::RenderTextureFormat::R16, "R16"},
};

// Copies a text to the system clipboard and logs it, with tokens hidden in both.
void CopyAndLog(const std::string& text) {
    const std::string shown = DevGlobal::HideTokens(text);
    Vantor::Clipboard::SetText(shown);
    Say(shown);
}

void ReplaceAll(std::string& text, const std::string& secret, const std::string& mask) {
    if (secret.empty()) return;
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + mask.size()))
        text.replace(at, secret.size(), mask);
}

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

}  // namespace

void DevGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    Vantor::Type::Register<DevGlobal>("DevGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    RegisterTemplate<DevGlobal>("DevGlobal");
}

DevGlobal::~DevGlobal() {
    Dev::OnDebugRemove(debugHandle);
    Gizmo = false;
}

void DevGlobal::AwakeGlobal() {
    Gizmo = false;
    debugMenuVisible = false;
    debugMenuSwitch = false;
    if (Dev::Menu()) debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { Dev_OnDebug(debug); });
    if (auto* socket = Dev::Socket()) socket->StartWeb();
    AppGlobal::AwakeGlobal();
}

void DevGlobal::PreLaunchGlobal() {
    debugMenu = SceneObjectExtension::ExtGetOrAddComponent<DevGlobalMenu>(sceneObject());
    debugPopup = SceneObjectExtension::ExtGetOrAddComponent<DevGlobalPopup>(sceneObject());
    debugProfiler = SceneObjectExtension::ExtGetOrAddComponent<DevGlobalProfiler>(sceneObject());
    if (debugMenu) debugMenu->SetEnabled(false);
    if (debugPopup) debugPopup->SetEnabled(false);
    if (debugProfiler) debugProfiler->SetEnabled(false);
    AppGlobal::PreLaunchGlobal();
}

void DevGlobal::DestroyGlobal() {
    if (auto* socket = Dev::Socket()) socket->StopWeb();
    Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
    Gizmo = false;
    debugMenuVisible = false;
    debugMenuSwitch = false;
    AppGlobal::DestroyGlobal();
}

void DevGlobal::Latch(bool input) {
    if (input && !debugMenuSwitch) {
        debugMenuSwitch = true;
        debugMenuVisible = !debugMenuVisible;
    } else if (!input && debugMenuSwitch) {
        debugMenuSwitch = false;
    }
}

bool DevGlobal::ToggleInput() {
    using Vantor::Input;
    using Vantor::KeyCode;
    const bool mouse = Input::mousePresent() && Input::GetMouseButtonDown(1);
    const bool touch = Input::touchSupported() && Input::touchCount() == 4;
    const bool chord = Input::GetKey(KeyCode::Q) && Input::GetKey(KeyCode::U) && Input::GetKey(KeyCode::O) &&
                       Input::GetKey(KeyCode::R) && Input::GetKey(KeyCode::LeftShift);
    return mouse || touch || chord;
}

void DevGlobal::Update() {
    Dev::DevMenu* registry = Dev::Menu();
    DevGlobalMenu* menu = debugMenu.get();
    DevGlobalPopup* popup = debugPopup.get();
    if (registry == nullptr || menu == nullptr || popup == nullptr) {
        Gizmo = false;
        ProfilerHandOver();
        return;
    }
    Latch(ToggleInput());

    Dev::DevMenu::PopupShown shown = registry->PopupRaw();
    const bool showPopup = shown.message.has_value();
    popup->SetEnabled(showPopup);
    if (showPopup) {
        Vantor::Ref<DevGlobalPopup> popupRef(popup);
        popup->dev = {*shown.message, shown.close, [this, popupRef, dismiss = shown.dismiss] {
                          if (DevGlobalPopup* live = popupRef.get()) {
                              live->dev = {};
                              live->SetEnabled(false);
                          }
                          debugMenuVisible = false;
                          if (dismiss) dismiss();
                      }};
    }

    const bool showMenu = !showPopup && debugMenuVisible;
    menu->SetEnabled(showMenu);
    if (showMenu) {
        Vantor::Ref<DevGlobalMenu> menuRef(menu);
        menu->dev = {registry->MenuRaw(), [this, menuRef] {
                         if (DevGlobalMenu* live = menuRef.get()) {
                             live->dev = {};
                             live->SetEnabled(false);
                         }
                         debugMenuVisible = false;
                     }};
    } else {
        menu->dev = {};
    }
    Gizmo = menu->enabled() || popup->enabled();
    ProfilerHandOver();
}

void DevGlobal::ProfilerHandOver() {
    Dev::DevProfiler* profiler = Dev::Profiler();
    DevGlobalProfiler* counters = debugProfiler.get();
    if (profiler == nullptr || counters == nullptr) return;
    counters->SetEnabled(profiler->recorderState);
    profiler->recorderTimeMain = counters->mainFrameTime;
    profiler->recorderTimeRender = counters->renderFrameTime;
    profiler->recorderMemoryGarbage = counters->memoryGarbage;
    profiler->recorderMemorySystem = counters->memorySystem;
    profiler->recorderGraphicPass = counters->graphicPass;
    profiler->recorderGraphicVertex = counters->graphicVertex;
}

std::string DevGlobal::HideTokens(const std::string& text) {
    static const std::string Mask = "***";
    std::string shown = text;
    // The stored values of every such option, wherever they appear.
    for (const std::string& key : Vantor::Prefs::Keys()) {
        if (key.size() < std::char_traits<char>::length(TokenSuffix) ||
            key.compare(key.size() - std::char_traits<char>::length(TokenSuffix), std::string::npos, TokenSuffix) != 0)
            continue;
        const std::string value = Vantor::Prefs::GetString(key, "");
        if (!Blank(value)) ReplaceAll(shown, value, Mask);
    }
    // The link's secrets, which live only in the options.
    for (const auto& [key, value] : App::Options().Values()) {
        const auto* text = std::get_if<std::string>(&value);
        if (text != nullptr && App::AppOptions::IsSecret(key) && !Blank(*text)) ReplaceAll(shown, *text, Mask);
    }
    // "<key>.token.string=<value>" or ":" in argument lists: the rest of that item is hidden.
    for (std::size_t at = shown.find(TokenSuffix); at != std::string::npos; at = shown.find(TokenSuffix, at + 1)) {
        std::size_t value = at + std::char_traits<char>::length(TokenSuffix);
        if (value >= shown.size() || (shown[value] != '=' && shown[value] != ':')) continue;
        ++value;
        std::size_t end = shown.find_first_of(",\r\n", value);
        if (end == std::string::npos) end = shown.size();
        if (shown.compare(value, end - value, Mask) != 0) shown.replace(value, end - value, Mask);
    }
    return shown;
}

Vantor::LogType DevGlobal::NextFilter(Vantor::LogType filter) {
    using Vantor::LogType;
    switch (filter) {
        case LogType::Log: return LogType::Warning;
        case LogType::Warning: return LogType::Assert;
        case LogType::Assert: return LogType::Error;
        case LogType::Error: return LogType::Exception;
        case LogType::Exception: return LogType::Log;
    }
    return LogType::Log;
}

void DevGlobal::Dev_OnDebug(IDevDebug& devDebug) {
    devDebug.Menu("Debug", [this](IDevMenu& menu) { PageDebug(menu); });
    devDebug.Menu("Log", [this](IDevMenu& menu) { PageLog(menu); });
    if (Dev::Profiler()) devDebug.Menu("Profiler", [this](IDevMenu& menu) { PageProfiler(menu); });
    devDebug.Menu("Quality", [this](IDevMenu& menu) { PageQuality(menu); });
    devDebug.Menu("Window", [this](IDevMenu& menu) { PageWindow(menu); });
    devDebug.Menu("Graphics", [this](IDevMenu& menu) { PageGraphics(menu); });
    devDebug.Menu("Taptic", [this](IDevMenu& menu) { PageTaptic(menu); });
}

void DevGlobal::PageDebug(IDevMenu& menu) {
    const auto& info = App::Info();
    menu.Button("UID", [] { CopyAndLog(App::Info().UID()); }, Here, __LINE__);
    menu.Button(
        "IDFA/GAID",
        [] {
            std::optional<std::string> id;
            TrackNative::AdvertiseIdentifier(id);
            CopyAndLog(id.value_or(""));
        },
        Here, __LINE__);
    menu.Button(
        "IDFV/AID(AAID)",
        [] {
            std::optional<std::string> id;
            TrackNative::DeviceIdentifier(id);
            CopyAndLog(id.value_or(""));
        },
        Here, __LINE__);
    menu.Button(
        "IDFV/ASID(AppSetID)",
        [] {
            std::optional<std::string> id;
            TrackNative::VendorIdentifier(id);
            CopyAndLog(id.value_or(""));
        },
        Here, __LINE__);
    menu.Button("V-" + info.VersionBuild(), nullptr, Here, __LINE__);
    menu.Button("U-" + info.EngineLicense(), nullptr, Here, __LINE__);
    menu.Button("Lang-" + info.Language(), nullptr, Here, __LINE__);
    menu.Button("Region-" + EnumUtils::Name(info.Region()), nullptr, Here, __LINE__);
    menu.Button("Zone-\n" + EnumUtils::Name(info.Zone()), nullptr, Here, __LINE__);
    menu.Button("Geo\n" + EnumUtils::Name(LocationGlobal::CountrySync()), nullptr, Here, __LINE__);
    menu.Button(info.Install(), [] { Say(App::Info().Install()); }, Here, __LINE__);
    menu.Button(
        "GDPR",
        [] {
            std::optional<std::string> consent;
            const TrackNative::GdprStatus status = TrackNative::ConsentGdpr(consent);
            Vantor::Clipboard::SetText(consent.value_or(""));
            Say(EnumUtils::Name(status) + ":" + consent.value_or(""));
        },
        Here, __LINE__);
    std::string icon = "---";
    if (IconNative::AlternateIcon()) {
        const std::string name = IconNative::AlternateIconName();
        if (!Blank(name)) icon = name;
    }
    menu.Button(
        "Icon\n" + icon,
        [] {
            if (!IconNative::AlternateIcon()) return;
            const std::vector<std::string> icons = IconNative::AlternateIcons();
            if (icons.empty()) return;
            const std::string current = IconNative::AlternateIconName();
            std::optional<std::size_t> match;
            for (std::size_t i = 0; i < icons.size(); ++i)
                if (icons[i] == current) match = i;
            if (!match)
                IconNative::AlternateIconName(icons.front());
            else
                IconNative::AlternateIconName(*match + 1 < icons.size() ? icons[*match + 1] : std::string());
        },
        Here, __LINE__);
    menu.Button("Prefs", [] { CopyAndLog(AppNative::PackagePrefs()); }, Here, __LINE__);
    menu.Button(
        "Args",
        [] {
            std::string joined;
            const auto arguments = AppNative::ProcessArguments();
            for (std::size_t i = 0; i < arguments.size(); ++i) {
                if (i > 0) joined += ",";
                joined += arguments[i];
            }
            CopyAndLog(joined);
        },
        Here, __LINE__);
    menu.Button("Quit", [] { Vantor::Application::Quit(0); }, Here, __LINE__);
    menu.Button("Restart", [] { Vantor::SceneManager::LoadScene(0); }, Here, __LINE__);
    menu.Button(
        "Crash",
        [] {
            // Reported as the engine reports an uncaught failure: an Exception entry with its
            // trace (the log sink adds the popup); the program runs on.
            Vantor::Debug::Log(Vantor::LogType::Exception, "Exception: Debug exception");
        },
        Here, __LINE__);
    menu.Button("EngineBreak", [] { Dev::EngineBreak(); }, Here, __LINE__);
}

void DevGlobal::PageLog(IDevMenu& menu) {
    menu.Button("Logger<" + Bool(Vantor::Debug::LogEnabled()) + ">",
                [] { Vantor::Debug::SetLogEnabled(!Vantor::Debug::LogEnabled()); }, Here, __LINE__);
    menu.Button("Filter<" + std::string(Vantor::LogTypeName(Vantor::Debug::FilterLogType())) + ">",
                [] { Vantor::Debug::SetFilterLogType(NextFilter(Vantor::Debug::FilterLogType())); }, Here, __LINE__);
    if (Dev::DevLog* log = Dev::Log()) {
        const auto history = log->History();
        const int32_t messages = history ? history->first.Size() : 0;
        const int32_t errors = history ? history->second.Size() : 0;
        menu.Window(
            "History\nMessages=<" + std::to_string(messages) + ">",
            [](IDevWindow& window) {
                auto* live = Dev::Log();
                const auto kept = live != nullptr ? live->History() : std::nullopt;
                if (!kept) return;
                for (int32_t i = 0; i < kept->first.Size(); ++i) window.Label(kept->first[i], Here, __LINE__ * 10000 + i);
            },
            Here, __LINE__);
        menu.Window(
            "History\nErrors=<" + std::to_string(errors) + ">",
            [](IDevWindow& window) {
                auto* live = Dev::Log();
                const auto kept = live != nullptr ? live->History() : std::nullopt;
                if (!kept) return;
                for (int32_t i = 0; i < kept->second.Size(); ++i) window.Label(kept->second[i], Here, __LINE__ * 10000 + i);
            },
            Here, __LINE__);
        menu.Button(
            "Mail",
            [] {
                auto builder = PoolStackBuilder::Stack();
                std::string& body = builder.Unit();
                const auto& info = App::Info();
                const auto& path = App::Path();
                body += info.UID() + "\n";
                body += info.VersionBuild() + "\n";
                body += info.EngineLicense() + "\n";
                body += path.AbsoluteLogVantor() + "\n";
                std::string file;
                const bool hasLog = path.HasLog(file);
                body += file + "\n";
                std::error_code code;
                if (hasLog && std::filesystem::exists(file, code)) body += file + "\n";
                if (auto* live = Dev::Log())
                    if (const auto kept = live->History())
                        for (int32_t i = 0; i < kept->first.Size(); ++i) body += kept->first[i] + "\n";
                MailNative::SendEmail("", std::string("Log"), HideTokens(body));
            },
            Here, __LINE__);
    }
    menu.Button(
        "Share",
        [] {
            std::string file;
            if (!App::Path().HasLog(file)) return;
            ShareNative::SharePopUp(std::filesystem::path(file).filename().string(), file);
        },
        Here, __LINE__);
    std::string file;
    if (Dev::Web() != nullptr && App::Path().HasLog(file)) {
        menu.Button(
            "Bot",
            [this, file] {
                if (auto* web = Dev::Web()) StartCoroutine(web->CoroutineBot(file));
            },
            Here, __LINE__);
    }
}

void DevGlobal::PageProfiler(IDevMenu& menu) {
    Dev::DevProfiler* profiler = Dev::Profiler();
    if (profiler == nullptr) return;
    menu.Button("FPS<" + Bool(profiler->fpsActive) + ">\n" + N0(profiler->fpsCount),
                [] {
                    if (auto* live = Dev::Profiler()) live->fpsActive = !live->fpsActive;
                },
                Here, __LINE__);
    menu.Button("Recorder<" + Bool(profiler->recorderState) + ">",
                [] {
                    if (auto* live = Dev::Profiler()) live->recorderState = !live->recorderState;
                },
                Here, __LINE__);
    if (profiler->recorderState) {
        menu.Button("Recorder\nMain Thread " + Fixed(profiler->TimeMainRecorderMs(), 1) + " ms", nullptr, Here,
                    __LINE__);
        menu.Button("Recorder\nGC Memory " + std::to_string(profiler->MemoryGarbageRecorderMb()) + " MB", nullptr, Here,
                    __LINE__);
        menu.Button("Recorder\nSystem Memory " + std::to_string(profiler->MemorySystemRecorderMb()) + " MB", nullptr,
                    Here, __LINE__);
        menu.Button("Recorder\nRender Thread " + Fixed(profiler->TimeRenderRecorderMs(), 1) + " ms", nullptr, Here,
                    __LINE__);
        menu.Button("Recorder\nRender Pass " + std::to_string(profiler->GraphicPassCount()), nullptr, Here, __LINE__);
        menu.Button("Recorder\nRender Vertex " + std::to_string(profiler->GraphicPassVertex()), nullptr, Here,
                    __LINE__);
    }
    std::pair<std::string, std::string> gpu;
    if (!App::Path().HasGpu(gpu) || !Dev::DevProfiler::AvailableCapture(gpu)) return;
    menu.Button(
        "GPU",
        [this, gpu] {
            StartCoroutine([](std::pair<std::string, std::string> paths) -> Vantor::Routine {
                co_await Dev::DevProfiler::CoroutineCapture(paths);
                ShareNative::SharePopUp(std::filesystem::path(paths.second).filename().string(), paths.second);
            }(gpu));
        },
        Here, __LINE__);
    if (Dev::Web() == nullptr) return;
    menu.Button(
        "GPU->Bot",
        [this, gpu] {
            StartCoroutine([](std::pair<std::string, std::string> paths) -> Vantor::Routine {
                co_await Dev::DevProfiler::CoroutineCapture(paths);
                if (auto* web = Dev::Web()) co_await web->CoroutineBot(paths.second);
            }(gpu));
        },
        Here, __LINE__);
}

void DevGlobal::PageQuality(IDevMenu& menu) {
    using Vantor::QualitySettings;
    menu.Button("Build dpi = " + N0(QualityGlobal::TargetDPI()), nullptr, Here, __LINE__);
    menu.Button("Screen dpi = " + N0(QualityGlobal::ScreenDPI()), nullptr, Here, __LINE__);
    menu.Button("Current dpi = " + N0(QualityGlobal::CurrentDPI()), nullptr, Here, __LINE__);
    menu.Button("Reduce dpi = " + std::to_string(QualityGlobal::Reduce().ToInt()),
                [] {
                    const float raised = static_cast<float>(QualityGlobal::Reduce()) + 0.05f;
                    QualityGlobal::Reduce(raised > QualityGlobal::ReduceOverflow ? 0.0f : raised);
                },
                Here, __LINE__);
    menu.Button("Scale factor = " + Fixed(QualitySettings::resolutionScalingFixedDPIFactor(), 3),
                [] { QualitySettings::SetResolutionScalingFixedDPIFactor(1.0f); }, Here, __LINE__);
    menu.Button(
        "Camera dpi",
        [] {
            const float screenWidth = static_cast<float>(App::AppWindow::RuntimeSize().x);
            const float dpi = QualityGlobal::ScreenDPI();
            std::string line = "screen<" + std::to_string(App::AppWindow::RuntimeSize().x) + "dpi" + N0(dpi) + ">";
            Vantor::Camera* camera = nullptr;
            if (CameraVantor::TryMainCamera(camera) && camera != nullptr) {
                const int32_t width = camera->pixelWidth();
                const double density = screenWidth > 0.0f ? static_cast<double>(dpi) * width / screenWidth : 0.0;
                line += " camera<" + std::to_string(width) + "dpi" + N0(density) + ">";
            }
            Say(line);
        },
        Here, __LINE__);
    menu.Button("vSyncCount = " + std::to_string(QualitySettings::vSyncCount()), nullptr, Here, __LINE__);
    menu.Button("vSyncCount 0", [] { QualitySettings::SetVSyncCount(0); }, Here, __LINE__);
    menu.Button("vSyncCount 1", [] { QualitySettings::SetVSyncCount(1); }, Here, __LINE__);
    menu.Button("vSyncCount 2", [] { QualitySettings::SetVSyncCount(2); }, Here, __LINE__);
    menu.Button("targetFrameRate = " + std::to_string(Vantor::Application::targetFrameRate()), nullptr, Here,
                __LINE__);
    menu.Button("targetFrameRate 30", [] { Vantor::Application::SetTargetFrameRate(30); }, Here, __LINE__);
    menu.Button("targetFrameRate 45", [] { Vantor::Application::SetTargetFrameRate(45); }, Here, __LINE__);
    menu.Button("targetFrameRate 60", [] { Vantor::Application::SetTargetFrameRate(60); }, Here, __LINE__);
    menu.Button("targetFrameRate 90", [] { Vantor::Application::SetTargetFrameRate(90); }, Here, __LINE__);
    menu.Button("targetFrameRate 120", [] { Vantor::Application::SetTargetFrameRate(120); }, Here, __LINE__);
    menu.Button("targetFrameRate -1", [] { Vantor::Application::SetTargetFrameRate(-1); }, Here, __LINE__);
    menu.Button("anisotropicFiltering = " + Anisotropic(QualitySettings::anisotropicFiltering()), nullptr, Here,
                __LINE__);
    menu.Button("anisotropicFiltering Enable",
                [] { QualitySettings::SetAnisotropicFiltering(Vantor::AnisotropicFiltering::Enable); }, Here,
                __LINE__);
    menu.Button("anisotropicFiltering Disable",
                [] { QualitySettings::SetAnisotropicFiltering(Vantor::AnisotropicFiltering::Disable); }, Here,
                __LINE__);
    menu.Button("antiAliasing = " + std::to_string(QualitySettings::antiAliasing()), nullptr, Here, __LINE__);
    menu.Button("antiAliasing 0", [] { QualitySettings::SetAntiAliasing(0); }, Here, __LINE__);
    menu.Button("antiAliasing 2", [] { QualitySettings::SetAntiAliasing(2); }, Here, __LINE__);
    menu.Button("shadows = " + Shadows(QualitySettings::shadows()), nullptr, Here, __LINE__);
    menu.Button("shadows Hard", [] { QualitySettings::SetShadows(Vantor::ShadowQuality::HardOnly); }, Here, __LINE__);
    menu.Button("shadows Disable", [] { QualitySettings::SetShadows(Vantor::ShadowQuality::Disable); }, Here,
                __LINE__);
}

void DevGlobal::PageWindow(IDevMenu& menu) {
    using Vantor::ToText;
    auto display = [] {
        const App::AppWindow* window = App::Window();
        if (window == nullptr) return;
        const auto screen = App::AppWindow::ScreenResolution();
        const ViewValue& view = window->ViewLayout();
        const auto space = window->ViewSpaceDisplay();
        Say("tablet <" + Bool(window->Tablet()) + ">");
        Say("resolution display native <" + ToText(window->NativeDisplayResolution()) + ">");
        Say("resolution display vantor <" + ToText(window->VantorDisplayResolution()) + ">");
        Say("resolution display <" + ToText(window->DisplayResolution()) + ">");
        Say("resolution view native <" + ToText(window->NativeViewResolution()) + ">");
        Say("resolution view <" + ToText(window->ViewResolution()) + ">");
        Say("resolution render vantor <" + ToText(window->VantorRenderResolution()) + ">");
        Say("resolution render <" + ToText(window->RenderResolution()) + ">");
        Say("resolution screen <" + std::to_string(screen.width) + " x " + std::to_string(screen.height) + " @ " +
            std::to_string(screen.refreshRate) + "Hz>");
        Say("window size <" + ToText(window->Size()) + ">");
        Say("window safe <" + ToText(window->Safe()) + ">");
        for (const auto& cutout : window->Cutouts()) Say("window cutout <" + ToText(cutout) + ">");
        Say("dpi <" + ToText(window->DPI()) + ">");
        Say("dsp <" + ToText(window->DSP()) + ">");
        Say("drp <" + ToText(window->DRP()) + ">");
        Say("dqp <" + ToText(window->DQP()) + ">");
        Say("space display <" + Space(space) + ">");
        Say("space vantor <" + Space(window->ViewSpaceVantor()) + ">");
        Say("view dimension <" + ToText(view.Dimension()) + ">");
        Say("view size <" + ToText(view.Size()) + ">");
        Say("view display : layout <" + ToText(view.Layout(space)) + ">");
        Say("view display : origin <" + ToText(view.Origin(space)) + ">");
        Say("view display : center <" + ToText(view.Center(space)) + ">");
    };
    auto staticBanner = [] {
        const App::AppWindow* window = App::Window();
        if (window == nullptr) return;
        const auto banner = window->Banner();
        Say("dsp <" + ToText(window->DSP()) + ">");
        Say("drp <" + ToText(window->DRP()) + ">");
        Say("dqp <" + ToText(window->DQP()) + ">");
        Say("banner layout <" + ToText(banner.SizeLayout()) + ">");
        Say("banner points <" + ToText(banner.SizePoints()) + ">");
        Say("static banner down <" + ToText(banner.SafePoints(false)) + ">");
        Say("static banner up <" + ToText(banner.SafePoints(true)) + ">");
    };
    auto dynamicBanner = [] { Say("dynamic banner <" + ToText(AdvertisementManager::PointsBanner()) + ">"); };
    menu.Button("Display area", display, Here, __LINE__);
    menu.Button("Static Banner area", staticBanner, Here, __LINE__);
    menu.Button("Dynamic Banner area", dynamicBanner, Here, __LINE__);
    menu.Button(
        "Print",
        [display, staticBanner, dynamicBanner] {
            display();
            staticBanner();
            dynamicBanner();
        },
        Here, __LINE__);
    menu.Button(
        "Test",
        [] {
            using Space = ViewValue::SpaceType;
            const Vantor::Rect bannerLayout(0.0f, 851.0f, 412.0f, 64.0f);
            const Vantor::Vector2 displayPixels(1080.0f, 2400.0f);
            Say("banner layout <" + ToText(bannerLayout) + ">");
            Say("display pixels <" + ToText(displayPixels) + ">");
            Say("display space <" + ::Quorvik::Engine::Space(Space::LeftTop) + ">");
            const ViewValue view =
                ViewValue::New(displayPixels, Space::LeftTop, Vantor::Rect(0.0f, 132.0f, 1080.0f, 2268.0f));
            Say("view display <" + ToText(view.Size()) + ":" + ToText(view.Origin(Space::LeftTop)) + ">");
            const Vantor::Rect bannerPixels(0.0f, 2233.875f, 1081.5f, 168.0f);
            Say("banner display pixels <" + ToText(bannerPixels) + ">");
            Say("banner view pixels <" + ToText(view.TransformToChild(Space::LeftTop, bannerPixels, Space::LeftTop)) +
                ">");
        },
        Here, __LINE__);
}

void DevGlobal::PageGraphics(IDevMenu& menu) {
    menu.Button("Invert=" + Bool(App::Graphics().Invert()), nullptr, Here, __LINE__);
    menu.Window(
        "RENDER FORMATS",
        [](IDevWindow& window) {
            for (const auto& format : GraphicsFormats)
                window.Label(std::string(format.name) + "=" + Bool(App::Graphics().SupportFormatRender(format.format)),
                             Here, __LINE__);
        },
        Here, __LINE__);
    menu.Window(
        "TEXTURE FORMATS",
        [](IDevWindow& window) {
            for (const auto& format : TextureFormats)
                window.Label(std::string(format.name) + "=" + Bool(App::Graphics().SupportRenderTexture(format.format)),
                             Here, __LINE__);
        },
        Here, __LINE__);
}

void DevGlobal::PageTaptic(IDevMenu& menu) {
    using Type = VibrateNative::Type;
    menu.Button("HeavyImpact", [] { VibrateNative::Vibrate(Type::HeavyImpact); }, Here, __LINE__);
    menu.Button("LightImpact", [] { VibrateNative::Vibrate(Type::LightImpact); }, Here, __LINE__);
    menu.Button("MediumImpact", [] { VibrateNative::Vibrate(Type::MediumImpact); }, Here, __LINE__);
    menu.Button("RigidImpact", [] { VibrateNative::Vibrate(Type::RigidImpact); }, Here, __LINE__);
    menu.Button("SoftImpact", [] { VibrateNative::Vibrate(Type::SoftImpact); }, Here, __LINE__);
    menu.Button("FailureGUI", [] { VibrateNative::Vibrate(Type::FailureGUI); }, Here, __LINE__);
    menu.Button("SelectionGUI", [] { VibrateNative::Vibrate(Type::SelectionGUI); }, Here, __LINE__);
    menu.Button("SuccessGUI", [] { VibrateNative::Vibrate(Type::SuccessGUI); }, Here, __LINE__);
    menu.Button("WarningGUI", [] { VibrateNative::Vibrate(Type::WarningGUI); }, Here, __LINE__);
}

}  // namespace Quorvik::Engine

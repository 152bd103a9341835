#include "Runtime/Engine/Native/AppNative.h"

#include <algorithm>
#include <cctype>

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Helpers/TupleExtension.h"
#include "Runtime/Engine/Native/Native.h"
#include "Runtime/Engine/Native/NativeChannel.h"
#include "Runtime/Engine/Native/NativePluginJava.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Services/Native/NativeShell.h"

namespace Quorvik::Engine {
namespace {

NativeChannel& Channel() {
    static NativeChannel channel(
        AppNative::Name, true,
        [](INative::Callback callback) -> std::shared_ptr<INative> {
            return NativeManagerSharp::New<AppNative::SharpManager>(std::move(callback));
        },
        nullptr);
    return channel;
}

std::string Ask(const std::string& key, const std::optional<std::string>& value = std::nullopt) {
    return Channel().Manager()->SharpToNativeReply(key, value).value_or("");
}

std::vector<std::string> SplitAll(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type begin = 0;
    while (true) {
        auto at = text.find(separator, begin);
        parts.push_back(text.substr(begin, at == std::string::npos ? std::string::npos : at - begin));
        if (at == std::string::npos) break;
        begin = at + 1;
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i != 0) text += separator;
        text += parts[i];
    }
    return text;
}

}  // namespace

std::string AppNative::PackageValue(const std::string& value) { return Ask("package_value", value); }

std::string AppNative::PackagePrefs() { return Ask("package_prefs"); }

void AppNative::DebugLog(const std::string& value) {
    // The log sink forwards every line here; a failing native call must not log again into
    // the sink that is forwarding (it would re-enter it).
    NativePluginJava::Quiet quiet;
    Channel().Manager()->SharpToNativeSend("debug_log", value);
}

std::vector<std::string> AppNative::ProcessArguments() { return SplitAll(Ask("process_arguments_get"), ','); }

std::shared_ptr<INative> AppNative::NativeManager() { return Channel().Manager(); }

void AppNative::Bind(std::shared_ptr<INative> channel) { Channel().Bind(std::move(channel)); }

std::string AppNative::Info::BuildNumber() { return Ask("info_build_number"); }

std::string AppNative::Info::TimeZone() { return Ask("info_time_zone"); }

float AppNative::Info::DensityScreen() {
    float density = 0.0f;
    return StringExtension::ExtTryToFloat(Ask("info_density_screen"), density) ? density : 1.0f;
}

std::tuple<float, float> AppNative::Info::ResolutionScreen() {
    TupleExtension::Pair<float> resolution;
    if (!TupleExtension::ExtTryParseTuple(Ask("info_resolution_screen"), resolution)) return {0.0f, 0.0f};
    return resolution;
}

std::tuple<float, float, float, float> AppNative::Info::LayoutScreen() {
    TupleExtension::Quad<float> layout;
    if (!TupleExtension::ExtTryParseTuple(Ask("info_layout_screen"), layout)) return {0.0f, 0.0f, 0.0f, 0.0f};
    return layout;
}

ViewValue::SpaceType AppNative::Info::SpaceScreen(ViewValue::SpaceType defaultSpace) {
    // The corner by member name or by number.
    static const std::pair<const char*, ViewValue::SpaceType> names[] = {
        {"LeftBottom", ViewValue::SpaceType::LeftBottom},
        {"LeftTop", ViewValue::SpaceType::LeftTop},
        {"RightBottom", ViewValue::SpaceType::RightBottom},
        {"RightTop", ViewValue::SpaceType::RightTop},
    };
    std::string reply = Ask("info_space_screen");
    auto first = reply.find_first_not_of(" \t\r\n");
    auto last = reply.find_last_not_of(" \t\r\n");
    std::string text = first == std::string::npos ? std::string() : reply.substr(first, last - first + 1);
    for (const auto& [name, space] : names)
        if (text == name) return space;
    int32_t number = 0;
    if (!text.empty() && StringExtension::ExtTryToInt(text, number)) return static_cast<ViewValue::SpaceType>(number);
    return defaultSpace;
}

bool AppNative::Info::TabletDevice() {
    bool tablet = false;
    return StringExtension::ExtTryToBool(Ask("info_tablet_device"), tablet) && tablet;
}

std::optional<std::string> AppNative::SharpManager::Receive(const std::string& key,
                                                            const std::optional<std::string>& value) {
    if (key == "info_build_number" || key == "info_time_zone") return std::string();
    if (key == "info_density_screen") return StringExtension::ExtToString(1.0f);
    if (key == "info_resolution_screen") return TupleExtension::ExtToString(TupleExtension::Pair<float>(0.0f, 0.0f));
    if (key == "info_layout_screen")
        return TupleExtension::ExtToString(TupleExtension::Quad<float>(0.0f, 0.0f, 0.0f, 0.0f));
    if (key == "info_space_screen") return std::string("LeftBottom");
    if (key == "info_tablet_device") return std::string("False");
    if (key == "temporary_directory") return Vantor::Device::temporaryCachePath();
    if (key == "home_directory") return Vantor::NativeShell::HomeFolder();
    if (key == "settings_link_open") return std::string();
    if (key == "deep_link_open") {
        Vantor::NativeShell::OpenURL(value.value_or(""));
        return std::string();
    }
    if (key == "can_link_open" || key == "package_value") return std::string();
    if (key == "package_prefs") {
        std::string engine = Vantor::NativeShell::EngineName();
        std::transform(engine.begin(), engine.end(), engine.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return "plutil -convert xml1 /Users/" + Vantor::NativeShell::UserName() + "/Library/Preferences/" + engine +
               "." + Vantor::NativeShell::CompanyName() + "." + Vantor::NativeShell::ProductName() + ".plist -o -";
    }
    if (key == "debug_log" || key == "process_arguments_set") return std::string();
    if (key == "process_arguments_get") return Join(Vantor::NativeShell::Arguments(), ",");
    return std::nullopt;
}

}  // namespace Quorvik::Engine

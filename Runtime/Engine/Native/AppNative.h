#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Runtime/Engine/Native/INative.h"
#include "Runtime/Engine/Native/NativeManagerSharp.h"
#include "Runtime/Engine/Values/ViewValue.h"

namespace Quorvik::Engine {

// The native app manager ("QKAppManager"): facts about the device, the screen and the
// installed package, the native log and the process arguments. Every reply that is empty or
// does not parse gives the operation's default.
class AppNative {
public:
    class Info;
    class SharpManager;

    static inline const std::string Name = "QKAppManager";

    static std::string PackageValue(const std::string& value);
    static std::string PackagePrefs();
    // One line to the native platform log; thread-safe.
    static void DebugLog(const std::string& value);
    // The reply split at every ",", empty parts kept.
    static std::vector<std::string> ProcessArguments();

    static std::shared_ptr<INative> NativeManager();
    // Tests bind a recording channel; null returns to the bridge's binding.
    static void Bind(std::shared_ptr<INative> channel);
};

class AppNative::Info {
public:
    static std::string BuildNumber();
    static std::string TimeZone();
    static float DensityScreen();                                   // 1 when it does not parse
    static std::tuple<float, float> ResolutionScreen();             // (0, 0) when it does not parse
    static std::tuple<float, float, float, float> LayoutScreen();   // zeros when it does not parse
    static ViewValue::SpaceType SpaceScreen(ViewValue::SpaceType defaultSpace);
    static bool TabletDevice();
};

// Answers the app manager's keys in the editor and wherever no native side is live.
class AppNative::SharpManager final : public NativeManagerSharp {
public:
    std::optional<std::string> Receive(const std::string& key, const std::optional<std::string>& value) override;
};

}  // namespace Quorvik::Engine

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "Runtime/Engine/App/App.h"
#include "Vantor/Core/Object.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

class IDevDebug;

// The developer-tools facade. Launch decides once which features exist; each feature is
// reached through a property that is empty (null) when the feature is off, so call sites test
// it before building any text.
class Dev {
public:
    class DevInfo;
    class DevLog;
    class DevMenu;
    class DevSocket;
    class DevWeb;
    class DevProfiler;

    // True while the developer menu or a popup is on screen: touch input and the interface
    // ignore presses then. The developer tools' global service sets it.
    static inline bool Gizmo = false;

    static bool Launch(const App::AppPlatform& platform, const App::AppOptions& options);
    // Drops every feature object (process end; tests relaunch after it). Not thread-safe:
    // no other thread may be logging.
    static void Shutdown();

    static const DevInfo& Info();
    static DevLog* Log();
    static DevMenu* Menu();
    static DevWeb* Web();
    static DevSocket* Socket();
    static DevProfiler* Profiler();

    // The developer menu's page builders (Dev.OnDebug). Without the menu feature adding gives an
    // invalid handle and removing does nothing; components add at awake or enable and remove at
    // destroy or disable. Main thread only.
    static Vantor::EventHandle OnDebugAdd(std::function<void(IDevDebug&)> builder);
    static bool OnDebugRemove(Vantor::EventHandle handle);

    // "<color=#RRGGBB>sender</color>"; channels clamped to 0..1, times 255, rounded half to even.
    static std::string LogSender(const std::string& sender, const Vantor::Color& colour) {
        return LogSender(sender, colour.r, colour.g, colour.b);
    }
    static std::string LogSender(const std::string& sender, float r, float g, float b);
    // The sender's run-time type name without namespace or enclosing class.
    // Engine objects answer with their registered type's name when they have one.
    template <typename T>
    static std::string LogSender(const T& sender) {
        if constexpr (std::is_pointer_v<T>) {
            if (sender == nullptr) return TypeName(typeid(std::remove_cv_t<std::remove_pointer_t<T>>));
            return LogSender(*sender);
        } else {
            if constexpr (std::is_base_of_v<Vantor::Object, T>) {
                if (const Vantor::Type* type = sender.GetType()) return type->Name();
            }
            return TypeName(typeid(sender));
        }
    }
    // Error, Assert and Exception carry a stack trace.
    static bool LogStack(Vantor::LogType type);
    // Asks the platform to pause the player (an editor break).
    static void EngineBreak();

    static std::string TypeName(const std::type_info& type);
    // The demangled name with its namespaces and enclosing classes.
    static std::string FullTypeName(const std::type_info& type);
};

class Dev::DevInfo {
public:
    DevInfo() = default;
    explicit DevInfo(std::tuple<bool, bool, bool, bool, bool> features)
        : featureLog(std::get<0>(features)),
          featureMenu(std::get<1>(features)),
          featureProfiler(std::get<2>(features)),
          featureSocket(std::get<3>(features)),
          featureWeb(std::get<4>(features)) {}

    bool FeatureLog() const { return featureLog; }
    bool FeatureMenu() const { return featureMenu; }
    bool FeatureProfiler() const { return featureProfiler; }
    bool FeatureSocket() const { return featureSocket; }
    bool FeatureWeb() const { return featureWeb; }

private:
    bool featureLog = false;
    bool featureMenu = false;
    bool featureProfiler = false;
    bool featureSocket = false;
    bool featureWeb = false;
};

}  // namespace Quorvik::Engine

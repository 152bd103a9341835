#pragma once

#include <optional>
#include <string>

#include "Vantor/Async/Task.h"
#include "Vantor/Events/Event.h"

namespace Pelvane {

// The advertising identifier with its process cache. This platform has no advertising
// identifier: the zero identifier, at once.
class IDFAPlugin {
public:
    static constexpr const char* ZeroIDFA = "00000000-0000-0000-0000-000000000000";
    enum class Status : int32_t { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };
    static Status AuthorizationStatus() { return Status::Authorized; }
};

class IDFAHelper {
public:
    static std::string Get();
    static Vantor::Task<std::string> GetAsync();
    static Vantor::Task<std::string> ForceRefresh();
    static Vantor::Event<>& ForceRefreshed();
    static void Reset();  // tests
};

// The app-set identifier: none on this platform.
class SetAppIdPlugin {
public:
    static Vantor::Task<std::optional<std::string>> RequestSetAppId();
};

}  // namespace Pelvane

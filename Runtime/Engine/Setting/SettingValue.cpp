#include "Runtime/Engine/Setting/SettingValue.h"

#include <typeindex>
#include <typeinfo>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Dev/Dev.h"
#include "Runtime/Engine/Dev/DevLog.h"
#include "Runtime/Engine/Setting/SettingFetch.h"
#include "Runtime/Engine/Setting/SettingUtils.h"
#include "Vantor/Core/Type.h"

namespace Quorvik::Engine {

std::string SettingValue::Code() const {
    if (!cacheKeyCode.empty()) return cacheKeyCode;
    // Only a name the class declared counts, never one made up from the C++ name.
    const Vantor::Type* known = Vantor::Type::Of(std::type_index(typeid(*this)));
    if (!Vantor::Type::IsA(known, Vantor::Type::Of<SettingValue>()) || known == Vantor::Type::Of<SettingValue>()) {
        if (auto* log = Dev::Log())
            log->Error("SettingValue", "Check logic, payload class without a registered name:<" + Dev::TypeName(typeid(*this)) + ">");
        return std::string();
    }
    cacheKeyCode = SettingUtils::Name(known->FullName());
    return cacheKeyCode;
}

void SettingValue::Fetch(const std::optional<std::string>& source) {
    const std::string name = source ? *source : std::string("---");
    if (!Async::IsMain()) {
        // Payloads live as long as their settings asset, which outlives the posted push.
        Async::Foreground([this, name] { FetchMain(name); });
        return;
    }
    FetchMain(name);
}

void SettingValue::FetchMain(const std::string& source) {
    if (!App::Platform().IsDebug() || cacheDev.first == nullptr) return;
    SettingFetch* field = cacheDev.first;
    const auto& sources = field->SourcesRuntime();
    const int32_t priority = sources.empty() ? 0 : sources.back().priority;
    field->TryRuntime(cacheDev.second, priority, source);
}

}  // namespace Quorvik::Engine

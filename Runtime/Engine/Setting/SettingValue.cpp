#include "Runtime/Engine/Setting/SettingValue.h"

#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Setting/SettingFetch.h"
#include "Runtime/Engine/Setting/SettingUtils.h"
#include "Vantor/Core/Type.h"

namespace Quorvik::Engine {

namespace {

struct DeclaredNames {
    std::mutex lock;
    std::unordered_map<std::type_index, std::string> names;
};

DeclaredNames& Names() {
    static DeclaredNames* names = new DeclaredNames();
    return *names;
}

}  // namespace

void SettingValue::Declare(const std::type_info& type, const std::string& fullName) {
    auto& all = Names();
    std::lock_guard guard(all.lock);
    all.names.emplace(std::type_index(type), fullName);
}

bool SettingValue::Declared(const std::type_info& type, std::string& fullName) {
    auto& all = Names();
    std::lock_guard guard(all.lock);
    const auto found = all.names.find(std::type_index(type));
    if (found == all.names.end()) return false;
    fullName = found->second;
    return true;
}

std::string SettingValue::Code() const {
    if (!cacheKeyCode.empty()) return cacheKeyCode;
    std::string fullName;
    if (!Declared(typeid(*this), fullName)) {
        if (auto* log = Dev::Log())
            log->Error("SettingValue", "Check logic, payload class without a registered name:<" + Dev::TypeName(typeid(*this)) + ">");
        return std::string();
    }
    cacheKeyCode = SettingUtils::Name(fullName);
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

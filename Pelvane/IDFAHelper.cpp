/*
 * Serves the advertising identifier from one process-wide string, in which empty means not fetched
 * yet; Get covers that state with the zero identifier, while GetAsync also stores it.
 */
#include "Pelvane/IDFAHelper.h"

#include "Vantor/Async/Tasks.h"

namespace Pelvane {
namespace {

std::string& Cache() {
    static std::string idfa;
    return idfa;
}

}  // namespace

std::string IDFAHelper::Get() { return Cache().empty() ? IDFAPlugin::ZeroIDFA : Cache(); }

Vantor::Task<std::string> IDFAHelper::GetAsync() {
    if (Cache().empty()) Cache() = IDFAPlugin::ZeroIDFA;
    return Vantor::Tasks::FromResult(Get());
}

Vantor::Task<std::string> IDFAHelper::ForceRefresh() {
    Cache().clear();
    std::string value = co_await GetAsync();
    // Raised after GetAsync has refilled the cache, so a handler that calls Get sees the refreshed
    // value.
    ForceRefreshed().Raise();
    co_return value;
}

Vantor::Event<>& IDFAHelper::ForceRefreshed() {
    static Vantor::Event<> event;
    return event;
}

void IDFAHelper::Reset() {
    Cache().clear();
    ForceRefreshed().Clear();
}

Vantor::Task<std::optional<std::string>> SetAppIdPlugin::RequestSetAppId() {
    return Vantor::Tasks::FromResult(std::optional<std::string>());
}

}  // namespace Pelvane

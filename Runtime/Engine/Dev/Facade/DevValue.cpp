#include "Runtime/Engine/Dev/Facade/DevValue.h"

#include <utility>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppPlatform.h"

namespace Quorvik::Engine {

DevValue::DevValue(std::string key, bool value) : pref(PrefsValue<>::Bool(std::move(key))), value(value) {}

bool DevValue::Get(bool defaultValue) const {
    if (!App::Platform().IsDebug()) return defaultValue;
    return pref.Get(defaultValue);
}

void DevValue::Set(bool updateValue) const {
    if (!App::Platform().IsDebug()) return;
    pref.Set(updateValue, true);
}

}  // namespace Quorvik::Engine

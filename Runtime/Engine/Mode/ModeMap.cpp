#include "Runtime/Engine/Mode/ModeMap.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Utils/RandomUtils.h"

namespace Quorvik::Engine {

ModeMap::ModeMap(Quorvik::Engine::Version version, const std::vector<ModeValue::Value>& list)
    : version(version), empty(this, ModeValue::Value{std::string(), 0, std::string()}) {
    values.reserve(list.size());
    for (const auto& value : list) values.emplace_back(this, value);
}

bool ModeMap::TryCategory(const std::string& category, const ModeValue*& value) const {
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        const std::string& own = std::get<0>(it->value);
        if (StringExtension::ExtIsBlank(own) ? category.empty() : own == category) {
            value = &*it;
            return true;
        }
    }
    if (values.empty()) {
        value = &empty;
        return false;
    }
    if (auto* log = Dev::Log()) log->Warning("ModeMap", "Check types for category <" + category + ">");
    value = &values.back();
    return true;
}

const ModeValue& ModeMap::Category(const std::string& category) const {
    const ModeValue* value = nullptr;
    TryCategory(category, value);
    return *value;
}

const ModeValue& ModeMap::Random() const {
    if (values.empty()) return empty;
    return values[static_cast<size_t>(RandomUtils::Range(0, static_cast<int32_t>(values.size())))];
}

const ModeValue& ModeMap::Next(const std::function<bool(const ModeValue&)>& predicate) const {
    if (values.empty()) {
        if (auto* log = Dev::Log()) log->Error("ModeMap", "Check next");
        return empty;
    }
    for (size_t i = values.size(); i-- > 0;) {
        if (predicate(values[i])) return values[(i + 1) % values.size()];
    }
    return values.front();
}

}  // namespace Quorvik::Engine

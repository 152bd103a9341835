#include "Runtime/Engine/Setting/SettingUtils.h"

#include <typeindex>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Core/Type.h"

namespace Quorvik::Engine {

std::string SettingUtils::Name(std::string_view name) {
    if (name.empty()) return std::string();
    std::string text(name);
    for (char& c : text) {
        if (c == '.' || c == '+') c = '_';
    }
    return StringExtension::ExtToSnakeCase(text);
}

std::string SettingUtils::FullName(const std::type_info& type) {
    if (const Vantor::Type* known = Vantor::Type::Of(std::type_index(type))) return known->FullName();
    std::string full = Dev::FullTypeName(type);
    std::string out;
    out.reserve(full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += full[i];
        }
    }
    return out;
}

std::string SettingUtils::ShortName(const std::type_info& type) {
    if (const Vantor::Type* known = Vantor::Type::Of(std::type_index(type))) return known->Name();
    return Dev::TypeName(type);
}

void SettingUtils::WarnMatch(int32_t level) {
    if (auto* log = Dev::Log()) log->Warning("SettingUtils", "Can't find match grade for level " + std::to_string(level));
}

void SettingUtils::WarnLinear(int32_t level) {
    if (auto* log = Dev::Log()) log->Warning("SettingUtils", "Can't find linear grade for level " + std::to_string(level));
}

}  // namespace Quorvik::Engine

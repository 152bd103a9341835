/*
 * Maps the setting record and the key/value attribute pair to their JSON names, and holds the
 * checks on the pair. One check hands out a filled pair, the other compares it with a given one.
 */
#include "Assets/Packages/Pelvane/Runtime/PelvaneConst.h"

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace Quorvik::Third {
namespace {

// Empty text counts as blank too, since the search then finds no character.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

}  // namespace

void PelvaneConst::ConfigJson::JsonFields(Quorvik::Engine::JsonAttribute::Table<ConfigJson>& table) {
    table.Json("enableSdk", &ConfigJson::enableSdk);
    table.Json("useCache", &ConfigJson::useCache);
    table.Json("linkTimeout", &ConfigJson::linkTimeout);
}

bool PelvaneConst::TrackType::Is(std::optional<std::string>& outKey, std::optional<std::string>& outValue) const {
    outKey.reset();
    outValue.reset();
    // Both halves must be filled, or neither output is set. Text that passes is handed out
    // untrimmed: " a " keeps its spaces.
    if (Blank(key) || Blank(value)) return false;
    outKey = key;
    outValue = value;
    return true;
}

bool PelvaneConst::TrackType::Is(const std::string& checkKey, const std::string& checkValue) const {
    return key == checkKey && value == checkValue;
}

void PelvaneConst::TrackType::JsonFields(Quorvik::Engine::JsonAttribute::Table<TrackType>& table) {
    table.Json("key", &TrackType::key);
    table.Json("value", &TrackType::value);
}

}  // namespace Quorvik::Third

/*
 * Registers the interface settings type, reads sprite names from its JSON and answers them through
 * static accessors. A read goes from the accessor through Value to the registered asset, and
 * FormatTextSpriteHeart combines two such reads into one rich-text tag.
 */
#include "Assets/Scripts/Flow/GUISettings.h"

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"

using namespace Quorvik::Engine;

namespace {

// The member pointer picks the field, so one lambda serves the accessors below; without an asset
// the default string comes back.
std::string Value(std::string GUISettings::*field) {
    return SettingAsset::SettingsValue<GUISettings>([field](GUISettings& a) { return a.*field; }, std::string());
}

}  // namespace

bool GUISettings::RegisterTypes() {
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<GUISettings, AbstractSettings>("GUISettings", "GUISettings");
    }();
    return once;
}

bool GUISettings::ReadAsset(const Json& data, std::string& error) {
    if (!SettingAsset::ReadAsset(data, error)) return false;
    for (auto [name, field] : {std::pair{"textSpriteAsset", &GUISettings::textSpriteAsset},
                               std::pair{"textSpriteHeartFull", &GUISettings::textSpriteHeartFull},
                               std::pair{"textSpriteHeartEmpty", &GUISettings::textSpriteHeartEmpty}}) {
        // A key that is absent or not a string leaves the member as it was and sets no error, so
        // false comes only from the base read.
        if (auto it = data.find(name); it != data.end() && it->is_string()) this->*field = it->get<std::string>();
    }
    return true;
}

std::string GUISettings::TextSpriteAsset() { return Value(&GUISettings::textSpriteAsset); }
std::string GUISettings::TextSpriteHeartFull() { return Value(&GUISettings::textSpriteHeartFull); }
std::string GUISettings::TextSpriteHeartEmpty() { return Value(&GUISettings::textSpriteHeartEmpty); }

std::string GUISettings::FormatTextSpriteHeart(bool isFull) {
    return FormatUtils::TextSpriteFormat(TextSpriteAsset(), isFull ? TextSpriteHeartFull() : TextSpriteHeartEmpty());
}

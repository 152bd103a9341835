#include "Assets/Scripts/Profile/Settings/ProfileSettings.h"

#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"

using namespace Quorvik::Engine;
using L = LineExtension;

bool ProfileSettings::Migration::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, carsPerLevel) && L::ExtLineFirst(&r, coinsPerLevel) && L::ExtLineFirst(&r, hintsPerLevel) &&
           L::ExtLineFirst(&r, sirensPerLevel);
}

void ProfileSettings::Migration::JsonFields(JsonAttribute::Table<Migration>& t) {
    t.Json("carsPerLevel", &Migration::carsPerLevel);
    t.Json("coinsPerLevel", &Migration::coinsPerLevel);
    t.Json("hintsPerLevel", &Migration::hintsPerLevel);
    t.Json("sirensPerLevel", &Migration::sirensPerLevel);
}

bool ProfileSettings::AvatarSetup::TryParse(const Line& line, const std::string&, int32_t iter) {
    Line r = line;
    index = iter;
    return L::ExtLineFirst(&r, identifier) && L::ExtLineFirst(&r, conditionType) && L::ExtLineFirst(&r, conditionValue) &&
           L::ExtLineFirst(&r, costCoins);
}

void ProfileSettings::AvatarSetup::JsonFields(JsonAttribute::Table<AvatarSetup>& t) {
    t.Json("identifier", &AvatarSetup::identifier);
    t.Json<JsonEnum<AccessCondition>>("conditionType", &AvatarSetup::conditionType);
    t.Json("conditionValue", &AvatarSetup::conditionValue);
    t.Json("costCoins", &AvatarSetup::costCoins);
    t.Json("index", &AvatarSetup::index);
}

bool ProfileSettings::RegisterTypes() {
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<ProfileSettings, AbstractSettings>("ProfileSettings", "ProfileSettings");
    }();
    return once;
}

bool ProfileSettings::ReadAsset(const Json& data, std::string& error) {
    if (!SettingAsset::ReadAsset(data, error)) return false;
    if (auto it = data.find("defaultProfileName"); it != data.end() && it->is_string())
        defaultProfileName = it->get<std::string>();
    if (auto it = data.find("guiAvatars"); it != data.end() && it->is_array()) {
        for (const auto& entry : *it) {
            if (!entry.is_object()) continue;
            GuiAvatar avatar;
            if (auto id = entry.find("identifier"); id != entry.end() && id->is_string()) avatar.identifier = id->get<std::string>();
            if (auto sprite = entry.find("sprite"); sprite != entry.end() && sprite->is_string())
                avatar.sprite = std::make_shared<Vantor::Sprite>(Vantor::Sprite{sprite->get<std::string>(), {}});
            guiAvatars.push_back(std::move(avatar));
        }
    }
    return true;
}

void ProfileSettings::SettingsMembers(Members& m) {
    m.emplace_back("migration", &migration);
    m.emplace_back("setupAvatars", &setupAvatars);
    AbstractSettings::SettingsMembers(m);
}

const ProfileSettings::Migration& ProfileSettings::MigrationParameters() {
    return SettingAsset::SettingsValue<ProfileSettings>([](ProfileSettings& a) -> auto& { return a.migration; },
                                                       CodeType::Local);
}

std::string ProfileSettings::DefaultName() {
    ProfileSettings* asset = nullptr;
    return SettingGlobal::Is<ProfileSettings>(asset) && asset ? asset->defaultProfileName : std::string();
}

const std::vector<ProfileSettings::AvatarSetup>& ProfileSettings::SetupAvatars() {
    return SettingAsset::SettingsValue<ProfileSettings>([](ProfileSettings& a) -> auto& { return a.setupAvatars; },
                                                       CodeType::Local);
}

const std::vector<ProfileSettings::GuiAvatar>& ProfileSettings::GuiAvatars() {
    static const std::vector<GuiAvatar> none;
    ProfileSettings* asset = nullptr;
    return SettingGlobal::Is<ProfileSettings>(asset) && asset ? asset->guiAvatars : none;
}

const ProfileSettings::AvatarSetup* ProfileSettings::SetupAvatar(const std::string& identifier) {
    const auto& rows = SetupAvatars();
    if (rows.empty()) return nullptr;
    for (const auto& row : rows) {
        if (!identifier.empty() && row.identifier == identifier) return &row;
    }
    return &rows.front();
}

bool ProfileSettings::SpriteAvatar(const std::string& identifier, std::shared_ptr<Vantor::Sprite>& sprite) {
    for (const auto& avatar : GuiAvatars()) {
        if (avatar.identifier == identifier) {
            sprite = avatar.sprite;
            return true;
        }
    }
    sprite = nullptr;
    return false;
}

std::shared_ptr<Vantor::Sprite> ProfileSettings::SpriteAvatar(const std::string& identifier) {
    std::shared_ptr<Vantor::Sprite> sprite;
    SpriteAvatar(identifier, sprite);
    return sprite;
}

void ProfileSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    if (sheet.GroupSheet("PLAYER-PROFILE", group) && group) {
        ImportSheetTableAsLine(sheet, Key("PLAYER-PROFILE", "MIGRATION"), migration);
        ImportSheetTableAsLine(sheet, Key("PLAYER-PROFILE", "AVATARS"), setupAvatars);
    }
    AbstractSettings::ImportSheet(sheet);
}

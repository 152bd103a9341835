#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"
#include "Assets/Scripts/Profile/Settings/AccessCondition.h"
#include "Vantor/Render/Sprite.h"

// The player profile's tuning (sheet "PLAYER-PROFILE"): the one-time migration factors, the
// avatar table, the default player name and the avatar pictures.
class ProfileSettings : public AbstractSettings {
public:
    using Line = Quorvik::Engine::SettingValue::Line;
    using SheetLine = Quorvik::Engine::SettingAsset::IImportSheetTableLine;

    struct GuiAvatar {
        std::string identifier;
        std::shared_ptr<Vantor::Sprite> sprite;
    };
    struct Migration : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "ProfileSettings+Migration";
        int32_t carsPerLevel = 0;
        int32_t coinsPerLevel = 0;
        int32_t hintsPerLevel = 0;
        int32_t sirensPerLevel = 0;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Migration>& table);
    };
    struct AvatarSetup : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "ProfileSettings+AvatarSetup";
        std::string identifier;
        AccessCondition conditionType = AccessCondition::None;
        std::string conditionValue;
        int32_t costCoins = 0;
        int32_t index = 0;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<AvatarSetup>& table);
    };

    std::string defaultProfileName = "Player357";
    std::vector<GuiAvatar> guiAvatars;
    Quorvik::Engine::SettingValue::Object<Migration> migration;
    Quorvik::Engine::SettingValue::Array<AvatarSetup> setupAvatars;

    static bool RegisterTypes();
    bool ReadAsset(const Json& data, std::string& error);

    static const Migration& MigrationParameters();
    // The empty text when no asset is registered.
    static std::string DefaultName();
    static const std::vector<AvatarSetup>& SetupAvatars();
    static const std::vector<GuiAvatar>& GuiAvatars();
    // The row of that identifier; the first row when it is empty or unknown; null without rows.
    static const AvatarSetup* SetupAvatar(const std::string& identifier);
    static bool SpriteAvatar(const std::string& identifier, std::shared_ptr<Vantor::Sprite>& sprite);
    static std::shared_ptr<Vantor::Sprite> SpriteAvatar(const std::string& identifier);

    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    std::string SettingsType() override { return "ProfileSettings"; }

protected:
    void SettingsMembers(Members& members) override;
};

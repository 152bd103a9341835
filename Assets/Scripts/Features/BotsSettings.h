#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"

namespace Settings::Bots {

// One simulated opponent's parameters; the league, race and season boards each read their columns.
struct Bot : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableLine {
    static constexpr const char* FullTypeName = "BotsSettings+Bot";
    std::string uid;
    int32_t levelProgressRequired = 0;
    int32_t levelProgressMax = 0;
    int32_t levelTrophy = 0;
    float progressTimeMin = 0.0f;
    int32_t progressTrophy = 0;
    int32_t initialTrophy = 0;
    int32_t progressRaceTimeMin = 0;
    int32_t progressRaceLevel = 0;
    int32_t seasonUpdateTime = 0;
    int32_t seasonUpdateReward = 0;
    int32_t seasonLevelReward = 0;

    // Accepted only when all twelve cells parse.
    bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Bot>& table);
};

// The pool of display names, from the whole NAMES tab.
struct BotNames : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableArray {
    static constexpr const char* FullTypeName = "BotsSettings+BotNames";
    std::vector<std::string> values;

    // Every non-blank cell in line order; never fails.
    bool TryParse(const Table& table, const std::string& head) override;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<BotNames>& table);
};

}  // namespace Settings::Bots

// The simulated opponents of every board (sheet group "BOTS"): one parameter row per bot and the
// names they are shown with.
class BotsSettings : public AbstractSettings {
public:
    using Bot = Settings::Bots::Bot;
    using BotNames = Settings::Bots::BotNames;

    Quorvik::Engine::SettingValue::Array<Bot> bots;
    Quorvik::Engine::SettingValue::Object<BotNames> botNames;

    static bool RegisterTypes();

    static const std::vector<Bot>& Bots();
    static const std::vector<std::string>& Names();
    // The row of that uid, cached for the run once found; a miss is not cached.
    static bool TryBot(const std::string& uid, const Bot*& bot);
    // `steps` gains of `each` points, held at the 64-bit range.
    static int64_t Gains(int64_t steps, int64_t each);
    // Forgets the rows found so far (tests start each from the settings in force).
    static void ClearCache();

    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    std::string SettingsType() override { return "BotsSettings"; }

protected:
    void SettingsMembers(Members& members) override;
};

// The names and avatars of one new board's bots, from the bot names and the player profile's
// avatar pictures: every entry once in a shuffled order before any repeats. An empty list is
// warned once per board and gives no avatar, and names "Bot 1", "Bot 2", ... in draw order: a
// board entry needs a name to be kept by the save.
class BotsDraw {
public:
    explicit BotsDraw(std::string sender);
    std::string Name();
    std::string Avatar();

private:
    std::string sender;
    std::function<int32_t()> names;
    std::function<int32_t()> avatars;
    int32_t drawn = 0;
    bool warnedNames = false;
    bool warnedAvatars = false;
};

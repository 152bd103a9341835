/*
 * Loads the simulated opponents and their names from the settings sheet, finds a bot's row by uid
 * and draws names and avatars for a board. An import fills the two setting members, which Bots and
 * Names then read through the settings asset. TryBot copies the rows it finds into a cache shared
 * by the whole process, while each BotsDraw keeps its own draw state.
 */
#include "Assets/Scripts/Features/BotsSettings.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <unordered_map>
#include <utility>

#include "Assets/Scripts/Profile/Settings/ProfileSettings.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Utils/RandomUtils.h"

using namespace Quorvik::Engine;
using L = LineExtension;

namespace Settings::Bots {

bool Bot::TryParse(const Line& line, const std::string&, int32_t) {
    // Works on a copy because the helper gets a pointer to the line. The order of the chain is the
    // column order of the sheet, and && stops at the first bad cell, with the fields before it
    // already written.
    Line r = line;
    return L::ExtLineFirst(&r, uid) && L::ExtLineFirst(&r, levelProgressRequired) && L::ExtLineFirst(&r, levelProgressMax) &&
           L::ExtLineFirst(&r, levelTrophy) && L::ExtLineFirst(&r, progressTimeMin) && L::ExtLineFirst(&r, progressTrophy) &&
           L::ExtLineFirst(&r, initialTrophy) && L::ExtLineFirst(&r, progressRaceTimeMin) &&
           L::ExtLineFirst(&r, progressRaceLevel) && L::ExtLineFirst(&r, seasonUpdateTime) &&
           L::ExtLineFirst(&r, seasonUpdateReward) && L::ExtLineFirst(&r, seasonLevelReward);
}

void Bot::JsonFields(JsonAttribute::Table<Bot>& t) {
    t.Json("uid", &Bot::uid);
    t.Json("levelProgressRequired", &Bot::levelProgressRequired);
    t.Json("levelProgressMax", &Bot::levelProgressMax);
    t.Json("levelTrophy", &Bot::levelTrophy);
    t.Json("progressTimeMin", &Bot::progressTimeMin);
    t.Json("progressTrophy", &Bot::progressTrophy);
    t.Json("initialTrophy", &Bot::initialTrophy);
    t.Json("progressRaceTimeMin", &Bot::progressRaceTimeMin);
    t.Json("progressRaceLevel", &Bot::progressRaceLevel);
    t.Json("seasonUpdateTime", &Bot::seasonUpdateTime);
    t.Json("seasonUpdateReward", &Bot::seasonUpdateReward);
    t.Json("seasonLevelReward", &Bot::seasonLevelReward);
}

bool BotNames::TryParse(const Table& table, const std::string&) {
    // Cleared first, so a second import replaces the names instead of adding to them.
    values.clear();
    for (const Line& line : table)
        for (const std::string& cell : line)
            if (!std::all_of(cell.begin(), cell.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
                values.push_back(cell);
    return true;
}

void BotNames::JsonFields(JsonAttribute::Table<BotNames>& t) { t.Json("values", &BotNames::values); }

}  // namespace Settings::Bots

namespace {
// Found rows by uid; a row stays for the run even when the settings are imported again.
std::unordered_map<std::string, BotsSettings::Bot>& Cache() {
    static std::unordered_map<std::string, BotsSettings::Bot> cache;
    return cache;
}
}  // namespace

int64_t BotsSettings::Gains(int64_t steps, int64_t each) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(steps, each, &product)) return product;
    // Reached only on overflow, where neither factor can be zero, so differing signs mean a
    // negative result: INT64_MAX times -2 gives INT64_MIN.
    return (steps < 0) != (each < 0) ? INT64_MIN : INT64_MAX;
}

bool BotsSettings::RegisterTypes() {
    // The static initialiser runs once however often this is called, and registers the base type
    // before the type derived from it.
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<BotsSettings, AbstractSettings>("BotsSettings", "BotsSettings");
    }();
    return once;
}

void BotsSettings::SettingsMembers(Members& m) {
    m.emplace_back("bots", &bots);
    m.emplace_back("botNames", &botNames);
    AbstractSettings::SettingsMembers(m);
}

const std::vector<BotsSettings::Bot>& BotsSettings::Bots() {
    return SettingAsset::SettingsValue<BotsSettings>([](BotsSettings& a) -> auto& { return a.bots; }, CodeType::Local);
}

const std::vector<std::string>& BotsSettings::Names() {
    return SettingAsset::SettingsValue<BotsSettings>([](BotsSettings& a) -> auto& { return a.botNames; }, CodeType::Local)
        .values;
}

// The pointer leads into the cache, not into the settings, so a new import leaves it valid; map
// nodes also stay put when the map grows. With duplicate uids the first row wins.
bool BotsSettings::TryBot(const std::string& uid, const Bot*& bot) {
    auto& cache = Cache();
    if (const auto found = cache.find(uid); found != cache.end()) {
        bot = &found->second;
        return true;
    }
    for (const Bot& row : Bots()) {
        if (row.uid != uid) continue;
        bot = &cache.emplace(uid, row).first->second;
        return true;
    }
    bot = nullptr;
    return false;
}

// Ends the life of every row TryBot has handed out; pointers must be fetched again afterwards.
void BotsSettings::ClearCache() { Cache().clear(); }

void BotsSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    // Without the group the current bots and names stay as they are, and the base import still
    // runs.
    if (sheet.GroupSheet("BOTS", group) && group) {
        ImportSheetTableAsLine(sheet, Key("BOTS", "USERS"), bots);
        ImportSheetTableAsArray(sheet, Key("BOTS", "NAMES"), botNames);
    }
    AbstractSettings::ImportSheet(sheet);
}

BotsDraw::BotsDraw(std::string sender) : sender(std::move(sender)) {}

std::string BotsDraw::Name() {
    const auto& list = BotsSettings::Names();
    // Counted before the empty check, so the first fallback name is "Bot 1".
    ++drawn;
    if (list.empty()) {
        if (!std::exchange(warnedNames, true))
            if (auto* log = Dev::Log()) log->Warning(sender, "No bot names: the bots go by number");
        return "Bot " + std::to_string(drawn);
    }
    // Created on the first draw and kept, with the list size of that moment.
    if (!names) names = RandomUtils::Randomizer(static_cast<int32_t>(list.size()));
    const int32_t at = names();
    // The list is read afresh on each call and may have shrunk since: index 7 on a list of 4 gives
    // an empty string.
    return at >= 0 && at < static_cast<int32_t>(list.size()) ? list[static_cast<std::size_t>(at)] : std::string();
}

// Has its own randomizer and warning flag, so avatars are drawn independently of names.
std::string BotsDraw::Avatar() {
    const auto& list = ProfileSettings::GuiAvatars();
    if (list.empty()) {
        if (!std::exchange(warnedAvatars, true))
            if (auto* log = Dev::Log()) log->Warning(sender, "No avatar pictures: the bots go without");
        return {};
    }
    if (!avatars) avatars = RandomUtils::Randomizer(static_cast<int32_t>(list.size()));
    const int32_t at = avatars();
    return at >= 0 && at < static_cast<int32_t>(list.size()) ? list[static_cast<std::size_t>(at)].identifier : std::string();
}

/*
 * Turns what the Pelvane SDK delivers into shapes the game's settings can read. Link texts go
 * through the importer, which checks them and fills lists of levels. Remote settings go through
 * Mapper, which writes one JSON text per named config. ConfigResponse opens a round by lowering
 * two flags; the settings step and the links step each raise one when done and call Notify. Once
 * IsInitCallFetched() holds, Notify raises the shared event and settles the completion source that
 * waiters of WaitInitCallFetchAsync hold.
 */
#include "Assets/Scripts/Pelvane/PelvaneManager.h"

#include <limits>

#include "Assets/Packages/Adjust/Runtime/AdjustManager.h"
#include "Assets/Scripts/Profile/Settings/BackgroundMapType.h"
#include "Pelvane/Core/JSON.h"
#include "Pelvane/SDK.h"
#include "Runtime/Engine/Async/GameBehaviourAwait.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonArray.h"
#include "Runtime/Engine/Json/JsonObject.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Frame/WaitUntil.h"

using namespace Quorvik::Engine;
using Import = PelvaneManager::PelvaneImport;
using PJson = Pelvane::JSON::Json;
using Quorvik::Third::AdjustManager;

namespace {
// Without a dev log the warning is dropped; the import's false result still tells of the failure.
void Warn(const char* text) {
    if (auto* log = Dev::Log()) log->Warning("PelvaneImport", text);
}

// Lists past the bounds are refused as a whole.
template <typename T>
bool Bounded(const std::vector<T>& list) {
    // The bound itself is allowed: a list of exactly MaxLevels entries passes.
    return list.size() <= Import::MaxLevels;
}
// Checks the number of levels, then the rows of each board, then the length of each row. One row
// that is too long refuses the whole list, before a single preset is parsed.
bool BoundedBoards(const std::vector<Import::JsonSourceLevelItem>& levels) {
    if (!Bounded(levels)) return false;
    for (const auto& level : levels) {
        if (level.goals.grid.size() > Import::MaxBoardSize) return false;
        for (const auto& row : level.goals.grid)
            if (row.line.size() > Import::MaxBoardSize) return false;
    }
    return true;
}

// An unknown name gives whatever ExtToEnum falls back to, with no warning here, unlike the checked
// reading in Mapper.
MoneyType Money(const std::string& name) { return StringExtension::ExtToEnum<MoneyType>(name); }
}  // namespace

// The JsonFields methods tie names in the downloaded JSON to members. A member may be renamed
// freely, but the quoted name is part of the data format and has to match what is sent.
void Import::JsonSourceLevelItemGoalGrid::JsonFields(JsonAttribute::Table<JsonSourceLevelItemGoalGrid>& t) {
    t.Json("line", &JsonSourceLevelItemGoalGrid::line);
}
void Import::JsonSourceLevelItemGoal::JsonFields(JsonAttribute::Table<JsonSourceLevelItemGoal>& t) {
    t.Json("grid", &JsonSourceLevelItemGoal::grid);
}
void Import::JsonSourceLevelItem::JsonFields(JsonAttribute::Table<JsonSourceLevelItem>& t) {
    t.Json("id", &JsonSourceLevelItem::id);
    t.Json("goals", &JsonSourceLevelItem::goals);
}
void Import::JsonSourceLevel::JsonFields(JsonAttribute::Table<JsonSourceLevel>& t) {
    t.Json("levels", &JsonSourceLevel::levels);
}
// The fields shared by progress, monthly and hard rows. Those take them over with Inherit, so an
// entry added here is read for all three.
void Import::JsonOrderLevel::JsonFields(JsonAttribute::Table<JsonOrderLevel>& t) {
    t.Json("number", &JsonOrderLevel::number);
    t.Json("moves", &JsonOrderLevel::moves);
    t.Json("cups", &JsonOrderLevel::cups);
    t.Json("lives", &JsonOrderLevel::lives);
    t.Json("coins", &JsonOrderLevel::coins);
}
void Import::JsonOrderProgressLevel::JsonFields(JsonAttribute::Table<JsonOrderProgressLevel>& t) {
    t.Json("id", &JsonOrderProgressLevel::id);
    // Adds number, moves, cups, lives and coins to the id above.
    t.Inherit<JsonOrderLevel>();
}
void Import::JsonOrderProgress::JsonFields(JsonAttribute::Table<JsonOrderProgress>& t) {
    t.Json("levels", &JsonOrderProgress::levels);
}
void Import::JsonOrderMonthlyLevel::JsonFields(JsonAttribute::Table<JsonOrderMonthlyLevel>& t) {
    t.Json("id", &JsonOrderMonthlyLevel::id);
    t.Json("costType", &JsonOrderMonthlyLevel::costType);
    t.Json("costValue", &JsonOrderMonthlyLevel::costValue);
    t.Json("rewardType1", &JsonOrderMonthlyLevel::rewardType1);
    t.Json("rewardValue1", &JsonOrderMonthlyLevel::rewardValue1);
    t.Inherit<JsonOrderLevel>();
}
void Import::JsonOrderMonthly::JsonFields(JsonAttribute::Table<JsonOrderMonthly>& t) {
    t.Json("monthlyLevels", &JsonOrderMonthly::monthlyLevels);
}
void Import::JsonOrderHardLevel::JsonFields(JsonAttribute::Table<JsonOrderHardLevel>& t) {
    t.Json("id", &JsonOrderHardLevel::id);
    t.Json("costType", &JsonOrderHardLevel::costType);
    t.Json("costValue", &JsonOrderHardLevel::costValue);
    t.Json("requiredLevel", &JsonOrderHardLevel::requiredLevel);
    t.Json("rewardType1", &JsonOrderHardLevel::rewardType1);
    t.Json("rewardValue1", &JsonOrderHardLevel::rewardValue1);
    t.Json("rewardType2", &JsonOrderHardLevel::rewardType2);
    t.Json("rewardValue2", &JsonOrderHardLevel::rewardValue2);
    t.Inherit<JsonOrderLevel>();
}
// One text carries both lists; ImportHard picks the one it was asked for.
void Import::JsonOrderHard::JsonFields(JsonAttribute::Table<JsonOrderHard>& t) {
    t.Json("superHardLevels", &JsonOrderHard::superHardLevels);
    t.Json("hardLevels", &JsonOrderHard::hardLevels);
}

// Reads and checks everything before it touches the caller's list, so a false return leaves the
// old presets as they were. A board that fails to parse is left out without failing the import, so
// the result can be shorter than the source, or even empty, and still be true.
bool Import::ImportPreset(std::vector<BuilderSettings::Preset>& presets) const {
    JsonSourceLevel source;
    if (!TryImport(SourceKey, source) || source.levels.empty() || !BoundedBoards(source.levels)) {
        Warn("Preset is missing");
        return false;
    }
    presets.clear();
    for (const JsonSourceLevelItem& item : source.levels) {
        BuilderSettings::Rows rows;
        // Each grid entry holds one row of the board as text; their order is the order of the
        // rows.
        for (const JsonSourceLevelItemGoalGrid& grid : item.goals.grid) rows.push_back(grid.line);
        BuilderSettings::Preset preset;
        if (preset.TryParse(rows, item.id)) presets.push_back(std::move(preset));
    }
    return true;
}

// Keeps the caller's list on failure, as ImportPreset does, but takes over every level, so a true
// return gives as many rows as the source has.
bool Import::ImportProgress(std::vector<ProgressSettings::ProgressLevel>& progresses) const {
    JsonOrderProgress order;
    if (!TryImport(OrderKey, order) || order.levels.empty() || !Bounded(order.levels)) {
        Warn("Progress is missing");
        return false;
    }
    progresses.clear();
    for (const JsonOrderProgressLevel& level : order.levels) {
        ProgressSettings::ProgressLevel row;
        row.number = level.number;
        // The two sides use different names: id becomes builder, and moves becomes turns.
        row.builder = level.id;
        row.turns = level.moves;
        row.cups = level.cups;
        row.coins = level.coins;
        row.lives = level.lives;
        progresses.push_back(std::move(row));
    }
    return true;
}

// Follows ImportProgress, with a cost and a single reward added to each row. The cost type is
// handed on as read, while the reward type is a name that Money turns into the enum.
bool Import::ImportMonthly(std::vector<MonthlySettings::LevelMonthly>& monthlies) const {
    JsonOrderMonthly order;
    if (!TryImport(MonthlyKey, order) || order.monthlyLevels.empty() || !Bounded(order.monthlyLevels)) {
        Warn("Monthly is missing");
        return false;
    }
    monthlies.clear();
    for (const JsonOrderMonthlyLevel& level : order.monthlyLevels) {
        MonthlySettings::LevelMonthly row;
        row.number = level.number;
        row.levelBuilder = level.id;
        row.levelTurns = level.moves;
        row.levelCups = level.cups;
        row.levelCoins = level.coins;
        row.levelLives = level.lives;
        row.costType = level.costType;
        row.costValue = level.costValue;
        row.rewardType = Money(level.rewardType1);
        row.rewardValue = level.rewardValue1;
        monthlies.push_back(std::move(row));
    }
    return true;
}

bool Import::ImportHardBasic(std::vector<MigrateSetting::LevelSetup>& levels) const {
    return ImportHard(levels, false, "Hard is missing");
}

bool Import::ImportHardSuper(std::vector<MigrateSetting::LevelSetup>& levels) const {
    return ImportHard(levels, true, "SuperHard is missing");
}

// Serves both the basic and the super levels. The text is read anew for each call, so the two
// succeed or fail apart: a text with hardLevels alone fills the basic list, and the super call
// warns and returns false.
bool Import::ImportHard(std::vector<MigrateSetting::LevelSetup>& levels, bool super, const char* warning) const {
    JsonOrderHard order;
    const bool read = TryImport(HardKey, order);
    // A reference into order, not a copy, so order has to live until the loop below is done.
    const auto& list = super ? order.superHardLevels : order.hardLevels;
    if (!read || list.empty() || !Bounded(list)) {
        Warn(warning);
        return false;
    }
    // Cleared only after the checks, so a refused text leaves the earlier levels in place.
    levels.clear();
    for (const JsonOrderHardLevel& level : list) {
        MigrateSetting::LevelSetup row;
        row.number = level.number;
        row.levelBuilder = level.id;
        row.levelTurns = level.moves;
        row.levelCups = level.cups;
        row.levelCoins = level.coins;
        row.levelLives = level.lives;
        row.costType = level.costType;
        row.costValue = level.costValue;
        row.levelRequired = level.requiredLevel;
        row.rewardType1 = Money(level.rewardType1);
        row.rewardValue1 = level.rewardValue1;
        row.rewardType2 = Money(level.rewardType2);
        row.rewardValue2 = level.rewardValue2;
        levels.push_back(std::move(row));
    }
    return true;
}

// The any holds a shared_ptr to exactly this derived type. std::any_cast has to name the same
// type; asking for a pointer to the base class would fail.
std::any Import::External() {
    return std::any(std::static_pointer_cast<PelvaneManager::PelvaneImport>(shared_from_this()));
}

// ---- the settings' external imports: each reads its list from the link it names, and skips
// (no parser) a link without text

namespace {

// An empty function tells the settings that there is nothing to import. A filled one says only
// that the link has text; the parse itself runs when the function is called and can still return
// false.
template <typename T, typename F>
std::function<bool(std::vector<T>&)> Parser(const std::shared_ptr<Import>& import, const char* key, F read) {
    if (!import || !import->HasText(key)) return {};
    // The lambda holds a shared_ptr, so the import stays alive as long as the parser does. The
    // method to run is given as a member pointer, hence the .* call.
    return [import, read](std::vector<T>& list) { return import && ((*import).*read)(list); };
}

}  // namespace

std::function<bool(std::vector<BuilderSettings::Preset>&)> PelvanePresets(const std::shared_ptr<Import>& import) {
    return Parser<BuilderSettings::Preset>(import, Import::SourceKey, &Import::ImportPreset);
}

std::function<bool(std::vector<ProgressSettings::ProgressLevel>&)> PelvaneProgress(const std::shared_ptr<Import>& import) {
    return Parser<ProgressSettings::ProgressLevel>(import, Import::OrderKey, &Import::ImportProgress);
}

std::function<bool(std::vector<MonthlySettings::LevelMonthly>&)> PelvaneMonthly(const std::shared_ptr<Import>& import) {
    return Parser<MonthlySettings::LevelMonthly>(import, Import::MonthlyKey, &Import::ImportMonthly);
}

// Looks at the same key as PelvaneHardSuper, so for one import both parsers are there or both are
// missing.
std::function<bool(std::vector<MigrateSetting::LevelSetup>&)> PelvaneHardBasic(const std::shared_ptr<Import>& import) {
    return Parser<MigrateSetting::LevelSetup>(import, Import::HardKey, &Import::ImportHardBasic);
}

std::function<bool(std::vector<MigrateSetting::LevelSetup>&)> PelvaneHardSuper(const std::shared_ptr<Import>& import) {
    return Parser<MigrateSetting::LevelSetup>(import, Import::HardKey, &Import::ImportHardSuper);
}

// ---- the manager

namespace {

// A static local is built on first use, so handlers can be added before a manager exists. The
// event belongs to no single manager, so a handler stays until its owner removes it.
Vantor::Event<>& FetchedEvent() {
    static Vantor::Event<> event;
    return event;
}

// Reads one publisher key of an expected kind into a field; a key of another kind is left out
// with a warning naming it.
class Mapper {
public:
    Mapper(const PJson& source, const std::string& scope, std::function<void(const std::string&)> warn)
        : source(source), scope(scope), warn(std::move(warn)), object(std::make_shared<JsonObject>()) {}

    // A missing key, a JSON null and a source that is no object all give a null pointer. The
    // readers take that as not set and stay silent; warnings are kept for values of the wrong
    // kind. The result points into the source.
    const PJson* Find(const std::string& key) const {
        if (!source.is_object()) return nullptr;
        auto it = source.find(key);
        return it == source.end() || it->is_null() ? nullptr : &*it;
    }
    // Accepts whole numbers as JSON stores them: 5 passes, while 5.0 and a quoted 5 are left out
    // with a warning. An unsigned value above 9223372036854775807 is refused as well, because it
    // would turn negative in an int64_t.
    bool Whole(const std::string& key, int64_t& value) {
        const PJson* found = Find(key);
        if (found == nullptr) return false;
        if (found->is_number_integer() && (!found->is_number_unsigned() ||
                                           found->get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX))) {
            value = found->get<int64_t>();
            return true;
        }
        Wrong(key, "a whole number");
        return false;
    }
    // Takes only numbers written with a fraction or an exponent: 2.0 passes, a plain 2 is left out
    // with a warning.
    bool Fraction(const std::string& key, double& value) {
        const PJson* found = Find(key);
        if (found == nullptr) return false;
        if (found->is_number_float()) {
            value = found->get<double>();
            return true;
        }
        Wrong(key, "a number with a point");
        return false;
    }
    bool Text(const std::string& key, std::string& value) {
        const PJson* found = Find(key);
        if (found == nullptr) return false;
        if (found->is_string()) {
            value = found->get<std::string>();
            return true;
        }
        Wrong(key, "a text");
        return false;
    }
    // The typed writers below set the field only after a successful read, so a bad value leaves
    // the field out instead of writing 0.
    void Long(const std::string& key, const std::string& field) {
        int64_t value = 0;
        if (Whole(key, value)) object->Set(field, JsonValue(value));
    }
    void Int(const std::string& key, const std::string& field) {
        int64_t value = 0;
        // Keeps the low 32 bits, so larger values wrap around: 4294967297 is stored as 1, and
        // 3000000000 as -1294967296.
        if (Whole(key, value)) object->Set(field, JsonValue(static_cast<int32_t>(static_cast<uint32_t>(value))));
    }
    // For a field that is a float but whose key is sent as a whole number: 3 is stored as 3.0.
    // Above 16777216 a float can no longer hold every whole number exactly.
    void Single(const std::string& key, const std::string& field) {
        int64_t value = 0;
        if (Whole(key, value)) object->Set(field, JsonValue(static_cast<float>(value)));
    }
    // Takes only true and false; 1 or a quoted true counts as the wrong kind.
    void Flag(const std::string& key, const std::string& field) {
        const PJson* found = Find(key);
        if (found == nullptr) return;
        if (found->is_boolean()) object->Set(field, JsonValue(found->get<bool>()));
        else Wrong(key, "a flag");
    }
    void Double(const std::string& key, const std::string& field) {
        double value = 0;
        if (Fraction(key, value)) object->Set(field, JsonValue(value));
    }
    void Float(const std::string& key, const std::string& field) {
        double value = 0;
        if (Fraction(key, value)) object->Set(field, JsonValue(static_cast<float>(value)));
    }
    // Writes an optional number as an object of its own: 0.25 gives hasValue true and value 0.25.
    // When the key is missing the field is left out altogether, not written with hasValue false.
    void Floor(const std::string& key, const std::string& field) {
        double value = 0;
        if (!Fraction(key, value)) return;
        auto floor = std::make_shared<JsonObject>();
        floor->Set("hasValue", JsonValue(true));
        floor->Set("value", JsonValue(value));
        object->Set(field, JsonValue(floor));
    }
    // Stores the number of the enum value, not its name. A value that is no text is warned about;
    // a text that names no currency is left out without a warning from here.
    void Money(const std::string& key, const std::string& field) {
        std::string name;
        MoneyType type = MoneyType::None;
        if (Text(key, name) && EnumUtils::TryParse(name, type))
            object->Set(field, JsonValue(static_cast<int64_t>(static_cast<int32_t>(type))));
    }
    // Works like Money, but the names go through the map type's own lookup.
    void Map(const std::string& key, const std::string& field) {
        std::string name;
        BackgroundMapType type{};
        if (Text(key, name) && BackgroundMapTypeExtension::ExtTryBackgroundMapType(name, type))
            object->Set(field, JsonValue(static_cast<int64_t>(static_cast<int32_t>(type))));
    }
    // Fields that were not set do not appear at all, so a reader can tell a missing value from 0
    // or false.
    std::string Encode() const { return JsonUtils::ObjectEncode(*object); }
    std::shared_ptr<JsonObject> Object() const { return object; }

private:
    // The scope goes before the key, so a nested setting is named by its full path, such as
    // postbid.enabled.
    void Wrong(const std::string& key, const char* kind) {
        if (warn) warn("Setting <" + scope + key + "> is not " + kind + ", left out");
    }
    // Held by reference, not copied: the JSON has to live as long as keys are looked up in it.
    const PJson& source;
    std::string scope;
    std::function<void(const std::string&)> warn;
    std::shared_ptr<JsonObject> object;
};

// A value's text form: a text unchanged, anything else as its JSON text.
std::string TextForm(const PJson& value) {
    return value.is_string() ? value.get<std::string>() : Pelvane::JSON::Serialize(value);
}

// Accepts a nested value either as real JSON or as a text that contains JSON; an object and the
// same object in quotes give equal results. The parser's message is dropped, so callers learn only
// that the value is unusable.
bool ParseForm(const PJson& value, PJson& parsed) {
    std::string error;
    return Pelvane::JSON::TryParse(TextForm(value), parsed, error);
}

// One mapping: the key as it is sent, the letter for how to read it, and the field to write. The
// letter has to fit both ends, as it decides which kinds are accepted and what type is stored.
struct Row {
    const char* key;
    char kind;  // w whole (64-bit), f flag, m money, t map type, s whole as a float
    const char* field;
};
// A config and its mappings; name is the key under which Settings stores the encoded result.
struct NameRows {
    const char* name;
    std::vector<Row> rows;
};

// Built on the first call and shared afterwards. For example, inter_background_time with 30 ends
// up as interBackgroundTime 30 inside interstitial_config. One sent key can feed two configs:
// inter_start_level is read here and again in BuildEarlyIntersConfig, where it becomes
// activationLevel.
const std::vector<NameRows>& Names() {
    static const std::vector<NameRows> names = {
        {"decor_config", {{"decor_configurations_enabled", 'f', "enable"}, {"background_type", 't', "backgroundType"}}},
        {"double_reward_config",
         {{"double_reward_per_victory", 'w', "rewardPerVictory"}, {"double_reward_start_level", 'w', "rewardStartLevel"}}},
        {"interstitial_config",
         {{"inter_background_time", 'w', "interBackgroundTime"},
          {"inter_per_time", 'w', "interPerTime"},
          {"inter_start_level", 'w', "interStartLevel"},
          {"inter_2_per_inter", 'w', "inter2PerInter"},
          {"inter_2_start_level", 'w', "inter2StartLevel"},
          {"inter_before_victory", 'f', "interBeforeVictory"},
          {"inter_after_victory", 'f', "interAfterVictory"},
          {"multiple_adunits", 'f', "multiplyUnits"},
          {"double_interstitial_instead_of_reward", 'w', "inter2RewardStartLevel"}}},
        {"progress_config", {{"progress_ftue", 'w', "feature"}, {"new_mechanic_preview", 'f', "isMechanicPreviewEnabled"}}},
        {"speed_boost_config", {{"speed_boost_duration", 'w', "duration"}}},
        {"rewards_config",
         {{"ads_popup_defeat_pedestrian", 'f', "adsPopupDefeatPedestrian"},
          {"ads_popup_defeat_lives", 'f', "adsPopupDefeatLives"},
          {"ads_popup_defeat_moves", 'f', "adsPopupDefeatMoves"},
          {"ads_popup_defeat_gastruck", 'f', "adsPopupDefeatGasTruck"}}},
        {"pelvane_ads_settings_setup",
         {{"ads_reward_moves", 'w', "bonusMovesDefeat"},
          {"ads_bonus_moves_cost_type", 'm', "bonusMovesCostType"},
          {"ads_bonus_moves_cost_value", 'w', "bonusMovesCostValue"},
          {"ads_bonus_pedestrian_cost_type", 'm', "bonusPedestrianCostType"},
          {"ads_bonus_pedestrian_cost_value", 'w', "bonusPedestrianCostValue"},
          {"gastruck_lose_screen_cost_type", 'm', "bonusGasTruckCostType"},
          {"gastruck_lose_screen_cost_value", 'w', "bonusGasTruckCostValue"},
          {"hearts_lose_screen_cost_type", 'm', "bonusLivesCostType"},
          {"hearts_lose_screen_cost_value", 'w', "bonusLivesCostValue"}}},
        {"store_config",
         {{"quick_start_pack", 'f', "quickStartPack"},
          {"speed_up_pack", 'f', "speedUpPack"},
          {"nitro_on_pack", 'f', "nitroOnPack"},
          {"turbo_boost_pack", 'f', "turboBoostPack"},
          {"supersonic_pack", 'f', "supersonicPack"},
          {"light_speed_pack", 'f', "lightSpeedPack"},
          {"luxury_cars_store", 'f', "luxuryCarsEnabled"},
          {"luxury_cars_store_discount", 'f', "luxuryCarsDiscount"},
          {"tv_starter_offer_discounted", 'f', "starterPackDiscount"},
          {"tv_lose_screen_offer", 'f', "loseScreenOffer"}}},
        {"store_noads_boost_config",
         {{"quick_start_pack_noads_timer", 'w', "QuickStartPack"},
          {"speed_up_pack_noads_timer", 'w', "SpeedUpPack"},
          {"nitro_on_pack_noads_timer", 'w', "NitroOnPack"},
          {"turbo_boost_pack_noads_timer", 'w', "TurboBoostPack"},
          {"supersonic_pack_noads_timer", 'w', "SupersonicPack"},
          {"light_speed_pack_noads_timer", 'w', "LightSpeedPack"},
          {"lose_screen_offer_noads_timer", 'w', "LoseScreenOffer"}}},
        {"lose_screen_config", {{"lose_screen_retry_delay", 's', "retryDelay"}}},
    };
    return names;
}

// A letter without a case writes nothing and gives no warning, so a new kind in the table needs
// its case here.
void Apply(Mapper& mapper, const Row& row) {
    switch (row.kind) {
        case 'w': mapper.Long(row.key, row.field); break;
        case 'f': mapper.Flag(row.key, row.field); break;
        case 'm': mapper.Money(row.key, row.field); break;
        case 't': mapper.Map(row.key, row.field); break;
        case 's': mapper.Single(row.key, row.field); break;
        default: break;
    }
}

}  // namespace

Vantor::Event<>& PelvaneManager::OnInitCallFetched() { return FetchedEvent(); }
Vantor::EventHandle PelvaneManager::OnInitCallFetchedAdd(std::function<void()> handler) {
    return FetchedEvent().Add(std::move(handler));
}
bool PelvaneManager::OnInitCallFetchedRemove(Vantor::EventHandle handle) { return FetchedEvent().Remove(handle); }

Pelvane::SDKStats& PelvaneManager::Stats() { return Pelvane::SDK::Stats(); }

void PelvaneManager::Completion() {
    // Made on first need and then kept, so callers that wait before the response arrives and those
    // that come after it share one source.
    if (!initCallFetchCompletionSource) initCallFetchCompletionSource.emplace();
}

// Answers at once where it can: true when the round is complete, false when there is no config.
// Otherwise the caller gets the shared task, which Notify settles with true and a missing response
// with false.
Vantor::Task<bool> PelvaneManager::WaitInitCallFetchAsync() {
    Completion();
    // Asked before the task is handed out, as the task may hold false from a failed response
    // although a later round has completed.
    if (IsInitCallFetched()) return Vantor::Tasks::FromResult(true);
    // With the SDK off no answer will come.
    Quorvik::Third::PelvaneConst::ConfigJson value;
    if (!Config(value)) return Vantor::Tasks::FromResult(false);
    return initCallFetchCompletionSource->Task();
}

// The caller's config is reset first and filled only after a full parse. Reading into a separate
// object keeps a half-read config from getting out when the text is broken.
bool PelvaneManager::TryGetPrivacyPolicyUpdateConfig(
    QX::Utilities::PrivacyPolicyUpdate::PolicyUpdateFlow::RemoteConfig& config) {
    config = {};
    std::string text;
    // A missing or blank text simply means that there is no update, so it returns false without
    // the warning a broken text gets.
    if (!TryJson(PRIVACY_POLICY_UPDATE, text) || text.find_first_not_of(" \t\r\n") == std::string::npos) return false;
    QX::Utilities::PrivacyPolicyUpdate::PolicyUpdateFlow::RemoteConfig read;
    std::string error;
    if (!Pelvane::JSON::Deserialize(text, read, error)) {
        Warning("TryGetPrivacyPolicyUpdateConfig parse failed: " + error);
        return false;
    }
    config = read;
    return true;
}

// Lifts the base priority by 1000 whatever the key, so a base value of 5 becomes 1005 and the
// differences between keys stay the same.
int32_t PelvaneManager::Priority(const std::optional<std::string>& key) const { return Base::Priority(key) + 1000; }

// Has to be owned by a shared_ptr, because External calls shared_from_this on it.
std::shared_ptr<Quorvik::Third::PelvaneImport> PelvaneManager::Import(Quorvik::Third::IPelvaneProcess::Content funcContent) {
    return std::make_shared<PelvaneManager::PelvaneImport>(std::move(funcContent));
}

// Takes over the links named in LinkKeys and ignores the others. A key that was not sent gets no
// entry, so whatever codes already held for it stays.
bool PelvaneManager::Links(const Base::LinkMap& linksRaw, Base::LinkMap& codes) {
    for (const char* key : LinkKeys) {
        auto it = linksRaw.find(key);
        if (it != linksRaw.end()) codes[key] = it->second;
    }
    return true;
}

// Writes one JSON text per config into jsons. The configs from the table get an entry even when
// none of their keys was sent; it then holds no fields. Bad values cost only their own field, and
// the method returns true in any case.
bool PelvaneManager::Settings(const Quorvik::Third::IPelvaneProcess::SettingsJson& settings, Jsons& jsons) {
    auto warn = [this](const std::string& text) { Warning(text); };
    for (const NameRows& name : Names()) {
        Mapper mapper(settings, "", warn);
        for (const Row& row : name.rows) Apply(mapper, row);
        jsons[name.name] = mapper.Encode();
    }
    {
        PJson revive = PJson::object();
        // Presence is checked first, because operator[] on a const JSON object cannot add a
        // missing key.
        const PJson* found = settings.is_object() && settings.contains("lose_screen_revive") ? &settings["lose_screen_revive"]
                                                                                               : nullptr;
        PJson parsed;
        // Anything that does not parse to an object leaves revive empty, and the config is then
        // written without fields.
        if (found != nullptr && ParseForm(*found, parsed) && parsed.is_object()) revive = parsed;
        Mapper out(PJson::object(), "", warn);
        // Flattens the two parts into one object. Under coins, coins_value 50 and restored_lives 1
        // become coinsValue 50 and coinsRestoredLives 1; the word in front keeps them apart from
        // the same fields of tickets. A part that is missing or no object is skipped.
        for (const char* part : {"coins", "tickets"}) {
            auto it = revive.find(part);
            if (it == revive.end() || !it->is_object()) continue;
            const std::string word = part;
            Mapper inner(*it, "lose_screen_revive." + word + ".", warn);
            inner.Long(word + "_value", word + "Value");
            inner.Long("restored_lives", word + "RestoredLives");
            inner.Long("restored_moves", word + "RestoredMoves");
            for (const auto& [field, value] : inner.Object()->Entries()) out.Object()->Set(field, value);
        }
        jsons["lose_screen_revive_config"] = out.Encode();
    }
    jsons["postbid_config"] = BuildPostbidConfig(settings);
    jsons["early_inters_config"] = BuildEarlyIntersConfig(settings);
    jsons["audio_ads_config"] = BuildAudioAdsConfig(settings);
    if (settings.is_object()) {
        auto it = settings.find(PRIVACY_POLICY_UPDATE);
        // Passed on unparsed; TryGetPrivacyPolicyUpdateConfig reads the text when it is asked.
        // Without the key no entry is written.
        if (it != settings.end()) jsons[PRIVACY_POLICY_UPDATE] = TextForm(*it);
    }
    return true;
}

// Tells three cases apart: no postbid key gives an empty text, a value that is no object gives {},
// and an object gives its mapped fields. A JSON null counts as present and so gives {}.
std::string PelvaneManager::BuildPostbidConfig(const Quorvik::Third::IPelvaneProcess::SettingsJson& settings) {
    if (!settings.is_object() || !settings.contains("postbid")) return "";
    PJson parsed;
    if (!ParseForm(settings["postbid"], parsed) || !parsed.is_object()) return "{}";
    Mapper mapper(parsed, "postbid.", [this](const std::string& text) { Warning(text); });
    mapper.Flag("enabled", "Enabled");
    // Read as a fraction, so 1.0 is taken and a plain 1 is left out; the same goes for the limits,
    // the threshold, the percentage and the floors below.
    mapper.Double("coefficient", "PostbidCoefficient");
    mapper.Double("discount_threshold", "DiscountThreshold");
    mapper.Double("interstitial_reduction_limit", "InterstitialReductionLimit");
    mapper.Float("reduction_percentage", "ReductionPercentage");
    mapper.Double("rewarded_reduction_limit", "RewardedReductionLimit");
    mapper.Int("consecutive_show_limit", "ConsecutiveShowLimit");
    mapper.Floor("rewarded_default_bidfloor", "DefaultRewardedPriceFloor");
    mapper.Floor("interstitial_default_bidfloor", "DefaultInterstitialPriceFloor");
    return mapper.Encode();
}

// Reads its keys straight from the top level of the settings, so there is no key of its own whose
// absence could give an empty text; without settings the result is an object without fields.
std::string PelvaneManager::BuildEarlyIntersConfig(const Quorvik::Third::IPelvaneProcess::SettingsJson& settings) {
    auto warn = [this](const std::string& text) { Warning(text); };
    // A named object rather than a temporary, because the mapper keeps only a reference and looks
    // keys up later.
    const PJson empty = PJson::object();
    Mapper mapper(settings.is_object() ? settings : empty, "", warn);
    mapper.Int("inter_start_level", "activationLevel");
    mapper.Double("early_inters_price_floor_reduction_multiplier", "priceFloorReductionMultiplier");
    // A list of price_floor 1.5 with max_level 20, followed by the number 7, gives one stage, as
    // entries that are no objects are skipped. An object with no usable field still adds an empty
    // stage. If the value is no list, the stages field is left out; an empty list is written as an
    // empty one.
    if (const PJson* stages = mapper.Find("early_inter_stages")) {
        PJson parsed;
        if (ParseForm(*stages, parsed) && parsed.is_array()) {
            auto list = std::make_shared<JsonArray>();
            for (const PJson& element : parsed) {
                if (!element.is_object()) continue;
                Mapper stage(element, "early_inter_stages.", warn);
                stage.Double("price_floor", "PriceFloor");
                stage.Int("max_level", "MaxLevel");
                list->push_back(JsonValue(stage.Object()));
            }
            mapper.Object()->Set("stages", JsonValue(list));
        }
    }
    return mapper.Encode();
}

// Gives the same three outcomes as BuildPostbidConfig. The numbers here are read as whole ones, so
// 30 seconds must be sent as 30, not 30.0.
std::string PelvaneManager::BuildAudioAdsConfig(const Quorvik::Third::IPelvaneProcess::SettingsJson& settings) {
    if (!settings.is_object() || !settings.contains("audio_ads")) return "";
    PJson parsed;
    if (!ParseForm(settings["audio_ads"], parsed) || !parsed.is_object()) return "{}";
    Mapper mapper(parsed, "audio_ads.", [this](const std::string& text) { Warning(text); });
    mapper.Flag("enabled", "enabled");
    mapper.Int("starts_at_level", "startLevel");
    mapper.Int("level_frequency", "levelFrequency");
    mapper.Int("cooldown_since_ad_seconds", "cooldownSeconds");
    mapper.Int("cooldown_after_inter_seconds", "afterInterstitialCooldownSeconds");
    mapper.Int("cooldown_after_reward_seconds", "afterRewardedCooldownSeconds");
    mapper.Int("delay_after_level_start_seconds", "levelStartDelaySeconds");
    mapper.Int("attempt_interval_seconds", "attemptIntervalSeconds");
    return mapper.Encode();
}

// Holds back the base attribution until the Adjust wait has ended, since ConfigAttributionUser
// asks Adjust for the identifier.
Vantor::Routine PelvaneManager::ConfigAttribution() {
    Quorvik::Third::PelvaneConst::ConfigJson value;
    if (Config(value) && GameLauncher::Manager<AdjustManager>() != nullptr) {
        // A task of this component: it ends with the component.
        auto wait = StartAsync(AsyncBehaviour::Func(this, &PelvaneManager::WaitAdjust));
        // The lambda refers to a local of this coroutine, which stays in its frame while the
        // routine is suspended.
        co_await Vantor::WaitUntil([&wait] { return wait.IsCompleted(); });
    }
    co_await Base::ConfigAttribution();
}

Vantor::Task<void> PelvaneManager::WaitAdjust(Vantor::CancellationToken token) {
    Message("Wait <AdjustManager>");
    // If the Adjust manager has gone by now, the task ends at once and attribution goes on without
    // it.
    if (auto* adjust = GameLauncher::Manager<AdjustManager>())
        co_await Quorvik::Engine::AwaitCoroutine(*this, adjust->WaitIdentifier(), token);
    Message("Complete <AdjustManager>");
}

// The track is reset before the checks, so a false return hands back an empty one and not the
// values of an earlier call.
bool PelvaneManager::ConfigAttributionUser(Quorvik::Third::PelvaneConst::TrackType& track) {
    track = Quorvik::Third::PelvaneConst::TrackType();
    Quorvik::Third::PelvaneConst::ConfigJson value;
    auto* adjust = GameLauncher::Manager<AdjustManager>();
    std::string id;
    if (!Config(value) || adjust == nullptr || !adjust->TryIdentifier(id)) return false;
    Message("Authorization use adjustId<" + id + ">");
    track.key = "adjust_id";
    track.value = id;
    return true;
}

// Both flags are lowered before the base handles the response. If they kept their values from the
// last round, the first step to finish would already pass the check in Notify and announce
// settings or links that are still old.
Vantor::Routine PelvaneManager::ConfigResponse(std::optional<Response> response) {
    initCallSettingsFetched = false;
    initCallLinksFetched = false;
    Completion();
    // No response means no Notify to count on, so waiters are released with false right away; the
    // base still gets to handle the missing response.
    if (!response) initCallFetchCompletionSource->TrySetResult(false);
    co_await Base::ConfigResponse(std::move(response));
}

// The flag goes up after the base has finished its work, so listeners are not called before the
// settings are in place.
Vantor::Task<void> PelvaneManager::ConfigResponseSettings(std::optional<Response> response,
                                                          Vantor::CancellationToken token) {
    co_await Base::ConfigResponseSettings(std::move(response), token);
    initCallSettingsFetched = true;
    Notify();
}

// Counterpart of ConfigResponseSettings for the links. The two may finish in either order;
// whichever is last gets Notify past its check.
Vantor::Task<void> PelvaneManager::ConfigResponseLinks(std::optional<Response> response,
                                                       Vantor::CancellationToken token) {
    co_await Base::ConfigResponseLinks(std::move(response), token);
    initCallLinksFetched = true;
    Notify();
}

// Called after each of the two steps, and returns early while the other one is still open.
void PelvaneManager::Notify() {
    if (!IsInitCallFetched()) return;
    // Raised before the task is settled, so the event's handlers run ahead of code that waits on
    // the task. The event is raised in every completed round, while the task can be settled just
    // once.
    FetchedEvent().Raise();
    if (initCallFetchCompletionSource) initCallFetchCompletionSource->TrySetResult(true);
}

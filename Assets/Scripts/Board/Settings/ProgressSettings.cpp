/*
 * Fills the board's tuning from sheets, remote JSON, an external level order and the asset itself,
 * and answers gameplay questions from it. Sheet rows pass through the TryParse methods, while the
 * JsonFields methods name the keys of the JSON forms. The static getters read the fields through
 * Read, and the level and feature lookups are built on those getters. LevelEditor switches the
 * level lookups between the normal and the editing order, and SequenceFeature picks the feature
 * list for the feature lookups.
 */
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"

#include <limits>

#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Setting/SettingUtils.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Vantor/Core/Type.h"

using namespace Quorvik::Engine;
using L = LineExtension;

namespace {

// Takes a lambda that picks a field and asks for that field's value with the Local code type. The
// result is passed on as a const reference, so the Value getters copy no list.
template <typename F>
const auto& Read(F field) {
    return SettingAsset::SettingsValue<ProgressSettings>(field, SettingAsset::CodeType::Local);
}

// Builds a cost with one entry of MoneyType::Coins; the vehicle and ambulance rewards share it.
CostValue CoinsCost(int32_t amount) { return CostValue::New({MoneyValue::New(MoneyType::Coins, amount)}); }

// Clamps where a plain cast would lose the value: 2147483648 becomes 2147483647. The level
// arithmetic runs in 64 bits and returns to int32_t through here.
int32_t Narrow(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

// Row parsers: cells from the left in field order; a failed cell fails the row.

bool ProgressSettings::ProgressSetup::TryParse(const Line& line, const std::string&, int32_t) {
    // The line is const and ExtLineFirst takes cells off the front, so each parser works on its
    // own copy. The && chain stops at the first failed cell, and members read before it may
    // already hold new values.
    Line row = line;
    return L::ExtLineFirst(&row, overflowMin) && L::ExtLineFirst(&row, overflowMax);
}
bool ProgressSettings::BankMoneySetup::TryParse(const Line& line, const std::string&, int32_t) {
    Line row = line;
    return L::ExtLineFirst(&row, moneyType) && L::ExtLineFirst(&row, valueDefault);
}
bool ProgressSettings::VehicleSetup::TryParse(const Line& line, const std::string&, int32_t) {
    Line row = line;
    // The last three cells are all floats, so columns swapped among them would still parse and
    // land in the wrong members.
    return L::ExtLineFirst(&row, coins) && L::ExtLineFirst(&row, acceleration) && L::ExtLineFirst(&row, speed) &&
           L::ExtLineFirst(&row, rollback);
}
bool ProgressSettings::LightSetup::TryParse(const Line& line, const std::string&, int32_t) {
    Line row = line;
    return L::ExtLineFirst(&row, penaltyMoves) && L::ExtLineFirst(&row, penaltyLives) &&
           L::ExtLineFirst(&row, timePermitted) && L::ExtLineFirst(&row, timeForbidden);
}
bool ProgressSettings::PedestrianSetup::TryParse(const Line& line, const std::string&, int32_t) {
    Line row = line;
    return L::ExtLineFirst(&row, speed) && L::ExtLineFirst(&row, timeWait) && L::ExtLineFirst(&row, timeRotate);
}
bool ProgressSettings::AmbulanceSetup::TryParse(const Line& line, const std::string&, int32_t) {
    Line row = line;
    return L::ExtLineFirst(&row, reward);
}
bool ProgressSettings::CameraSetup::TryParse(const Line& line, const std::string&, int32_t) {
    Line row = line;
    return L::ExtLineFirst(&row, percent) && L::ExtLineFirst(&row, tiles);
}
bool ProgressSettings::PresentationSetup::TryParse(const Line& line, const std::string&, int32_t) {
    Line row = line;
    return L::ExtLineFirst(&row, animationTime);
}
bool ProgressSettings::SetupVictory::TryParse(const Line& line, const std::string&, int32_t) {
    Line row = line;
    return L::ExtLineFirst(&row, victoryPopupType) && L::ExtLineFirst(&row, interBeforeVictory) &&
           L::ExtLineFirst(&row, interAfterVictory);
}
bool ProgressSettings::FeatureContent::TryParse(const Line& line, const std::string&, int32_t) {
    Line row = line;
    // The cell is read as a plain FeatureType and then assigned, because the member is a
    // FeatureTypeRef. Level and feature must both parse before type changes.
    FeatureType feature{};
    if (!L::ExtLineFirst(&row, level) || !L::ExtLineFirst(&row, feature)) return false;
    type = feature;
    return L::ExtLineFirst(&row, lobby) && L::ExtLineFirst(&row, guide) && L::ExtLineFirst(&row, presentation) &&
           L::ExtLineFirst(&row, mechanicPreview);
}
// Reads the cells that both kinds of level row share. The row comes by reference, so reading goes
// on from wherever the caller stopped.
bool ProgressSettings::ProgressLevel::TryParseFrom(Line& row) {
    std::string cell;
    if (!L::ExtLineFirst(&row, cell)) return false;
    // A cell that is not a JSON array counts, with no builder.
    builder.clear();
    // The cell holds a JSON array of builder entries. An array of the text "a" and the number 7
    // gives the strings a and 7: text elements are taken without quotes, others are turned back
    // into JSON text.
    if (auto array = JsonUtils::ArrayDecode(cell)) {
        for (const JsonValue& value : *array) {
            if (const std::string* text = value.AsString())
                builder.push_back(*text);
            else
                builder.push_back(JsonUtils::Json::Serialize(value));
        }
    }
    return L::ExtLineFirst(&row, turns) && L::ExtLineFirst(&row, cups) && L::ExtLineFirst(&row, coins) &&
           L::ExtLineFirst(&row, lives);
}
bool ProgressSettings::ProgressLevel::TryParse(const Line& line, const std::string&, int32_t) {
    Line row = line;
    // The number cell has to be taken first, since TryParseFrom expects the builder cell at the
    // front.
    return L::ExtLineFirst(&row, number) && TryParseFrom(row);
}
bool ProgressSettings::ProgressLevelRemake::TryParse(const Line& line, const std::string&, int32_t iter) {
    Line row = line;
    // The sheet row has no number cell. The position passed in becomes the number, so inserting a
    // row renumbers the ones after it.
    number = iter;
    return TryParseFrom(row);
}

CostValue ProgressSettings::VehicleSetup::Coins() const { return CoinsCost(coins); }
CostValue ProgressSettings::AmbulanceSetup::Coins() const { return CoinsCost(reward); }

// Plain forms.

void ProgressSettings::ProgressSetup::JsonFields(JsonAttribute::Table<ProgressSetup>& t) {
    // The key strings are independent of the member names: renaming a member leaves the JSON form
    // as it is, while editing a string changes it.
    t.Json("overflowMin", &ProgressSetup::overflowMin);
    t.Json("overflowMax", &ProgressSetup::overflowMax);
}
void ProgressSettings::BankMoneySetup::JsonFields(JsonAttribute::Table<BankMoneySetup>& t) {
    t.Json<JsonEnum<MoneyType>>("moneyType", &BankMoneySetup::moneyType);
    t.Json("valueDefault", &BankMoneySetup::valueDefault);
}
void ProgressSettings::VehicleSetup::JsonFields(JsonAttribute::Table<VehicleSetup>& t) {
    t.Json("coins", &VehicleSetup::coins);
    t.Json("acceleration", &VehicleSetup::acceleration);
    t.Json("speed", &VehicleSetup::speed);
    t.Json("rollback", &VehicleSetup::rollback);
}
void ProgressSettings::LightSetup::JsonFields(JsonAttribute::Table<LightSetup>& t) {
    t.Json("penaltyMoves", &LightSetup::penaltyMoves);
    t.Json("penaltyLives", &LightSetup::penaltyLives);
    t.Json("timePermitted", &LightSetup::timePermitted);
    t.Json("timeForbidden", &LightSetup::timeForbidden);
}
void ProgressSettings::PedestrianSetup::JsonFields(JsonAttribute::Table<PedestrianSetup>& t) {
    t.Json("speed", &PedestrianSetup::speed);
    t.Json("timeWait", &PedestrianSetup::timeWait);
    t.Json("timeRotate", &PedestrianSetup::timeRotate);
}
void ProgressSettings::AmbulanceSetup::JsonFields(JsonAttribute::Table<AmbulanceSetup>& t) {
    t.Json("reward", &AmbulanceSetup::reward);
}
void ProgressSettings::CameraSetup::JsonFields(JsonAttribute::Table<CameraSetup>& t) {
    t.Json("percent", &CameraSetup::percent);
    t.Json("tiles", &CameraSetup::tiles);
}
void ProgressSettings::PresentationSetup::JsonFields(JsonAttribute::Table<PresentationSetup>& t) {
    t.Json("animationTime", &PresentationSetup::animationTime);
}
void ProgressSettings::SetupVictory::JsonFields(JsonAttribute::Table<SetupVictory>& t) {
    t.Json<JsonEnum<VictoryPopupType>>("victoryPopupType", &SetupVictory::victoryPopupType);
    t.Json("interBeforeVictory", &SetupVictory::interBeforeVictory);
    t.Json("interAfterVictory", &SetupVictory::interAfterVictory);
}
void ProgressSettings::FeatureContent::JsonFields(JsonAttribute::Table<FeatureContent>& t) {
    t.Json("level", &FeatureContent::level);
    // This member is a FeatureTypeRef and not a bare enum, so it goes without the JsonEnum that
    // presentation needs.
    t.Json("type", &FeatureContent::type);
    t.Json("lobby", &FeatureContent::lobby);
    t.Json("guide", &FeatureContent::guide);
    t.Json<JsonEnum<PresentationType>>("presentation", &FeatureContent::presentation);
    t.Json("mechanicPreview", &FeatureContent::mechanicPreview);
}
void ProgressSettings::ProgressLevel::JsonFields(JsonAttribute::Table<ProgressLevel>& t) {
    t.Json("number", &ProgressLevel::number);
    t.Json("builder", &ProgressLevel::builder);
    t.Json("turns", &ProgressLevel::turns);
    t.Json("cups", &ProgressLevel::cups);
    t.Json("coins", &ProgressLevel::coins);
    t.Json("lives", &ProgressLevel::lives);
}
void ProgressSettings::ProgressLevelRemake::JsonFields(JsonAttribute::Table<ProgressLevelRemake>& t) {
    // Takes over the ProgressLevel keys, number included, so the JSON form of a remake row carries
    // its number although its sheet row does not.
    t.Inherit<ProgressLevel>();
}
void ProgressSettings::ProgressConfigJson::JsonFields(JsonAttribute::Table<ProgressConfigJson>& t) {
    t.Json("editor", &ProgressConfigJson::editor);
}
void ProgressSettings::CameraConfigJson::JsonFields(JsonAttribute::Table<CameraConfigJson>& t) {
    t.Json("alternative", &CameraConfigJson::alternative);
}
void ProgressSettings::LoseScreenConfigJson::JsonFields(JsonAttribute::Table<LoseScreenConfigJson>& t) {
    t.Json("retryDelay", &LoseScreenConfigJson::retryDelay);
}

// The asset.

bool ProgressSettings::RegisterTypes() {
    // The initialiser of a function-local static runs once, even when several threads call, so
    // later calls just return the first result. The base type is registered first because the next
    // call names it as the parent.
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<ProgressSettings, AbstractSettings>("ProgressSettings", "ProgressSettings");
    }();
    return once;
}

namespace {
// Lays the JSON object under key over scene. A missing key or a value that is not an object leaves
// scene as it was. Members are checked one by one, so an object with just useAsync changes that
// member alone.
void ReadScene(const SettingAsset::Json& data, const char* key, SceneMode& scene) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_object()) return;
    // The type is tested before the value is taken, so a name of another type is skipped and the
    // former one stays.
    if (auto name = it->find("nameScene"); name != it->end() && name->is_string())
        scene.nameScene = SceneName(name->get<std::string>());
    if (auto mode = it->find("modeScene"); mode != it->end() && mode->is_number_integer())
        scene.modeScene = static_cast<Vantor::LoadSceneMode>(mode->get<int32_t>());
    if (auto async = it->find("useAsync"); async != it->end() && async->is_boolean()) scene.useAsync = async->get<bool>();
    if (auto address = it->find("useAddress"); address != it->end() && address->is_boolean())
        scene.useAddress = address->get<bool>();
}
}  // namespace

bool ProgressSettings::ReadAsset(const Json& data, std::string& error) {
    // If the base fails, the scenes keep their former values and the error text is left to the
    // base. The scene step after it has no failure result.
    if (!SettingAsset::ReadAsset(data, error)) return false;
    // The scenes are plain SceneMode fields outside the SettingsMembers list, so they are read by
    // hand here.
    ReadScene(data, "sceneLobby", sceneLobby);
    ReadScene(data, "sceneLevel", sceneLevel);
    return true;
}

// Pairs the wrapped fields with their names. A new Array or Object field needs a line here besides
// its getter and its import; the two scenes are handled in ReadAsset instead. The base adds its
// own members after these.
void ProgressSettings::SettingsMembers(Members& m) {
    m.emplace_back("bankSetup", &bankSetup);
    m.emplace_back("progressSetup", &progressSetup);
    m.emplace_back("progressConfig", &progressConfig);
    m.emplace_back("loseScreenConfig", &loseScreenConfig);
    m.emplace_back("victorySetup", &victorySetup);
    m.emplace_back("vehicleSetup", &vehicleSetup);
    m.emplace_back("lightSetup", &lightSetup);
    m.emplace_back("pedestrianSetup", &pedestrianSetup);
    m.emplace_back("ambulanceSetup", &ambulanceSetup);
    m.emplace_back("cameraSetup", &cameraSetup);
    m.emplace_back("cameraConfig", &cameraConfig);
    m.emplace_back("presentationSetup", &presentationSetup);
    m.emplace_back("featureLevel", &featureLevel);
    m.emplace_back("featureLevelA", &featureLevelA);
    m.emplace_back("featureLevelB", &featureLevelB);
    m.emplace_back("featureLevelC", &featureLevelC);
    m.emplace_back("progressLevel", &progressLevel);
    m.emplace_back("progressLevelA", &progressLevelA);
    m.emplace_back("progressLevelB", &progressLevelB);
    m.emplace_back("progressLevelC", &progressLevelC);
    m.emplace_back("progressLevelD", &progressLevelD);
    m.emplace_back("progressLevelRemake", &progressLevelRemake);
    AbstractSettings::SettingsMembers(m);
}

// Generates the getter of one field. The auto& return type of the lambda matters: plain deduction
// would drop the reference and return a copy of the field.
#define PROGRESS_VALUE(Type, Name, field) \
    const Type& ProgressSettings::Name() { return Read([](ProgressSettings& a) -> auto& { return a.field; }); }

// The type given is the unwrapped one: an Array field is read as a std::vector, an Object field as
// its struct.
PROGRESS_VALUE(std::vector<ProgressSettings::BankMoneySetup>, ValueBankSetup, bankSetup)
PROGRESS_VALUE(ProgressSettings::ProgressSetup, ValueProgressSetup, progressSetup)
PROGRESS_VALUE(ProgressSettings::ProgressConfigJson, ValueProgressConfig, progressConfig)
PROGRESS_VALUE(ProgressSettings::LoseScreenConfigJson, ValueLoseScreenConfig, loseScreenConfig)
PROGRESS_VALUE(ProgressSettings::SetupVictory, ValueVictorySetup, victorySetup)
PROGRESS_VALUE(ProgressSettings::VehicleSetup, ValueVehicleSetup, vehicleSetup)
PROGRESS_VALUE(ProgressSettings::LightSetup, ValueLightSetup, lightSetup)
PROGRESS_VALUE(ProgressSettings::PedestrianSetup, ValuePedestrianSetup, pedestrianSetup)
PROGRESS_VALUE(ProgressSettings::AmbulanceSetup, ValueAmbulanceSetup, ambulanceSetup)
PROGRESS_VALUE(ProgressSettings::CameraSetup, ValueCameraSetup, cameraSetup)
PROGRESS_VALUE(ProgressSettings::CameraConfigJson, ValueCameraConfig, cameraConfig)
PROGRESS_VALUE(ProgressSettings::PresentationSetup, ValuePresentationSetup, presentationSetup)
PROGRESS_VALUE(std::vector<ProgressSettings::FeatureContent>, ValueFeatureLevel, featureLevel)
PROGRESS_VALUE(std::vector<ProgressSettings::FeatureContent>, ValueFeatureLevelA, featureLevelA)
PROGRESS_VALUE(std::vector<ProgressSettings::FeatureContent>, ValueFeatureLevelB, featureLevelB)
PROGRESS_VALUE(std::vector<ProgressSettings::FeatureContent>, ValueFeatureLevelC, featureLevelC)
PROGRESS_VALUE(std::vector<ProgressSettings::ProgressLevel>, ValueProgressLevel, progressLevel)
PROGRESS_VALUE(std::vector<ProgressSettings::ProgressLevel>, ValueProgressLevelA, progressLevelA)
PROGRESS_VALUE(std::vector<ProgressSettings::ProgressLevel>, ValueProgressLevelB, progressLevelB)
PROGRESS_VALUE(std::vector<ProgressSettings::ProgressLevel>, ValueProgressLevelC, progressLevelC)
PROGRESS_VALUE(std::vector<ProgressSettings::ProgressLevel>, ValueProgressLevelD, progressLevelD)
PROGRESS_VALUE(std::vector<ProgressSettings::ProgressLevelRemake>, ValueProgressLevelRemake, progressLevelRemake)
#undef PROGRESS_VALUE

SceneMode ProgressSettings::SceneLevel() {
    // This lambda has no reference return type, so the caller gets a SceneMode of its own. No code
    // type is passed, unlike in Read.
    return SettingAsset::SettingsValue<ProgressSettings>([](ProgressSettings& a) { return a.sceneLevel; });
}
SceneMode ProgressSettings::SceneLobby() {
    return SettingAsset::SettingsValue<ProgressSettings>([](ProgressSettings& a) { return a.sceneLobby; });
}

bool ProgressSettings::LevelEditor() { return ValueProgressConfig().editor; }

std::pair<int32_t, int32_t> ProgressSettings::RangeLevels() {
    // Starts inverted, so the first row sets both ends: rows 4, 2 and 9 give 2 and 9. With no rows
    // the pair comes back with first greater than second.
    std::pair<int32_t, int32_t> range{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
    auto walk = [&range](const auto& order) {
        for (const auto& row : order) {
            range.first = std::min(range.first, row.number);
            range.second = std::max(range.second, row.number);
        }
    };
    if (LevelEditor())
        walk(ValueProgressLevelRemake());
    else
        walk(ValueProgressLevel());
    return range;
}

bool ProgressSettings::LevelSetup(int32_t level, LevelSetupValue& setup) {
    // The two orders have different row types, so the choice has to fall before the template is
    // called.
    if (LevelEditor()) return LevelProgress(ValueProgressLevelRemake(), level, setup);
    return LevelProgress(ValueProgressLevel(), level, setup);
}

std::shared_ptr<BuilderSettings::Builder> ProgressSettings::LevelBuilder(const std::string& identity) {
    // Follows the same switch as LevelSetup, so rows and builders are taken from the same mode.
    return LevelEditor() ? BuilderSettings::Remake(identity) : BuilderSettings::Level(identity);
}

// Looks for the row to play in up to three tries: the level itself, the level folded by
// LevelOverflow, and the level folded into the span of numbers found in the order. If all of them
// miss, it returns false with setup at its defaults.
template <typename Row>
bool ProgressSettings::LevelProgress(const std::vector<Row>& order, int32_t level, LevelSetupValue& setup) {
    setup = LevelSetupValue();
    const auto [first, last] = DefaultLevels();
    // Raises 0 and negative levels to 1, the lower end of DefaultLevels.
    const int32_t clamped = std::clamp(level, first, last);
    // Writes setup only on a hit, so the tries can follow one another without clean-up in between.
    auto grade = [&order, &setup](int32_t number) {
        std::tuple<Row, Row, float> found;
        if (!SettingUtils::ValueLinear(order, [](const Row& row) { return row.number; }, number, found)) return false;
        const Row& row = std::get<1>(found);
        // Filled by position, so this list must keep the member order of LevelSetupValue. The four
        // numbers share a type, and a swap would compile without an error.
        setup = {row.builder, row.turns, row.cups, row.coins, row.lives};
        return true;
    };
    if (grade(clamped) || grade(LevelOverflow(clamped))) return true;
    // Logged before the last try, so the warning also appears when that try finds a row. The log
    // pointer is tested because it can be null.
    if (auto* log = Dev::Log()) log->Warning("ProgressSettings", "Can't find level for progress " + std::to_string(clamped));
    // front() needs a row to exist; an empty order goes straight to the failure result.
    if (!order.empty()) {
        int64_t m = order.front().number;
        int64_t big = order.front().number;
        for (const Row& row : order) {
            m = std::min<int64_t>(m, row.number);
            big = std::max<int64_t>(big, row.number);
        }
        // Repeats the order from its lowest to its highest number: with rows 1 to 20, level 45
        // gives 1 + 44 % 20 = 5. The + 1 counts both ends. Gaps in the numbering are not skipped,
        // so the result can be a number that no row has.
        const int64_t wrapped = big == m ? m : m + (static_cast<int64_t>(clamped) - m) % (big - m + 1);
        if (grade(Narrow(wrapped))) return true;
    }
    setup = LevelSetupValue();
    return false;
}
// The template body lives in this .cpp, so other sources can link only against the row types
// instantiated here. A further row type needs its own line.
template bool ProgressSettings::LevelProgress(const std::vector<ProgressLevel>&, int32_t, LevelSetupValue&);
template bool ProgressSettings::LevelProgress(const std::vector<ProgressLevelRemake>&, int32_t, LevelSetupValue&);

// Folds a level past overflowMax back into the repeating stretch. With overflowMin 10 and
// overflowMax 50 the period is 50 - 9 = 41, so level 51 gives 10 + 41 % 41 = 10 and level 60 gives
// 10 + 50 % 41 = 19.
int32_t ProgressSettings::LevelOverflow(int32_t level) {
    const ProgressSetup& setup = ValueProgressSetup();
    const int64_t period = static_cast<int64_t>(setup.overflowMax) - std::max<int64_t>(int64_t{setup.overflowMin} - 1, 1);
    // A remainder by zero is undefined behaviour, so with an empty period the level passes through
    // unchanged.
    if (period == 0) return level;
    // In C++ the remainder takes the sign of its left side. With overflowMin 10 and period 41,
    // level 4 gives 10 + (-6 % 41) = 4, so a level shortly before the stretch stays itself.
    return Narrow(setup.overflowMin + (static_cast<int64_t>(level) - setup.overflowMin) % period);
}

// The flag picks the unit of the penalty: with the default row, true gives 1 life and false gives
// 2 moves.
int32_t ProgressSettings::LightPenalty(bool lives) {
    return lives ? ValueLightSetup().penaltyLives : ValueLightSetup().penaltyMoves;
}
float ProgressSettings::LightTimePermitted() { return ValueLightSetup().timePermitted; }
float ProgressSettings::LightTimeForbidden() { return ValueLightSetup().timeForbidden; }
float ProgressSettings::PedestrianSpeed() { return ValuePedestrianSetup().speed; }
float ProgressSettings::PedestrianTimeWait() { return ValuePedestrianSetup().timeWait; }
float ProgressSettings::PedestrianTimeRotate() { return ValuePedestrianSetup().timeRotate; }
float ProgressSettings::VehicleAcceleration() { return ValueVehicleSetup().acceleration; }
float ProgressSettings::VehicleSpeed() { return ValueVehicleSetup().speed; }
float ProgressSettings::VehicleRollback() { return ValueVehicleSetup().rollback; }
CostValue ProgressSettings::VehiclePassReward() { return ValueVehicleSetup().Coins(); }
CostValue ProgressSettings::AmbulancePassReward() { return ValueAmbulanceSetup().Coins(); }
bool ProgressSettings::CameraAlternative() { return ValueCameraConfig().alternative; }
float ProgressSettings::CameraTiles() { return static_cast<float>(ValueCameraSetup().tiles); }
float ProgressSettings::PresentationAnimation() { return ValuePresentationSetup().animationTime; }
ProgressSettings::VictoryPopupType ProgressSettings::VictoryPopup() { return ValueVictorySetup().victoryPopupType; }
float ProgressSettings::LoseScreenRetryDelay() { return static_cast<float>(ValueLoseScreenConfig().retryDelay); }
SettingDev<ProgressSettings::ProgressConfigJson> ProgressSettings::DevProgressConfig() {
    return SettingDev<>::ExtDev(ValueProgressConfig());
}
SettingDev<ProgressSettings::CameraConfigJson> ProgressSettings::DevCameraConfig() {
    return SettingDev<>::ExtDev(ValueCameraConfig());
}

// The list number comes from the migration settings, not from this asset. The feature lookups
// below all start here, so a new number moves them to another list together. Numbers other than 1,
// 2 and 3 use the main list.
const std::vector<ProgressSettings::FeatureContent>& ProgressSettings::SequenceFeature() {
    switch (MigrateSetting::ProgressConfig().feature) {
        case 1: return ValueFeatureLevelA();
        case 2: return ValueFeatureLevelB();
        case 3: return ValueFeatureLevelC();
        default: return ValueFeatureLevel();
    }
}

// Combines the flags of the rows whose level has been reached, that level included. With rows at
// levels 3 and 8, level 5 opens the first and level 8 opens both. The whole list is walked, so row
// order does not matter here.
FeatureType ProgressSettings::OpenFeature(int32_t level) {
    FeatureType open = FeatureType::None;
    for (const FeatureContent& row : SequenceFeature()) {
        if (row.level <= level) open = open | row.type.type;
    }
    return open;
}

// The first matching row wins. The test is equality and not a bit test, so a row that combines two
// flags is not found by one of them. A miss sets level to 0.
bool ProgressSettings::LevelFeature(FeatureType feature, int32_t& level) {
    for (const FeatureContent& row : SequenceFeature()) {
        if (row.type.type == feature) {
            level = row.level;
            return true;
        }
    }
    level = 0;
    return false;
}

bool ProgressSettings::MeetFeature(FeatureType feature, MeetValue& meet) {
    const auto& rows = SequenceFeature();
    // Walks from the end, so among several rows of one feature the last one answers, whereas
    // LevelFeature takes the first.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->type.type == feature) {
            // The values follow the member order of MeetValue, with presentation before guide,
            // which differs from the column order of FeatureContent.
            meet = {it->type.type, it->lobby, it->presentation, it->guide};
            return true;
        }
    }
    meet = MeetValue();
    return false;
}

// Finds the first preview row at or after level, and the level of the preview row passed just
// before it. With preview rows at 5 and 12, level 8 gives the feature of 12 and previousLevel 5,
// while level 5 gives the feature of 5 and previousLevel 1. This relies on rows sorted by rising
// level.
bool ProgressSettings::HasNextPreviewFeature(int32_t level, FeatureType& feature, int32_t& previousLevel) {
    feature = FeatureType::None;
    previousLevel = 1;
    for (const FeatureContent& row : SequenceFeature()) {
        if (!row.mechanicPreview) continue;
        if (row.level >= level) {
            feature = row.type.type;
            return true;
        }
        previousLevel = row.level;
    }
    // No preview lies ahead: feature stays None, but previousLevel holds the level of the last
    // preview row, or 1 if there was none.
    return false;
}

// The first row of the money type wins. A type without a row gives 0 and false, so amount is
// written on both paths.
bool ProgressSettings::MoneyBankSetup(MoneyType type, int32_t& amount) {
    for (const BankMoneySetup& row : ValueBankSetup()) {
        if (row.moneyType == type) {
            amount = row.valueDefault;
            return true;
        }
    }
    amount = 0;
    return false;
}

// Imports.

void ProgressSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    // The group serves as a presence test; the tables are then read from sheet itself, with keys
    // that carry the group name. Without the group, none of these fields is imported.
    if (sheet.GroupSheet("PROGRESS", group) && group) {
        const auto key = [](const char* table) { return Key("PROGRESS", table); };
        ImportSheetTableAsLine(sheet, key("LEVELS"), progressLevel);
        ImportSheetTableAsLine(sheet, key("LEVELSGROUPA"), progressLevelA);
        ImportSheetTableAsLine(sheet, key("LEVELSGROUPB"), progressLevelB);
        ImportSheetTableAsLine(sheet, key("LEVELSGROUPC"), progressLevelC);
        ImportSheetTableAsLine(sheet, key("LEVELSGROUPD"), progressLevelD);
        ImportSheetTableAsLine(sheet, key("BANK-SETUP"), bankSetup);
        ImportSheetTableAsLine(sheet, key("SETUP"), progressSetup);
        ImportSheetTableAsLine(sheet, key("VICTORY-SETUP"), victorySetup);
        ImportSheetTableAsLine(sheet, key("CAMERA"), cameraSetup);
        ImportSheetTableAsLine(sheet, key("VEHICLE"), vehicleSetup);
        ImportSheetTableAsLine(sheet, key("LIGHT"), lightSetup);
        ImportSheetTableAsLine(sheet, key("PEDESTRIAN"), pedestrianSetup);
        ImportSheetTableAsLine(sheet, key("AMBULANCE"), ambulanceSetup);
        ImportSheetTableAsLine(sheet, key("PRESENTATION"), presentationSetup);
        ImportSheetTableAsLine(sheet, key("FEATURE"), featureLevel);
        ImportSheetTableAsLine(sheet, key("FEATUREGROUPA"), featureLevelA);
        ImportSheetTableAsLine(sheet, key("FEATUREGROUPB"), featureLevelB);
        ImportSheetTableAsLine(sheet, key("FEATUREGROUPC"), featureLevelC);
    }
    std::shared_ptr<ISettingSheet> header;
    // The editing order is taken only when the sheet passes the SheetEditor test, and it is read
    // from the NEW_BUILDER sheet directly, without a group key.
    if (sheet.MetaSheet(SheetEditor) && sheet.HeaderSheet("NEW_BUILDER", header) && header) {
        ImportSheetTableAsLine(*header, progressLevelRemake, CodeType::Local);
    }
    // Stands outside both conditions, so the base gets the sheet even when neither block ran.
    AbstractSettings::ImportSheet(sheet);
}

void ProgressSettings::ImportBundle(const ISettingBundle& bundle) {
    // These three fields are the ones whose structs derive from Bundle; the other wrapped fields
    // have no bundle key here.
    ImportBundleJson(bundle, "progress_config", progressConfig);
    ImportBundleJson(bundle, "camera_config", cameraConfig);
    ImportBundleJson(bundle, "lose_screen_config", loseScreenConfig);
    AbstractSettings::ImportBundle(bundle);
}

void ProgressSettings::ImportConfig(const ISettingConfig& config) {
    // The function passed last turns the external import into a filler for a list of rows. It
    // targets the same field as the LEVELS table.
    ImportConfigExternal<std::shared_ptr<PelvaneLevelImport>>(config, progressLevel, &PelvaneProgress);
    AbstractSettings::ImportConfig(config);
}

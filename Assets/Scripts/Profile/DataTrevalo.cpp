/*
 * Carries the saved game between JSON and its records. RegisterTypes puts the record types in the
 * start-up catalogue, and the JsonFields tables bind members to key texts. DataStatistics has no
 * such table: its typed accessors read and write one shared dictionary. Loading goes through
 * DataTrevalo::DecodeJson, which lets the base class fill the tree, then swaps in invalid records
 * for sections of the wrong JSON kind, and last works out rootValid from the root's own keys. The
 * key texts are the save format, so renaming one cuts existing saves off from that value.
 */
#include "Assets/Scripts/Profile/DataTrevalo.h"

#include "Assets/Scripts/Profile/DataLevel.h"
#include "Runtime/Engine/App/Static/StaticTypes.h"
#include "Runtime/Engine/Json/JsonBigValue.h"
#include "Runtime/Engine/Json/JsonExtension.h"
#include "Runtime/Engine/Values/EnumUtils.h"

using namespace Quorvik::Engine;

namespace {

// The name is typed by hand at the call and nothing ties it to Record, so the two must be changed
// together.
template <typename Record>
void Define(const char* name) {
    // The game's records live in the global namespace: the full name is the simple one.
    StaticTypes::DefineRecord<Record>(name, name);
}

}  // namespace

// The static runs the lambda on the first call only; later calls return the stored true, and C++
// makes concurrent first callers wait for it. A new mapped record needs its entry here besides its
// JsonFields. DataStatistics has no entry because it has no field table to prepare.
bool DataTrevalo::RegisterTypes() {
    static const bool once = [] {
        Define<DataAvatar>("DataAvatar");
        Define<DataBank>("DataBank");
        Define<DataBoost>("DataBoost");
        Define<DataTrevalo>("DataTrevalo");
        Define<DataDaily>("DataDaily");
        Define<DataGarage>("DataGarage");
        Define<DataGarageVehicle>("DataGarageVehicle");
        Define<DataGiftMonth>("DataGiftMonth");
        Define<DataHardmode>("DataHardmode");
        Define<DataHardmodeLevel>("DataHardmodeLevel");
        Define<DataHardmodeReward>("DataHardmodeReward");
        Define<DataLeaderboard>("DataLeaderboard");
        Define<DataLevel>("DataLevel");
        Define<DataMailbox>("DataMailbox");
        Define<DataMonthly>("DataMonthly");
        Define<DataMonthlyLevel>("DataMonthlyLevel");
        Define<DataMonthlyMonth>("DataMonthlyMonth");
        Define<DataMonthlyReward>("DataMonthlyReward");
        Define<DataPlayer>("DataPlayer");
        Define<DataQuestLevel>("DataQuestLevel");
        Define<DataQuests>("DataQuests");
        Define<DataRace>("DataRace");
        Define<DataSeasonChallenges>("DataSeasonChallenges");
        Define<DataSeasonEvent>("DataSeasonEvent");
        Define<DataSeasonEventGoal>("DataSeasonEventGoal");
        Define<DataSeasons>("DataSeasons");
        Define<DataStore>("DataStore");
        Define<DataStoreGift>("DataStoreGift");
        Define<DataTaskGift>("DataTaskGift");
        Define<DataTaskItem>("DataTaskItem");
        Define<DataTasks>("DataTasks");
        Define<DataWheel>("DataWheel");
        return true;
    }();
    return once;
}

// Statistics.

DataStatistics::DataStatistics(int64_t timestamp, int32_t level) : JsonUniversal(true) {
    // First and last session start out as the same moment, the one given by the caller.
    SetLong("timestampFirstSession", timestamp);
    SetLong("timestampLastSession", timestamp);
    // The int32 level is widened to int64 here, the width Long reads back.
    SetLong("levelsProgression", level);
}

// Shared lookup of the typed readers: the caller passes the JsonValue test to apply and the words
// that finish the warning. A text stored under "x" and read by Long gives "Statistics <x> is not a
// number" and a null result, which the readers turn into their own default.
const JsonValue* DataStatistics::Kind(std::string_view key, bool (JsonValue::*test)() const, const char* kind) const {
    const JsonValue* value = dictionary.Find(key);
    // Absent and null both count as no value and pass without a warning; only a value of another
    // kind gets one.
    if (!value || value->IsNull()) return nullptr;
    if ((value->*test)()) return value;
    JsonClassDetail::Warn(Sender, "Statistics <" + std::string(key) + "> is not " + kind);
    return nullptr;
}

// Fails in two ways with the same result: Kind rejects a value that is not a number, and the
// conversion rejects a number that does not fit an int64. Both warn and give 0.
int64_t DataStatistics::Long(std::string_view key) const {
    const JsonValue* value = Kind(key, &JsonValue::IsNumber, "a number");
    int64_t number = 0;
    std::string error;
    // With no value the test stops before the conversion, so number stays 0 and is returned below
    // without a second warning.
    if (value && !JsonConvert::ToInt64(*value, number, error)) {
        JsonClassDetail::Warn(Sender, "Statistics <" + std::string(key) + "> is not a whole number");
        // Returns a literal 0, so nothing a failed conversion may have left in number reaches the
        // caller.
        return 0;
    }
    return number;
}

void DataStatistics::SetLong(const std::string& key, int64_t value) { dictionary.Set(key, JsonValue(value)); }

bool DataStatistics::Bool(std::string_view key) const {
    const JsonValue* value = Kind(key, &JsonValue::IsBoolean, "a flag");
    // The dereference depends on Kind having tested for a boolean; the && keeps it from running on
    // null. An absent flag therefore reads as false.
    return value && *value->AsBoolean();
}

void DataStatistics::SetBool(const std::string& key, bool value) { dictionary.Set(key, JsonValue(value)); }

// Returns a copy, so the result stays usable after the key is written again.
std::string DataStatistics::Text(std::string_view key) const {
    const JsonValue* value = Kind(key, &JsonValue::IsString, "a text");
    return value ? *value->AsString() : std::string();
}

void DataStatistics::SetText(const std::string& key, const std::string& value) { dictionary.Set(key, JsonValue(value)); }

// Big numbers are kept as text, not as JSON numbers, so a plain number under the key counts as the
// wrong kind: it warns and reads as Zero.
BigValue DataStatistics::Big(std::string_view key) const {
    const JsonValue* value = Kind(key, &JsonValue::IsString, "a text");
    return value ? JsonBigValue::ToValue(*value->AsString()) : BigValue::Zero;
}

// Goes through the same JsonBigValue helper as Big, so the two have to change together.
void DataStatistics::SetBig(const std::string& key, const BigValue& value) {
    dictionary.Set(key, JsonValue(JsonBigValue::ToObject(value)));
}

// Reads through Text, so a value of another kind is warned about there and arrives here as an
// empty text.
FeatureType DataStatistics::Features(std::string_view key) const {
    return FeatureTypeExtension::FromText(Text(key));
}

// Stores member names, not the numeric value, so reordering the FeatureType members leaves saves
// readable while renaming one does not.
void DataStatistics::SetFeatures(const std::string& key, FeatureType value) {
    SetText(key, EnumUtils::Name(value));
}

// Marks live in a nested object keyed by the BundleType member name. Unlike Bool, this reads past
// Kind, so a mark that is not a boolean counts as not bought without a warning.
bool DataStatistics::Rank(BundleType rank) {
    const auto ranks = GetObject(Ranks, std::make_shared<JsonObject>());
    const JsonValue* value = ranks->Find(EnumUtils::Name(rank));
    return value && value->IsBoolean() && *value->AsBoolean();
}

// Writes into the object GetObject returns, not into dictionary directly. The key must be built
// just as in Rank, or the mark would not be found again.
void DataStatistics::SetRank(BundleType rank, bool value) {
    GetObject(Ranks, std::make_shared<JsonObject>())->Set(EnumUtils::Name(rank), JsonValue(value));
}

// The proposal text itself is the key, so two proposals share a count only when their texts are
// identical.
int32_t DataStatistics::ProposalBoosts(const std::string& proposal) {
    const auto boosts = GetObject(ProposalsBoosts, std::make_shared<JsonObject>());
    const JsonValue* value = boosts->Find(proposal);
    int64_t count = 0;
    std::string error;
    // Absent, not a number and not convertible all end as 0, and none of them warns. The order
    // matters: value is tested for null before it is used.
    if (!value || !value->IsNumber() || !JsonConvert::ToInt64(*value, count, error)) return 0;
    return static_cast<int32_t>(count);
}

void DataStatistics::SetProposalBoosts(const std::string& proposal, int32_t value) {
    // Widened to int64 before storing, to match the ToInt64 call that reads it back.
    GetObject(ProposalsBoosts, std::make_shared<JsonObject>())->Set(proposal, JsonValue(static_cast<int64_t>(value)));
}

// Mapped records, keys in declared order; the third argument marks a key optional.

void DataBank::JsonFields(JsonAttribute::Table<DataBank>& table) { table.Json("valuesMoney", &DataBank::valuesMoney, true); }

// All three keys are optional, so an entry with only "number": 5 reads as level 5, neither open
// nor passed.
void DataQuestLevel::JsonFields(JsonAttribute::Table<DataQuestLevel>& table) {
    table.Json("number", &DataQuestLevel::number, true);
    table.Json("open", &DataQuestLevel::open, true);
    table.Json("pass", &DataQuestLevel::pass, true);
}

void DataQuests::JsonFields(JsonAttribute::Table<DataQuests>& table) {
    table.Json("dateBegin", &DataQuests::dateBegin, true);
    table.Json("levelsHard", &DataQuests::levelsHard, true);
    // This key has "level" in the singular beside "levelsHard"; the spelling belongs to the save
    // format and has to stay uneven.
    table.Json("levelSuperHard", &DataQuests::levelSuperHard, true);
}

void DataLeaderboard::JsonFields(JsonAttribute::Table<DataLeaderboard>& table) {
    table.Json("lastShuffle", &DataLeaderboard::lastShuffle, true);
    table.Json("currentLeague", &DataLeaderboard::currentLeague, true);
    // Written with a capital B, unlike the root's "leaderboard" key for the whole section; the two
    // are different keys at different depths.
    table.Json("leaderBoard", &DataLeaderboard::leaderBoard, true);
    table.Json("progressLevel", &DataLeaderboard::progressLevel, true);
}

// Copies the contents of the given board into a new record instead of sharing the pointer, so
// replacing a field of the caller's board later does not alter this race. A null board is allowed
// and leaves the new one with its default contents.
DataRace::DataRace(TimeSpan lastShuffle, const DataScoreBoard* board, int32_t progressLevel, bool isFirstRacePlayed)
    : JsonClass(true), lastShuffle(lastShuffle), progressLevel(progressLevel), isFirstRacePlayed(isFirstRacePlayed) {
    // Created as valid whatever the state of the source, which is what makes it come out whole.
    // The copy below carries fields only, not the source's validity.
    this->board = std::make_shared<DataScoreBoard>(true);
    if (board) {
        // Copied field by field, so a field added to DataScoreBoard must be added here as well, or
        // races lose it without any error.
        this->board->type = board->type;
        this->board->timestamp = board->timestamp;
        this->board->active = board->active;
        this->board->prepare = board->prepare;
        this->board->player = board->player;
        this->board->users = board->users;
        this->board->rewards = board->rewards;
        this->board->open = board->open;
    }
}

void DataRace::JsonFields(JsonAttribute::Table<DataRace>& table) {
    table.Json("lastShuffle", &DataRace::lastShuffle, true);
    // Optional on reading, so a loaded race need not have a board even though the full constructor
    // always makes one.
    table.Json("board", &DataRace::board, true);
    table.Json("progressLevel", &DataRace::progressLevel, true);
    table.Json("isFirstRacePlayed", &DataRace::isFirstRacePlayed, true);
}

void DataStoreGift::JsonFields(JsonAttribute::Table<DataStoreGift>& table) {
    table.Json("identifier", &DataStoreGift::identifier, true);
    table.Json("reward", &DataStoreGift::reward, true);
    table.Json("timer", &DataStoreGift::timer, true);
}

void DataBoost::JsonFields(JsonAttribute::Table<DataBoost>& table) {
    table.Json("type", &DataBoost::type, true);
    table.Json("timer", &DataBoost::timer, true);
}

// Both lists hold nested records that are read through their own tables, DataStoreGift and
// DataBoost.
void DataStore::JsonFields(JsonAttribute::Table<DataStore>& table) {
    table.Json("gifts", &DataStore::gifts, true);
    table.Json("boosts", &DataStore::boosts, true);
}

// Here "pass" is an int32 amount, whereas the quest and hard-mode levels use the same key for a
// flag.
void DataTaskItem::JsonFields(JsonAttribute::Table<DataTaskItem>& table) {
    table.Json("identifier", &DataTaskItem::identifier, true);
    table.Json("pass", &DataTaskItem::pass, true);
    table.Json("claimed", &DataTaskItem::claimed, true);
}

void DataTaskGift::JsonFields(JsonAttribute::Table<DataTaskGift>& table) {
    table.Json("number", &DataTaskGift::number, true);
    table.Json("claimed", &DataTaskGift::claimed, true);
}

void DataTasks::JsonFields(JsonAttribute::Table<DataTasks>& table) {
    // The only required key of this record; points, lists and timer may be missing and then keep
    // their defaults.
    table.Json("number", &DataTasks::number);
    table.Json("timer", &DataTasks::timer, true);
    table.Json("points", &DataTasks::points, true);
    table.Json("tasksDaily", &DataTasks::tasksDaily, true);
    table.Json("tasksGifts", &DataTasks::tasksGifts, true);
    table.Json("watchedTasksBonuses", &DataTasks::watchedTasksBonuses, true);
}

// Nothing is required, so an empty object reads as a wheel with every counter at 0.
void DataWheel::JsonFields(JsonAttribute::Table<DataWheel>& table) {
    table.Json("sequenceFree", &DataWheel::sequenceFree, true);
    table.Json("sequenceAds", &DataWheel::sequenceAds, true);
    table.Json("countFree", &DataWheel::countFree, true);
    table.Json("timerFree", &DataWheel::timerFree, true);
}

void DataSeasonChallenges::JsonFields(JsonAttribute::Table<DataSeasonChallenges>& table) {
    table.Json("year", &DataSeasonChallenges::year, true);
    table.Json("month", &DataSeasonChallenges::month, true);
    table.Json("pass", &DataSeasonChallenges::pass, true);
    table.Json("progress", &DataSeasonChallenges::progress, true);
}

void DataSeasonEventGoal::JsonFields(JsonAttribute::Table<DataSeasonEventGoal>& table) {
    table.Json("identifier", &DataSeasonEventGoal::identifier, true);
    table.Json("claimed", &DataSeasonEventGoal::claimed, true);
}

// The event carries its own goals and score board, so one entry of "passedEvents" holds a whole
// event.
void DataSeasonEvent::JsonFields(JsonAttribute::Table<DataSeasonEvent>& table) {
    table.Json("identifier", &DataSeasonEvent::identifier, true);
    table.Json("open", &DataSeasonEvent::open, true);
    table.Json("progress", &DataSeasonEvent::progress, true);
    table.Json("leaderboardProgress", &DataSeasonEvent::leaderboardProgress, true);
    table.Json("goals", &DataSeasonEvent::goals, true);
    table.Json("board", &DataSeasonEvent::board, true);
}

// The entries under "monthlyChallenges" are DataSeasonChallenges, identified by year and month;
// they are unrelated to the DataMonthly section.
void DataSeasons::JsonFields(JsonAttribute::Table<DataSeasons>& table) {
    table.Json("monthlyChallenges", &DataSeasons::monthlyChallenges, true);
    table.Json("passedEvents", &DataSeasons::passedEvents, true);
}

void DataGarageVehicle::JsonFields(JsonAttribute::Table<DataGarageVehicle>& table) {
    table.Json("type", &DataGarageVehicle::type, true);
    table.Json("opened", &DataGarageVehicle::opened, true);
    table.Json("equipped", &DataGarageVehicle::equipped, true);
}

void DataGarage::JsonFields(JsonAttribute::Table<DataGarage>& table) {
    table.Json("vehicles", &DataGarage::vehicles, true);
    // A list of plain texts, unlike "vehicles" above it, which is a list of records.
    table.Json("collection", &DataGarage::collection, true);
}

void DataGiftMonth::JsonFields(JsonAttribute::Table<DataGiftMonth>& table) {
    table.Json("number", &DataGiftMonth::number, true);
    table.Json("claimed", &DataGiftMonth::claimed, true);
}

void DataDaily::JsonFields(JsonAttribute::Table<DataDaily>& table) {
    // The two day counters are required, while the claim flag, the start date and the gifts can be
    // absent: a missing "dayClaimed" means not claimed.
    table.Json("dayNumber", &DataDaily::dayNumber);
    table.Json("dayMonth", &DataDaily::dayMonth);
    table.Json("dayClaimed", &DataDaily::dayClaimed, true);
    table.Json("dateBegin", &DataDaily::dateBegin, true);
    table.Json("monthGifts", &DataDaily::monthGifts, true);
}

void DataMonthlyMonth::JsonFields(JsonAttribute::Table<DataMonthlyMonth>& table) {
    table.Json("identifier", &DataMonthlyMonth::identifier, true);
    table.Json("dateBegin", &DataMonthlyMonth::dateBegin, true);
    table.Json("dateFinish", &DataMonthlyMonth::dateFinish, true);
    table.Json("progressPass", &DataMonthlyMonth::progressPass, true);
    table.Json("progressMax", &DataMonthlyMonth::progressMax, true);
    // Three spellings of a similar flag are in use: "isPassed" here, "passed" on monthly levels
    // and rewards, "pass" on quest and hard-mode levels. Copying a line between tables easily
    // brings the wrong one along.
    table.Json("isPassed", &DataMonthlyMonth::isPassed, true);
}

void DataMonthlyLevel::JsonFields(JsonAttribute::Table<DataMonthlyLevel>& table) {
    table.Json("number", &DataMonthlyLevel::number, true);
    table.Json("open", &DataMonthlyLevel::open, true);
    table.Json("passed", &DataMonthlyLevel::passed, true);
}

void DataMonthlyReward::JsonFields(JsonAttribute::Table<DataMonthlyReward>& table) {
    table.Json("identifier", &DataMonthlyReward::identifier, true);
    table.Json("passed", &DataMonthlyReward::passed, true);
}

// Only the two attempt counters are required. The current month is a single nested record, and the
// archive is a list of that same type, so a change to DataMonthlyMonth affects both.
void DataMonthly::JsonFields(JsonAttribute::Table<DataMonthly>& table) {
    table.Json("currentMonth", &DataMonthly::currentMonth, true);
    table.Json("currentLevels", &DataMonthly::currentLevels, true);
    table.Json("currentRewards", &DataMonthly::currentRewards, true);
    table.Json("archivedMonths", &DataMonthly::archivedMonths, true);
    table.Json("timerResetAttempts", &DataMonthly::timerResetAttempts, true);
    table.Json("playAttemptsFree", &DataMonthly::playAttemptsFree);
    table.Json("playAttemptsBuy", &DataMonthly::playAttemptsBuy);
    // Optional, so a save written without this key reads as not migrated.
    table.Json("isMigrated", &DataMonthly::isMigrated, true);
}

void DataHardmodeLevel::JsonFields(JsonAttribute::Table<DataHardmodeLevel>& table) {
    table.Json("setup", &DataHardmodeLevel::setup, true);
    table.Json("number", &DataHardmodeLevel::number, true);
    table.Json("open", &DataHardmodeLevel::open, true);
    table.Json("pass", &DataHardmodeLevel::pass, true);
}

// Both flags are required, unlike the flags of DataHardmodeLevel, so a reward has to state each of
// them even when it is false.
void DataHardmodeReward::JsonFields(JsonAttribute::Table<DataHardmodeReward>& table) {
    table.Json("available", &DataHardmodeReward::available);
    table.Json("redeemed", &DataHardmodeReward::redeemed);
}

// Every key comes as a basic and super pair that must point at its own member; the paired members
// have the same types, so a crossed binding would still compile and would swap the two tracks in
// the save.
void DataHardmode::JsonFields(JsonAttribute::Table<DataHardmode>& table) {
    table.Json("numberBasic", &DataHardmode::numberBasic, true);
    table.Json("numberSuper", &DataHardmode::numberSuper, true);
    table.Json("levelsBasic", &DataHardmode::levelsBasic, true);
    table.Json("levelsSuper", &DataHardmode::levelsSuper, true);
    table.Json("rewardsBasic", &DataHardmode::rewardsBasic, true);
    table.Json("rewardsSuper", &DataHardmode::rewardsSuper, true);
    table.Json("basicRewardProgress", &DataHardmode::basicRewardProgress, true);
    table.Json("superRewardProgress", &DataHardmode::superRewardProgress, true);
    table.Json("lastClaimedBasicReward", &DataHardmode::lastClaimedBasicReward, true);
    table.Json("lastClaimedSuperReward", &DataHardmode::lastClaimedSuperReward, true);
}

void DataMailbox::JsonFields(JsonAttribute::Table<DataMailbox>& table) {
    table.Json("lastSeenUpdate", &DataMailbox::lastSeenUpdate, true);
}

void DataAvatar::JsonFields(JsonAttribute::Table<DataAvatar>& table) {
    table.Json("identifier", &DataAvatar::identifier, true);
    table.Json("isOpen", &DataAvatar::isOpen, true);
}

// "playerAvatar" holds a whole avatar record, not an identifier pointing into "avatars", so the
// chosen avatar is written out separately from the list.
void DataPlayer::JsonFields(JsonAttribute::Table<DataPlayer>& table) {
    table.Json("playerName", &DataPlayer::playerName, true);
    table.Json("playerAvatar", &DataPlayer::playerAvatar, true);
    table.Json("avatars", &DataPlayer::avatars, true);
    table.Json("initialized", &DataPlayer::initialized, true);
}

// The root.

DataTrevalo::DataTrevalo(std::string uid, std::string name, std::string version, int64_t timestamp,
                         std::string category, std::shared_ptr<DataStatistics> statistics,
                         std::shared_ptr<DataLevel> level, std::shared_ptr<DataBank> bank,
                         std::shared_ptr<DataLeaderboard> leaderboard, std::shared_ptr<DataRace> race,
                         std::shared_ptr<DataStore> store, std::shared_ptr<DataTasks> tasks,
                         std::shared_ptr<DataWheel> wheel, std::shared_ptr<DataSeasons> seasons,
                         std::shared_ptr<DataGarage> garage, std::shared_ptr<DataDaily> daily,
                         std::shared_ptr<DataMonthly> monthly, std::shared_ptr<DataHardmode> hardmode,
                         std::shared_ptr<DataMailbox> mailbox, std::shared_ptr<DataPlayer> player)
    : JsonClass(true), uid(std::move(uid)), name(std::move(name)), timestamp(timestamp), version(std::move(version)),
      category(std::move(category)), statistics(std::move(statistics)), level(std::move(level)), bank(std::move(bank)),
      quests(std::make_shared<DataQuests>()), leaderboard(std::move(leaderboard)), race(std::move(race)),
      store(std::move(store)), tasks(std::move(tasks)), wheel(std::move(wheel)), seasons(std::move(seasons)),
      garage(std::move(garage)), daily(std::move(daily)), monthly(std::move(monthly)), hardmode(std::move(hardmode)),
      mailbox(std::move(mailbox)), player(std::move(player)) {}

// The required keys are uid, name, timestamp and version. Every section is optional, which lets a
// save without the newer ones load.
void DataTrevalo::JsonFields(JsonAttribute::Table<DataTrevalo>& table) {
    table.Json("uid", &DataTrevalo::uid);
    table.Json("name", &DataTrevalo::name);
    table.Json("timestamp", &DataTrevalo::timestamp);
    // A save without this key keeps the zero from the member's initializer, meaning no clock debt.
    table.Json("clockBehind", &DataTrevalo::clockBehind, true);
    table.Json("version", &DataTrevalo::version);
    table.Json("category", &DataTrevalo::category, true);
    table.Json("statistics", &DataTrevalo::statistics, true);
    table.Json("level", &DataTrevalo::level, true);
    table.Json("bank", &DataTrevalo::bank, true);
    table.Json("quests", &DataTrevalo::quests, true);
    table.Json("leaderboard", &DataTrevalo::leaderboard, true);
    table.Json("race", &DataTrevalo::race, true);
    table.Json("store", &DataTrevalo::store, true);
    table.Json("tasks", &DataTrevalo::tasks, true);
    table.Json("wheel", &DataTrevalo::wheel, true);
    table.Json("seasons", &DataTrevalo::seasons, true);
    table.Json("garage", &DataTrevalo::garage, true);
    table.Json("daily", &DataTrevalo::daily, true);
    table.Json("monthly", &DataTrevalo::monthly, true);
    table.Json("hardmode", &DataTrevalo::hardmode, true);
    table.Json("mailbox", &DataTrevalo::mailbox, true);
    table.Json("player", &DataTrevalo::player, true);
}

namespace {

// A section key present as another JSON kind is a section that does not read, not a missing
// one: it gets an unread (invalid) record, so its section starts from its defaults with a
// warning and the stored text is kept. A missing key stays a fresh section (an older save may
// lack newer sections). Null counts as another kind only for the sections always written as
// objects; the others write null while they hold nothing.
template <typename R>
void Unreadable(const JsonObject* object, const char* key, std::shared_ptr<R>& record, bool nullable) {
    // A null object is treated like a missing key and changes nothing.
    const JsonValue* value = object ? object->Find(key) : nullptr;
    // For "wheel", which is nullable, null returns here and 5 goes on to the replacement. For
    // "bank", which is not, null goes on too.
    if (!value || value->IsObject() || (nullable && value->IsNull())) return;
    // The parameterless constructor makes the record invalid; it replaces whatever the base decode
    // left in this section.
    record = std::make_shared<R>();
}

}  // namespace

// Returns the base class's verdict unchanged and records the state of the root's own keys
// separately in rootValid, so a caller can tell a damaged section from a document whose identity
// did not read.
bool DataTrevalo::DecodeJson(const JsonObject* object) {
    // Has to come first, because it fills the section pointers that the calls below may replace;
    // run later, it could overwrite those replacements.
    const bool valid = JsonClass::DecodeJson(object);
    // The last argument must agree with how the section is written: true for one that may be saved
    // as null, false for one always saved as an object. A new section needs its own call here, or
    // a value of the wrong kind would pass for a missing section.
    Unreadable(object, "statistics", statistics, false);
    Unreadable(object, "level", level, false);
    Unreadable(object, "bank", bank, false);
    Unreadable(object, "quests", quests, true);
    Unreadable(object, "leaderboard", leaderboard, true);
    Unreadable(object, "race", race, true);
    Unreadable(object, "store", store, false);
    Unreadable(object, "tasks", tasks, true);
    Unreadable(object, "wheel", wheel, true);
    Unreadable(object, "seasons", seasons, true);
    Unreadable(object, "garage", garage, false);
    Unreadable(object, "daily", daily, true);
    Unreadable(object, "monthly", monthly, true);
    Unreadable(object, "hardmode", hardmode, true);
    Unreadable(object, "mailbox", mailbox, false);
    Unreadable(object, "player", player, false);
    // Judges one text key by its JSON kind, not its content. A missing or null "category" passes
    // because it is optional, a missing or null "uid" does not, and a number fails for both. An
    // empty text passes.
    const auto text = [object](const char* key, bool optional) {
        const JsonValue* value = object ? object->Find(key) : nullptr;
        return value ? value->IsString() || (optional && value->IsNull()) : optional;
    };
    const JsonValue* time = object ? object->Find("timestamp") : nullptr;
    int64_t seconds = 0;
    std::string error;
    // Looks at the raw JSON again instead of using valid, so section trouble has no part in it.
    // The time needs more than the right kind: it must also convert to an int64. The seconds and
    // the error text are only by-products and are dropped.
    rootValid = text("uid", false) && text("name", false) && text("version", false) && text("category", true) &&
                time && time->IsNumber() && JsonConvert::ToInt64(*time, seconds, error);
    return valid;
}

/*
 * Declares the shape of the save document: DataTrevalo is the root, and it holds one shared
 * pointer per section, from which the nested records hang in turn. The mapped records are plain
 * data with public fields and a JsonFields table that drives both reading and writing; they check
 * no ranges and link no fields, so that work falls to the code that uses them. DataStatistics is
 * the exception, an open dictionary behind typed accessors. Nested records are held by shared_ptr,
 * so copying a record shares its children instead of duplicating them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/DataLevel.h"
#include "Assets/Scripts/Profile/Settings/BundleType.h"
#include "Runtime/Engine/Json/JsonClass.h"
#include "Runtime/Engine/Json/JsonUniversal.h"
#include "Runtime/Engine/Score/DataScore.h"
#include "Runtime/Engine/Values/BigValue.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Runtime/Engine/Values/TimeTable.h"

// The saved game: one JSON document per device, the root record with one nested record per saved
// section. Every record has a parameterless constructor (all empty, not valid: written as {})
// and a full constructor taking every field in declared order (valid). Enumerations are kept as
// their member-name texts; the sections convert them.

template <typename T>
using DataList = std::vector<std::shared_ptr<T>>;

// The free-form statistics object: every key it was given is kept and written back.
class DataStatistics : public Quorvik::Engine::JsonUniversal<DataStatistics> {
public:
    // Keys of the two nested objects inside the dictionary. Each is used by a getter and its
    // setter, so both always look in the same place.
    static constexpr const char* Ranks = "ranks";
    static constexpr const char* ProposalsBoosts = "proposalsBoosts";

    // Starts invalid, with none of the keys that the other constructor fills in.
    DataStatistics() : JsonUniversal(false) {}
    DataStatistics(int64_t timestamp, int32_t level);

    // Absent, or of another JSON kind (which warns), reads as 0, false, no text or the empty set.
    int64_t Long(std::string_view key) const;
    // The setters take the key as std::string because it is stored, while the readers need only a
    // view for the lookup.
    void SetLong(const std::string& key, int64_t value);
    bool Bool(std::string_view key) const;
    void SetBool(const std::string& key, bool value);
    std::string Text(std::string_view key) const;
    void SetText(const std::string& key, const std::string& value);
    // Expects the textual form SetBig writes; a value stored with SetLong cannot be read back
    // through here.
    Quorvik::Engine::BigValue Big(std::string_view key) const;
    void SetBig(const std::string& key, const Quorvik::Engine::BigValue& value);
    FeatureType Features(std::string_view key) const;
    // Replaces the whole set under the key. To add one feature, read the set with Features,
    // combine and write it back.
    void SetFeatures(const std::string& key, FeatureType value);

    // The bought mark of a bundle in "ranks".
    bool Rank(BundleType rank);
    // Not const, and neither is Rank: both go through GetObject with a fresh object as the
    // fallback.
    void SetRank(BundleType rank, bool value);
    // The free boosts used for an offer proposal in "proposalsBoosts".
    int32_t ProposalBoosts(const std::string& proposal);
    void SetProposalBoosts(const std::string& proposal, int32_t value);

private:
    // The pointer leads into the dictionary, so use it at once and do not hold it across a write.
    // Null means absent, JSON null or the wrong kind.
    const Quorvik::Engine::JsonValue* Kind(std::string_view key, bool (Quorvik::Engine::JsonValue::*test)() const,
                                           const char* kind) const;
};

// Holds its amounts by value, unlike the DataList members elsewhere, so a copied bank has its own
// list.
class DataBank : public Quorvik::Engine::JsonClass<DataBank> {
public:
    DataBank() : JsonClass(false) {}
    // Explicit, so that a bare list of amounts does not turn into a bank by itself.
    explicit DataBank(std::vector<Quorvik::Engine::MoneyValue> valuesMoney)
        : JsonClass(true), valuesMoney(std::move(valuesMoney)) {}
    std::vector<Quorvik::Engine::MoneyValue> valuesMoney;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataBank>& table);
};

class DataQuestLevel : public Quorvik::Engine::JsonClass<DataQuestLevel> {
public:
    DataQuestLevel() : JsonClass(false) {}
    // DataQuestLevel(5, true, false) is level 5, open and not yet passed. The two flags are
    // independent here: nothing stops a level from being passed but not open.
    DataQuestLevel(int32_t number, bool open, bool pass) : JsonClass(true), number(number), open(open), pass(pass) {}
    int32_t number = 0;
    bool open = false;
    bool pass = false;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataQuestLevel>& table);
};

// Legacy hard-mode progress: read by the hard-mode section, always written as {}.
class DataQuests : public Quorvik::Engine::JsonClass<DataQuests> {
public:
    DataQuests() : JsonClass(false) {}
    DataQuests(int64_t dateBegin, DataList<DataQuestLevel> levelsHard, DataList<DataQuestLevel> levelSuperHard)
        : JsonClass(true), dateBegin(dateBegin), levelsHard(std::move(levelsHard)), levelSuperHard(std::move(levelSuperHard)) {}
    // A raw int64, whereas DataDaily keeps its start as a DateTime; the two cannot be exchanged
    // without converting.
    int64_t dateBegin = 0;
    DataList<DataQuestLevel> levelsHard;
    DataList<DataQuestLevel> levelSuperHard;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataQuests>& table);
};

// Shares the given score board with the caller, where DataRace makes a copy. A later change made
// through either pointer is seen by both.
class DataLeaderboard : public Quorvik::Engine::JsonClass<DataLeaderboard> {
public:
    DataLeaderboard() : JsonClass(false) {}
    DataLeaderboard(Quorvik::Engine::TimeSpan lastShuffle, std::string currentLeague,
                    std::shared_ptr<Quorvik::Engine::DataScoreBoard> leaderBoard, int32_t progressLevel)
        : JsonClass(true), lastShuffle(lastShuffle), currentLeague(std::move(currentLeague)),
          leaderBoard(std::move(leaderBoard)), progressLevel(progressLevel) {}
    Quorvik::Engine::TimeSpan lastShuffle;
    std::string currentLeague;
    // Null in a record made by the parameterless constructor, so test it before use.
    std::shared_ptr<Quorvik::Engine::DataScoreBoard> leaderBoard;
    int32_t progressLevel = 0;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataLeaderboard>& table);
};

// Built from a raw board pointer that is only read during construction; the record keeps its own
// board and takes no ownership of the caller's.
class DataRace : public Quorvik::Engine::JsonClass<DataRace> {
public:
    DataRace() : JsonClass(false) {}
    // Keeps a fresh valid copy of the board, so "board" is always written whole.
    DataRace(Quorvik::Engine::TimeSpan lastShuffle, const Quorvik::Engine::DataScoreBoard* board, int32_t progressLevel,
             bool isFirstRacePlayed);
    Quorvik::Engine::TimeSpan lastShuffle;
    // Never null after the full constructor, but null after the parameterless one.
    std::shared_ptr<Quorvik::Engine::DataScoreBoard> board;
    int32_t progressLevel = 0;
    bool isFirstRacePlayed = false;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataRace>& table);
};

// One gift entry with its own timer; DataStore keeps these in a list, so each gift runs on
// separate time.
class DataStoreGift : public Quorvik::Engine::JsonClass<DataStoreGift> {
public:
    DataStoreGift() : JsonClass(false) {}
    DataStoreGift(std::string identifier, int32_t reward, Quorvik::Engine::TimeTable timer)
        : JsonClass(true), identifier(std::move(identifier)), reward(reward), timer(timer) {}
    std::string identifier;
    int32_t reward = 0;
    Quorvik::Engine::TimeTable timer;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataStoreGift>& table);
};

class DataBoost : public Quorvik::Engine::JsonClass<DataBoost> {
public:
    DataBoost() : JsonClass(false) {}
    DataBoost(std::string type, Quorvik::Engine::TimeTable timer) : JsonClass(true), type(std::move(type)), timer(timer) {}
    // A plain text that this record does not check, so an unknown type from a save gets this far
    // and the reader has to deal with it.
    std::string type;
    Quorvik::Engine::TimeTable timer;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataBoost>& table);
};

// The lists are taken by value and moved in. A caller that passes a copy still shares the
// elements, because only the pointers are copied.
class DataStore : public Quorvik::Engine::JsonClass<DataStore> {
public:
    DataStore() : JsonClass(false) {}
    DataStore(DataList<DataStoreGift> gifts, DataList<DataBoost> boosts)
        : JsonClass(true), gifts(std::move(gifts)), boosts(std::move(boosts)) {}
    DataList<DataStoreGift> gifts;
    DataList<DataBoost> boosts;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataStore>& table);
};

// An item's amount and its claim are stored separately; claimed is not derived from pass.
class DataTaskItem : public Quorvik::Engine::JsonClass<DataTaskItem> {
public:
    DataTaskItem() : JsonClass(false) {}
    DataTaskItem(std::string identifier, int32_t pass, bool claimed)
        : JsonClass(true), identifier(std::move(identifier)), pass(pass), claimed(claimed) {}
    std::string identifier;
    int32_t pass = 0;
    bool claimed = false;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataTaskItem>& table);
};

class DataTaskGift : public Quorvik::Engine::JsonClass<DataTaskGift> {
public:
    DataTaskGift() : JsonClass(false) {}
    // Swapped arguments still compile, since int and bool convert to each other:
    // DataTaskGift(true, 3) would be gift number 1, claimed.
    DataTaskGift(int32_t number, bool claimed) : JsonClass(true), number(number), claimed(claimed) {}
    int32_t number = 0;
    bool claimed = false;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataTaskGift>& table);
};

// One set of daily tasks with its points and gifts. The number and points are both int32 but not
// adjacent in the constructor, as the timer stands between them.
class DataTasks : public Quorvik::Engine::JsonClass<DataTasks> {
public:
    DataTasks() : JsonClass(false) {}
    DataTasks(int32_t number, Quorvik::Engine::TimeTable timer, int32_t points, DataList<DataTaskItem> tasksDaily,
              DataList<DataTaskGift> tasksGifts, int32_t watchedTasksBonuses)
        : JsonClass(true), number(number), timer(timer), points(points), tasksDaily(std::move(tasksDaily)),
          tasksGifts(std::move(tasksGifts)), watchedTasksBonuses(watchedTasksBonuses) {}
    int32_t number = 0;
    Quorvik::Engine::TimeTable timer;
    int32_t points = 0;
    DataList<DataTaskItem> tasksDaily;
    DataList<DataTaskGift> tasksGifts;
    // A counter, not a flag, and the last constructor argument, far from the other two integers.
    int32_t watchedTasksBonuses = 0;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataTasks>& table);
};

class DataWheel : public Quorvik::Engine::JsonClass<DataWheel> {
public:
    DataWheel() : JsonClass(false) {}
    // Three integers in a row, so their order is all that tells them apart: DataWheel(2, 5, 1,
    // timer) means free sequence 2, ads sequence 5 and free count 1.
    DataWheel(int32_t sequenceFree, int32_t sequenceAds, int32_t countFree, Quorvik::Engine::TimeTable timerFree)
        : JsonClass(true), sequenceFree(sequenceFree), sequenceAds(sequenceAds), countFree(countFree), timerFree(timerFree) {}
    int32_t sequenceFree = 0;
    int32_t sequenceAds = 0;
    int32_t countFree = 0;
    // Belongs to the free side only; the ads sequence has no timer here.
    Quorvik::Engine::TimeTable timerFree;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataWheel>& table);
};

// Result of one month's challenges, identified by year and month together, since the month alone
// would repeat every year.
class DataSeasonChallenges : public Quorvik::Engine::JsonClass<DataSeasonChallenges> {
public:
    DataSeasonChallenges() : JsonClass(false) {}
    DataSeasonChallenges(int32_t year, int32_t month, bool pass, float progress)
        : JsonClass(true), year(year), month(month), pass(pass), progress(progress) {}
    int32_t year = 0;
    int32_t month = 0;
    bool pass = false;
    // The only fractional progress among these records; the others count in int32. No range is
    // enforced.
    float progress = 0.0f;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataSeasonChallenges>& table);
};

class DataSeasonEventGoal : public Quorvik::Engine::JsonClass<DataSeasonEventGoal> {
public:
    DataSeasonEventGoal() : JsonClass(false) {}
    DataSeasonEventGoal(std::string identifier, bool claimed) : JsonClass(true), identifier(std::move(identifier)), claimed(claimed) {}
    std::string identifier;
    bool claimed = false;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataSeasonEventGoal>& table);
};

// Keeps two progress values, one for the event and one for its leaderboard, and nothing here keeps
// them equal.
class DataSeasonEvent : public Quorvik::Engine::JsonClass<DataSeasonEvent> {
public:
    DataSeasonEvent() : JsonClass(false) {}
    DataSeasonEvent(std::string identifier, bool open, int32_t progress, int32_t leaderboardProgress,
                    DataList<DataSeasonEventGoal> goals, std::shared_ptr<Quorvik::Engine::DataScoreBoard> board)
        : JsonClass(true), identifier(std::move(identifier)), open(open), progress(progress),
          leaderboardProgress(leaderboardProgress), goals(std::move(goals)), board(std::move(board)) {}
    std::string identifier;
    bool open = false;
    int32_t progress = 0;
    int32_t leaderboardProgress = 0;
    DataList<DataSeasonEventGoal> goals;
    // Shared with whoever passed it in and null by default, like the one in DataLeaderboard.
    std::shared_ptr<Quorvik::Engine::DataScoreBoard> board;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataSeasonEvent>& table);
};

class DataSeasons : public Quorvik::Engine::JsonClass<DataSeasons> {
public:
    DataSeasons() : JsonClass(false) {}
    DataSeasons(DataList<DataSeasonChallenges> monthlyChallenges, DataList<DataSeasonEvent> passedEvents)
        : JsonClass(true), monthlyChallenges(std::move(monthlyChallenges)), passedEvents(std::move(passedEvents)) {}
    // Neither list guards against duplicates: two entries for the same year and month, or two
    // events with one identifier, can both be stored.
    DataList<DataSeasonChallenges> monthlyChallenges;
    DataList<DataSeasonEvent> passedEvents;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataSeasons>& table);
};

// Opened and equipped are separate flags, and nothing at this level prevents two vehicles in one
// garage from both being equipped.
class DataGarageVehicle : public Quorvik::Engine::JsonClass<DataGarageVehicle> {
public:
    DataGarageVehicle() : JsonClass(false) {}
    DataGarageVehicle(std::string type, bool opened, bool equipped)
        : JsonClass(true), type(std::move(type)), opened(opened), equipped(equipped) {}
    std::string type;
    bool opened = false;
    bool equipped = false;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataGarageVehicle>& table);
};

class DataGarage : public Quorvik::Engine::JsonClass<DataGarage> {
public:
    DataGarage() : JsonClass(false) {}
    DataGarage(DataList<DataGarageVehicle> vehicles, std::vector<std::string> collection)
        : JsonClass(true), vehicles(std::move(vehicles)), collection(std::move(collection)) {}
    DataList<DataGarageVehicle> vehicles;
    // Texts held by value, so copying a garage duplicates this list while its vehicles remain
    // shared.
    std::vector<std::string> collection;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataGarage>& table);
};

// Same shape as DataTaskGift but a separate type with its own table, so a change to one save
// format leaves the other alone.
class DataGiftMonth : public Quorvik::Engine::JsonClass<DataGiftMonth> {
public:
    DataGiftMonth() : JsonClass(false) {}
    DataGiftMonth(int32_t number, bool claimed) : JsonClass(true), number(number), claimed(claimed) {}
    int32_t number = 0;
    bool claimed = false;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataGiftMonth>& table);
};

class DataDaily : public Quorvik::Engine::JsonClass<DataDaily> {
public:
    DataDaily() : JsonClass(false) {}
    DataDaily(int32_t dayNumber, int32_t dayMonth, bool dayClaimed, Quorvik::Engine::DateTime dateBegin,
              DataList<DataGiftMonth> monthGifts)
        : JsonClass(true), dayNumber(dayNumber), dayMonth(dayMonth), dayClaimed(dayClaimed), dateBegin(dateBegin),
          monthGifts(std::move(monthGifts)) {}
    // This and dayMonth are neighbouring integers in the constructor as well; swapping them
    // compiles and would put the wrong day in the save.
    int32_t dayNumber = 0;
    int32_t dayMonth = 0;
    bool dayClaimed = false;
    Quorvik::Engine::DateTime dateBegin;
    DataList<DataGiftMonth> monthGifts;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataDaily>& table);
};

// Serves both as the current month and as an archive entry, so it carries everything needed to
// show a past month without its levels.
class DataMonthlyMonth : public Quorvik::Engine::JsonClass<DataMonthlyMonth> {
public:
    DataMonthlyMonth() : JsonClass(false) {}
    DataMonthlyMonth(std::string identifier, int64_t dateBegin, int64_t dateFinish, int32_t progressPass,
                     int32_t progressMax, bool isPassed)
        : JsonClass(true), identifier(std::move(identifier)), dateBegin(dateBegin), dateFinish(dateFinish),
          progressPass(progressPass), progressMax(progressMax), isPassed(isPassed) {}
    std::string identifier;
    int64_t dateBegin = 0;
    int64_t dateFinish = 0;
    int32_t progressPass = 0;
    int32_t progressMax = 0;
    // Stored, not computed: a month with progressPass 10 of progressMax 10 still reads as not
    // passed until this is set.
    bool isPassed = false;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataMonthlyMonth>& table);
};

// Lists of these are kept for the current month only; DataMonthly has no level list for the
// archived ones.
class DataMonthlyLevel : public Quorvik::Engine::JsonClass<DataMonthlyLevel> {
public:
    DataMonthlyLevel() : JsonClass(false) {}
    DataMonthlyLevel(int32_t number, bool open, bool passed) : JsonClass(true), number(number), open(open), passed(passed) {}
    int32_t number = 0;
    bool open = false;
    bool passed = false;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataMonthlyLevel>& table);
};

class DataMonthlyReward : public Quorvik::Engine::JsonClass<DataMonthlyReward> {
public:
    DataMonthlyReward() : JsonClass(false) {}
    DataMonthlyReward(std::string identifier, bool passed) : JsonClass(true), identifier(std::move(identifier)), passed(passed) {}
    std::string identifier;
    bool passed = false;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataMonthlyReward>& table);
};

// The live month is spread over currentMonth, currentLevels and currentRewards, which have to be
// replaced together when the month changes, because nothing here ties a level or reward to a
// month.
class DataMonthly : public Quorvik::Engine::JsonClass<DataMonthly> {
public:
    DataMonthly() : JsonClass(false) {}
    DataMonthly(std::shared_ptr<DataMonthlyMonth> currentMonth, DataList<DataMonthlyLevel> currentLevels,
                DataList<DataMonthlyReward> currentRewards, DataList<DataMonthlyMonth> archivedMonths,
                Quorvik::Engine::TimeTable timerResetAttempts, int32_t playAttemptsFree, int32_t playAttemptsBuy,
                bool isMigrated)
        : JsonClass(true), currentMonth(std::move(currentMonth)), currentLevels(std::move(currentLevels)),
          currentRewards(std::move(currentRewards)), archivedMonths(std::move(archivedMonths)),
          timerResetAttempts(timerResetAttempts), playAttemptsFree(playAttemptsFree), playAttemptsBuy(playAttemptsBuy),
          isMigrated(isMigrated) {}
    std::shared_ptr<DataMonthlyMonth> currentMonth;
    DataList<DataMonthlyLevel> currentLevels;
    DataList<DataMonthlyReward> currentRewards;
    DataList<DataMonthlyMonth> archivedMonths;
    Quorvik::Engine::TimeTable timerResetAttempts;
    // Free and bought attempts are counted apart, so spending one kind must not touch the other
    // counter.
    int32_t playAttemptsFree = 0;
    int32_t playAttemptsBuy = 0;
    bool isMigrated = false;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataMonthly>& table);
};

class DataHardmodeLevel : public Quorvik::Engine::JsonClass<DataHardmodeLevel> {
public:
    DataHardmodeLevel() : JsonClass(false) {}
    // DataHardmodeLevel(2, 7, true, false) has setup 2 and number 7, open and not passed. Setup
    // comes first, unlike the other level records, which begin with the number.
    DataHardmodeLevel(int32_t setup, int32_t number, bool open, bool pass)
        : JsonClass(true), setup(setup), number(number), open(open), pass(pass) {}
    int32_t setup = 0;
    int32_t number = 0;
    bool open = false;
    bool pass = false;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataHardmodeLevel>& table);
};

class DataHardmodeReward : public Quorvik::Engine::JsonClass<DataHardmodeReward> {
public:
    DataHardmodeReward() : JsonClass(false) {}
    // Two adjacent flags: DataHardmodeReward(true, false) can still be redeemed, and swapping the
    // arguments would describe a reward redeemed without being available.
    DataHardmodeReward(bool available, bool redeemed) : JsonClass(true), available(available), redeemed(redeemed) {}
    bool available = false;
    bool redeemed = false;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataHardmodeReward>& table);
};

// Two parallel tracks, basic and super, with the same kinds of data. The constructor takes each
// pair basic first, and since the halves share a type, only that order keeps the tracks apart.
class DataHardmode : public Quorvik::Engine::JsonClass<DataHardmode> {
public:
    DataHardmode() : JsonClass(false) {}
    DataHardmode(int32_t numberBasic, int32_t numberSuper, DataList<DataHardmodeLevel> levelsBasic,
                 DataList<DataHardmodeLevel> levelsSuper, DataList<DataHardmodeReward> rewardsBasic,
                 DataList<DataHardmodeReward> rewardsSuper, int32_t basicRewardProgress, int32_t superRewardProgress,
                 int32_t lastClaimedBasicReward, int32_t lastClaimedSuperReward)
        : JsonClass(true), numberBasic(numberBasic), numberSuper(numberSuper), levelsBasic(std::move(levelsBasic)),
          levelsSuper(std::move(levelsSuper)), rewardsBasic(std::move(rewardsBasic)), rewardsSuper(std::move(rewardsSuper)),
          basicRewardProgress(basicRewardProgress), superRewardProgress(superRewardProgress),
          lastClaimedBasicReward(lastClaimedBasicReward), lastClaimedSuperReward(lastClaimedSuperReward) {}
    int32_t numberBasic = 0;
    int32_t numberSuper = 0;
    DataList<DataHardmodeLevel> levelsBasic;
    DataList<DataHardmodeLevel> levelsSuper;
    DataList<DataHardmodeReward> rewardsBasic;
    DataList<DataHardmodeReward> rewardsSuper;
    int32_t basicRewardProgress = 0;
    int32_t superRewardProgress = 0;
    // Starts at 0, the same value it would have if reward 0 were stored, so the two cannot be told
    // apart from this field.
    int32_t lastClaimedBasicReward = 0;
    int32_t lastClaimedSuperReward = 0;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataHardmode>& table);
};

class DataMailbox : public Quorvik::Engine::JsonClass<DataMailbox> {
public:
    DataMailbox() : JsonClass(false) {}
    // Explicit for the same reason as DataBank: a text should not become a mailbox record unasked.
    explicit DataMailbox(std::string lastSeenUpdate) : JsonClass(true), lastSeenUpdate(std::move(lastSeenUpdate)) {}
    std::string lastSeenUpdate;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataMailbox>& table);
};

class DataAvatar : public Quorvik::Engine::JsonClass<DataAvatar> {
public:
    DataAvatar() : JsonClass(false) {}
    DataAvatar(std::string identifier, bool isOpen) : JsonClass(true), identifier(std::move(identifier)), isOpen(isOpen) {}
    std::string identifier;
    bool isOpen = false;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataAvatar>& table);
};

// The chosen avatar and the list are independent members, and this record does not require the
// chosen one to be in the list.
class DataPlayer : public Quorvik::Engine::JsonClass<DataPlayer> {
public:
    DataPlayer() : JsonClass(false) {}
    DataPlayer(std::string playerName, std::shared_ptr<DataAvatar> playerAvatar, DataList<DataAvatar> avatars,
               bool initialized)
        : JsonClass(true), playerName(std::move(playerName)), playerAvatar(std::move(playerAvatar)),
          avatars(std::move(avatars)), initialized(initialized) {}
    std::string playerName;
    // May point at an element of avatars while in memory, but JSON keeps no such link: after
    // saving and loading they are separate objects, and a change to one no longer reaches the
    // other.
    std::shared_ptr<DataAvatar> playerAvatar;
    DataList<DataAvatar> avatars;
    bool initialized = false;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataPlayer>& table);
};

// The root of the save document.
class DataTrevalo : public Quorvik::Engine::JsonClass<DataTrevalo> {
public:
    // Leaves all section pointers null, so a root built this way needs a decode or assignments
    // before its sections are used.
    DataTrevalo() : JsonClass(false) {}
    // Every section but "quests", which is always a new empty record.
    DataTrevalo(std::string uid, std::string name, std::string version, int64_t timestamp, std::string category,
                std::shared_ptr<DataStatistics> statistics, std::shared_ptr<DataLevel> level,
                std::shared_ptr<DataBank> bank, std::shared_ptr<DataLeaderboard> leaderboard,
                std::shared_ptr<DataRace> race, std::shared_ptr<DataStore> store, std::shared_ptr<DataTasks> tasks,
                std::shared_ptr<DataWheel> wheel, std::shared_ptr<DataSeasons> seasons,
                std::shared_ptr<DataGarage> garage, std::shared_ptr<DataDaily> daily,
                std::shared_ptr<DataMonthly> monthly, std::shared_ptr<DataHardmode> hardmode,
                std::shared_ptr<DataMailbox> mailbox, std::shared_ptr<DataPlayer> player);
    // The members from here on are not in constructor order: version comes before timestamp in the
    // parameters, and clockBehind has no parameter, so it must be set after construction if it is
    // not zero.
    std::string uid;
    std::string name;
    int64_t timestamp = 0;
    // The clock set back by this much at launches, not yet made good by later ones.
    Quorvik::Engine::TimeSpan clockBehind = Quorvik::Engine::TimeSpan::zero();
    std::string version;
    std::string category;
    // Section pointers can be null, since their keys are optional, and can point at an invalid
    // record when the stored value was of another kind. Code reading a section has to tell these
    // two cases apart.
    std::shared_ptr<DataStatistics> statistics;
    std::shared_ptr<DataLevel> level;
    std::shared_ptr<DataBank> bank;
    // Null in a root from the parameterless constructor, empty and invalid in one from the full
    // constructor, and filled only when a save still holds the legacy data.
    std::shared_ptr<DataQuests> quests;
    std::shared_ptr<DataLeaderboard> leaderboard;
    std::shared_ptr<DataRace> race;
    std::shared_ptr<DataStore> store;
    std::shared_ptr<DataTasks> tasks;
    std::shared_ptr<DataWheel> wheel;
    std::shared_ptr<DataSeasons> seasons;
    std::shared_ptr<DataGarage> garage;
    std::shared_ptr<DataDaily> daily;
    std::shared_ptr<DataMonthly> monthly;
    std::shared_ptr<DataHardmode> hardmode;
    std::shared_ptr<DataMailbox> mailbox;
    std::shared_ptr<DataPlayer> player;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataTrevalo>& table);

    // Defines every save record of the game in the start-up catalogue, so that each field table
    // is prepared before the first scene.
    static bool RegisterTypes();

    // Whether the last decode read the root's own keys (identity, version, time, category),
    // whatever became of the sections.
    bool RootValid() const { return rootValid; }
    // Extends the base decode with the section and root checks; calling the base version directly
    // would leave rootValid as it was.
    bool DecodeJson(const Quorvik::Engine::JsonObject* object) override;

private:
    // Set only by DecodeJson, so it stays false in a root built in memory, even one from the full
    // constructor that is otherwise valid.
    bool rootValid = false;
};

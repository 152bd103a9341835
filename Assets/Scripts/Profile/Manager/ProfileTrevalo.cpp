/*
 * Builds a profile from nothing or from its saved record, writes it back, and applies level
 * results to its sections. Init and FromData both go through Sections, whose order is also the
 * index table that Records reads when saving, so the two must change together. On loading, a
 * damaged section falls back to its defaults while the rest of the save is kept; a root without
 * its own keys marks the whole profile as damaged. Victory, Restart and NextStage change the live
 * sections and pass the callback on, or run it themselves when the level section is missing.
 */
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Features/ProfileDaily.h"
#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/Features/ProfileWheel.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfileFeaturePreview.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileMailbox.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Network/IApplicationManager.h"

using namespace Quorvik::Engine;

namespace {

// A record that is there but does not read: its section starts from its defaults, logged so
// that the stored text is kept as a backup.
template <typename T>
std::shared_ptr<T> Readable(StackLog& errors, const std::shared_ptr<T>& record, const char* name) {
    // An absent record passes through without a log entry; just one that is present and invalid
    // counts as corrupted. To the section readers both then look the same, as no record.
    if (!record || record->IsValid()) return record;
    errors.Log(std::string(name) + " corrupted");
    return nullptr;
}

// The section readers in table order, each from its record (or none).
ProfileUser<>::SegmentList Sections(StackLog& errors, const std::shared_ptr<ProfileStatistics>& statistics,
                                    const DataTrevalo& records, const std::string& version) {
    // Statistics must be built before the other sections, because the level section is made from
    // the main progression. The saved number and type stay null when there is no readable level
    // record.
    const int32_t progress = statistics->LevelsProgression();
    const int32_t* savedNumber = records.level ? &records.level->number : nullptr;
    const std::string* savedType = records.level ? &records.level->type : nullptr;
    // The positions are a contract with Records, which looks sections up by index, from 0 for
    // statistics to 14 for the player. A section inserted in between would make the casts there
    // yield null, and no save would be written. The feature preview stands last, at 15, because it
    // is not saved.
    return {statistics,
            ProfileLevel::New(errors, progress, savedNumber, savedType),
            ProfileBank::New(errors, records.bank),
            ProfileLeaderboard::New(errors, records.leaderboard),
            ProfileRace::New(errors, records.race, version),
            ProfileStore::New(errors, records.store),
            ProfileTasks::New(errors, records.tasks),
            ProfileWheel::New(errors, records.wheel),
            ProfileSeasons::New(errors, records.seasons),
            ProfileGarage::New(errors, records.garage),
            ProfileDaily::New(errors, records.daily),
            ProfileMonthly::New(errors, records.monthly),
            ProfileHardmode::New(errors, records.hardmode, records.quests),
            ProfileMailbox::New(errors, records.mailbox),
            ProfilePlayer::New(errors, records.player),
            Profile::Segment::ProfileFeaturePreview::New()};
}

// Gives null both for an index past the end, as in a profile not built yet, and for a section of
// another type, so Records can detect either with one test.
template <typename T>
std::shared_ptr<T> At(const ProfileUser<>::SegmentList& segments, size_t index) {
    return index < segments.size() ? std::dynamic_pointer_cast<T>(segments[index]) : nullptr;
}

}  // namespace

void ProfileTrevalo::Init(const std::string& uid, const std::string& uname) {
    Init(uid, uname, App::Info().Version(), DateUtils::ExtUnixTime(DateGlobal::UtcNow()),
         ProgressSettings::DefaultLevels().first);
}

void ProfileTrevalo::Init(const std::string& uid, const std::string& name, const std::string& version, TimeSpan span,
                          int32_t progress) {
    StackLog log;
    // A new profile draws its category at random for the version. FromData instead resolves the
    // saved category, so loading does not draw again.
    const std::string mode = IApplicationManager::Modes()->RandomValue(version).Category();
    auto statistics = ProfileStatistics::New(log, span, progress);
    // Passing an empty record set sends a new profile through the same readers as a loaded one, so
    // the defaults come from one place.
    const SegmentList sections = Sections(log, statistics, DataTrevalo(), version);
    ProfileUser<>::Init(log, uid, name, version, std::chrono::duration_cast<std::chrono::seconds>(span).count(), mode,
                        sections);
}

void ProfileTrevalo::FromData(const std::shared_ptr<DataTrevalo>& input) {
    StackLog log;
    // An absent input is replaced by an empty record, so the steps below need no null checks.
    const std::shared_ptr<DataTrevalo> data = input ? input : std::make_shared<DataTrevalo>();
    if (!data->IsValid()) log.Log("DataTrevalo corrupted");
    // Without its own keys the root cannot be trusted whatever its sections hold.
    if (!data->RootValid()) hasDamage = true;
    const std::string mode = IApplicationManager::Modes()->ActualValue(data->version, data->category).Category();
    // The section records that read; the others are left to their sections' defaults.
    DataTrevalo records;
    // Readable returns the same shared pointers, so this filters the records without copying their
    // contents, and the input stays as it was.
    records.level = Readable(log, data->level, "DataLevel");
    records.bank = Readable(log, data->bank, "DataBank");
    records.leaderboard = Readable(log, data->leaderboard, "DataLeaderboard");
    records.race = Readable(log, data->race, "DataRace");
    records.store = Readable(log, data->store, "DataStore");
    records.tasks = Readable(log, data->tasks, "DataTasks");
    records.wheel = Readable(log, data->wheel, "DataWheel");
    records.seasons = Readable(log, data->seasons, "DataSeasons");
    records.garage = Readable(log, data->garage, "DataGarage");
    records.daily = Readable(log, data->daily, "DataDaily");
    records.monthly = Readable(log, data->monthly, "DataMonthly");
    records.hardmode = Readable(log, data->hardmode, "DataHardmode");
    // Quests have no section of their own: the hardmode reader takes this record together with the
    // hardmode one.
    records.quests = Readable(log, data->quests, "DataQuests");
    records.mailbox = Readable(log, data->mailbox, "DataMailbox");
    records.player = Readable(log, data->player, "DataPlayer");
    // Unlike the records above, this one is handed over without the Readable filter, so judging it
    // is left to the statistics reader.
    auto statistics = ProfileStatistics::New(log, data->statistics);
    const SegmentList sections = Sections(log, statistics, records, data->version);
    ProfileUser<>::Init(log, data->uid, data->name, data->version, data->timestamp, mode, sections);
    // Saved, the debt is outside input: no clock was ever set back further than to the epoch.
    // In seconds first: a damaged stamp must not overflow the span.
    const int64_t epoch = DateUtils::ExtUnixTimestamp(DateGlobal::QkgEpoch);
    // The longest span in whole seconds. Capping the seconds with it before they are converted
    // keeps the conversion to the finer TimeSpan from overflowing.
    const int64_t limit = std::chrono::duration_cast<std::chrono::seconds>(TimeSpan::max()).count();
    // A stamp at or before the epoch allows no debt at all, and testing that first also avoids
    // subtracting from a hugely negative stamp. A stamp 1000 seconds past the epoch allows 1000,
    // so a saved debt of 1500 is cut to 1000.
    const int64_t seconds = data->timestamp <= epoch ? 0 : std::min(data->timestamp - epoch, limit);
    const TimeSpan most = std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(seconds));
    if (data->clockBehind > most) {
        Warning("Saved clock debt of " + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(data->clockBehind).count()) +
                " s out of range for the save's time, cut to " +
                std::to_string(std::chrono::duration_cast<std::chrono::seconds>(most).count()) + " s");
    }
    // Set after the root has been initialised. The limit is applied here; the branch above just
    // reports the cut.
    ClockBehind(std::min(data->clockBehind, most));
}

DataTrevalo ProfileTrevalo::Records() const {
    const SegmentList& list = Segments();
    // The indexes follow the list built in Sections and have to be changed along with it.
    const auto statistics = At<ProfileStatistics>(list, 0);
    const auto level = At<ProfileLevel>(list, 1);
    const auto bank = At<ProfileBank>(list, 2);
    const auto leaderboard = At<ProfileLeaderboard>(list, 3);
    const auto race = At<ProfileRace>(list, 4);
    const auto store = At<ProfileStore>(list, 5);
    const auto tasks = At<ProfileTasks>(list, 6);
    const auto wheel = At<ProfileWheel>(list, 7);
    const auto seasons = At<ProfileSeasons>(list, 8);
    const auto garage = At<ProfileGarage>(list, 9);
    const auto daily = At<ProfileDaily>(list, 10);
    const auto monthly = At<ProfileMonthly>(list, 11);
    const auto hardmode = At<ProfileHardmode>(list, 12);
    const auto mailbox = At<ProfileMailbox>(list, 13);
    const auto player = At<ProfilePlayer>(list, 14);
    // An unbuilt root has nothing to write: an invalid record, which writes no save.
    if (!statistics || !level || !bank || !leaderboard || !race || !store || !tasks || !wheel || !seasons || !garage ||
        !daily || !monthly || !hardmode || !mailbox || !player)
        return DataTrevalo();
    // The arguments are positional and follow the section order. The time stamp comes from the
    // profile's own Date() and is saved together with the clock debt, which lets FromData check
    // the one against the other on the next load.
    DataTrevalo records(uid, name, version, DateUtils::ExtUnixTimestamp(Date()), category, statistics->ToData(),
                        level->ToData(), bank->ToData(), leaderboard->ToData(), race->ToData(), store->ToData(),
                        tasks->ToData(), wheel->ToData(), seasons->ToData(), garage->ToData(), daily->ToData(),
                        monthly->ToData(), hardmode->ToData(), mailbox->ToData(), player->ToData());
    records.clockBehind = ClockBehind();
    return records;
}

// The object and the text form both come from Records, so they hold the same content.
std::shared_ptr<DataTrevalo> ProfileTrevalo::ToData() const { return std::make_shared<DataTrevalo>(Records()); }

void ProfileTrevalo::ToText(JsonTextWriter& out) const { Records().ToJsonText(out); }

void ProfileTrevalo::Current(LevelType type, int32_t current, const Callback& callback) {
    ProfileLevel* level = Segment<ProfileLevel>();
    if (!level) {
        // The callback runs even though nothing was changed; a caller that waits for it would
        // otherwise never go on.
        if (callback) callback();
        return;
    }
    level->CurrentLevel(type, current, callback);
}

void ProfileTrevalo::Victory(const Callback& callback) {
    ProfileStatistics* statistics = Segment<ProfileStatistics>();
    ProfileLevel* level = Segment<ProfileLevel>();
    if (statistics && level) {
        // Counted for a win on any type of level, before the type decides what else changes.
        statistics->CarsMoved(ProfileStatistics::Add(statistics->CarsMoved(), level->LevelCarsCount()));
        switch (level->Type()) {
            // The daily task counts a replay as well, since its call stands outside the number
            // test. With 12 saved, winning level 9 adds to the task and leaves 12, while winning
            // level 12 moves it to 13.
            case LevelType::Progress:
                ::ProfileManager::UpdateTask(TaskType::PassLevelMain, 1);
                // A replay, or a level entered past the saved one, leaves the saved level where it is.
                if (level->Number() == statistics->LevelsProgression())
                    statistics->LevelsProgression(ProfileStatistics::Add(statistics->LevelsProgression(), 1));
                break;
            case LevelType::Monthly:
                // A missing monthly section skips this step alone; the daily task and the
                // challenge total still count the win.
                if (auto* monthly = Segment<ProfileMonthly>()) monthly->VictoryLevel(level->Number());
                ::ProfileManager::UpdateTask(TaskType::PassLevelDaily, 1);
                statistics->LevelsChallenge(ProfileStatistics::Add(statistics->LevelsChallenge(), 1));
                break;
            case LevelType::HardmodeBasic:
            case LevelType::HardmodeSuper: {
                // Both hardmode types share these steps, and the flag picks which task and which
                // total the win goes to.
                const bool basic = level->Type() == LevelType::HardmodeBasic;
                if (auto* hardmode = Segment<ProfileHardmode>()) hardmode->PassLevel(level->Type(), level->Number());
                ::ProfileManager::UpdateTask(basic ? TaskType::PassLevelHard : TaskType::PassLevelSuperHard, 1);
                if (basic) statistics->LevelsHard(ProfileStatistics::Add(statistics->LevelsHard(), 1));
                else statistics->LevelsSuperHard(ProfileStatistics::Add(statistics->LevelsSuperHard(), 1));
                break;
            }
        }
    }
    ProfileRace* race = Segment<ProfileRace>();
    // Stands outside the block above, so an open race gets its point for a win on any level type,
    // even if the statistics or the level section is missing.
    if (race && race->IsOpen()) race->UpdateScore(uid, TimeSessions(), 1);
    // Runs last, so the callback finds the progression, the totals and the race score already
    // updated.
    if (callback) callback();
}

void ProfileTrevalo::Restart(bool clear, const Callback& callback) {
    ProfileLevel* level = Segment<ProfileLevel>();
    if (!level) {
        if (callback) callback();
        return;
    }
    // The stage is reset before the restart, so the restart and its callback meet the level at its
    // reset stage.
    level->ResetStage();
    level->RestartLevel(clear, callback);
}

void ProfileTrevalo::NextStage(const Callback& callback) {
    ProfileLevel* level = Segment<ProfileLevel>();
    if (!level) {
        if (callback) callback();
        return;
    }
    // Advancing comes first for the same reason: the restart must find the new stage. The saved
    // progression is not touched here; that moves in Victory, when the whole level is won.
    level->AdvanceStage();
    level->RestartLevel(true, true, callback);
}

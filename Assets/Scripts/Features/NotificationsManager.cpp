/*
 * Decides which badges and "new" marks are lit and tells listeners when to ask again.
 * HasNotification works out a badge from the profile sections at the moment of the call, while the
 * marks also depend on seen and waiting flags kept in the prefs. Changes travel as two events, one
 * for badge ids and one for single vehicle or avatar keys, and a change of a seen flag raises both
 * when the key belongs to a group. Bank changes are not announced at once: the handler stores a
 * callback that UpdateManager runs. Subscriptions are made in AwakeManager and must be removed
 * before the object goes away, because their handlers capture it.
 */
#include "Assets/Scripts/Features/NotificationsManager.h"

#include <algorithm>

#include "Assets/Scripts/Features/FeatureGate.h"
#include "Assets/Scripts/Features/ProfileDaily.h"
#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Features/ProfileSeason.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/Features/ProfileWheel.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Profile/IProfileBank.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace {

using Prefs = Quorvik::Engine::PlayerPrefsUtils;

// The section may be absent, so each caller tests the pointer and treats null as nothing to show.
template <typename T>
T* Section() {
    return Quorvik::Engine::ProfileManager::Segment<T>();
}

// Reverses VehicleKey: a vehicle's key is the name of its enum value, and a key that parses as one
// is taken for a vehicle. Renaming an enum value therefore loses the seen and waiting flags stored
// under the old name.
bool ParseVehicle(const std::string& key, VehicleType& type) { return Quorvik::Engine::EnumUtils::TryParse(key, type); }

std::string VehicleKey(const ProfileGarageVehicle& vehicle) { return Quorvik::Engine::EnumUtils::Name(vehicle.Type()); }

bool Waiting(const std::string& key) { return Prefs::GetBool(NotificationsManager::PrefsUnseenWait + key, false); }

// The avatar of the identifier: the last one carrying it.
const ProfileAvatar* FindAvatar(const ProfilePlayer& player, const std::string& key) {
    const auto& avatars = player.Avatars();
    for (auto it = avatars.rbegin(); it != avatars.rend(); ++it)
        if (*it && (*it)->Identifier() == key) return it->get();
    return nullptr;
}

bool MarkVehicle(const ProfileGarageVehicle& vehicle) { return vehicle.AvailableGarageOpen() && vehicle.CanGarageOpen(); }

// An avatar without an access condition gets no mark even though it may be open, since nothing had
// to be earned for it.
bool MarkAvatar(const ProfileAvatar& avatar) { return avatar.ConditionType() != AccessCondition::None && avatar.IsOpen(); }

// Three outcomes: dark when no race is available, lit when one is available but no board is open,
// and otherwise lit only while the open board has something to claim.
bool RaceLit(const ProfileRace& race) {
    if (!race.AvailableBoard({}, {})) return false;
    const auto board = race.RaceBoard({}, {});
    // With no open board a race can be started.
    if (!board || !board->IsOpen()) return true;
    return board->CanClaim();
}

// The board is an output of AvailableBoard, so that call must stay first in the chain; the pointer
// is tested separately before use.
bool LeaderboardLit(const ProfileLeaderboard& leaderboard) {
    std::shared_ptr<Quorvik::Engine::ScoreBoard> board;
    return leaderboard.AvailableBoard(board) && board && board->CanClaim();
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const std::vector<std::string>& NotificationsManager::Identities() {
    static const std::vector<std::string> identities = {GiftDaily, GiftStore,   Hardmode,    HardmodeBasic, HardmodeSuper,
                                                        Monthly,   Race,        Tasks,       Wheel,         Leaderboard,
                                                        SeasonEvent, Garage,    Avatar,      ContextTasks};
    return identities;
}

// Covers an object destroyed without DestroyManager. If that already ran, the handles are empty
// and nothing is removed twice.
NotificationsManager::~NotificationsManager() { Unsubscribe(); }

void NotificationsManager::UpdateNotification(const std::string& identity) {
    NotificationsManager* manager = Running();
    if (manager == nullptr) return;
    // The garage flags are brought up to date before the event, so a listener that calls
    // HasNotification in response reads the new state. The comparison is by content, as identity
    // is a std::string.
    if (identity == Garage)
        if (const ProfileGarage* garage = Section<ProfileGarage>()) manager->UpdateTempNotificationGarageGroup(*garage);
    OnFeatureNotificationChange.Raise(manager, identity);
}

bool NotificationsManager::HasNotification(const std::string& identity) const {
    if (identity == GiftDaily) {
        const ProfileDaily* daily = Section<ProfileDaily>();
        return daily != nullptr && (daily->IsDailyTimerReach() || daily->HasGiftMonthAvailable());
    }
    if (identity == GiftStore) {
        const ProfileStore* store = Section<ProfileStore>();
        return store != nullptr && store->HasAvailableGifts();
    }
    // The parent badge is the union of its two parts. Announcing a part does not announce the
    // parent, so a caller has to raise both ids if both are displayed.
    if (identity == Hardmode) return HasNotification(HardmodeBasic) || HasNotification(HardmodeSuper);
    if (identity == HardmodeBasic || identity == HardmodeSuper) {
        const ProfileHardmode* hardmode = Section<ProfileHardmode>();
        if (hardmode == nullptr || !hardmode->IsOpen()) return false;
        return identity == HardmodeBasic ? hardmode->HasAvailableLevelsBasic() : hardmode->HasAvailableLevelsSuper();
    }
    if (identity == Monthly) {
        const ProfileMonthly* monthly = Section<ProfileMonthly>();
        return monthly != nullptr && monthly->IsPlayAttemptsAvailable();
    }
    if (identity == Race) {
        const ProfileRace* race = Section<ProfileRace>();
        return race != nullptr && RaceLit(*race);
    }
    if (identity == Tasks) {
        const ProfileTasks* tasks = Section<ProfileTasks>();
        return tasks != nullptr && tasks->IsActive() && (tasks->HasCompletedTasks() || tasks->HasAvailableGift());
    }
    if (identity == Wheel) {
        const ProfileWheel* wheel = Section<ProfileWheel>();
        return wheel != nullptr && wheel->AvailableFree();
    }
    if (identity == Leaderboard) {
        const ProfileLeaderboard* leaderboard = Section<ProfileLeaderboard>();
        return leaderboard != nullptr && LeaderboardLit(*leaderboard);
    }
    if (identity == SeasonEvent) {
        // Season reports through its return value and the output pointer, and both are checked
        // before the rewards are asked for.
        const ProfileSeasons* seasons = Section<ProfileSeasons>();
        ProfileSeason* season = nullptr;
        return seasons != nullptr && seasons->Season(season) && season != nullptr && season->HasAvailableRewards();
    }
    if (identity == Garage) {
        const ProfileGarage* garage = Section<ProfileGarage>();
        if (garage == nullptr) return false;
        const auto& vehicles = garage->Vehicles();
        for (auto it = vehicles.rbegin(); it != vehicles.rend(); ++it) {
            const ProfileGarageVehicle* vehicle = it->get();
            // The seen flag is a map lookup; the garage's tests walk the sections.
            if (vehicle == nullptr || SeenTemporaryNotification(VehicleKey(*vehicle))) continue;
            // The badge is stricter than a single mark: the vehicle must also be available in the
            // garage, which HasTemporaryNotification does not ask. A vehicle can thus have a mark
            // while the badge stays dark.
            if (vehicle->AvailableInGarage() && MarkVehicle(*vehicle)) return true;
        }
        return false;
    }
    if (identity == Avatar) {
        const ProfilePlayer* player = Section<ProfilePlayer>();
        if (player == nullptr) return false;
        for (const auto& avatar : player->Avatars())
            if (avatar && MarkAvatar(*avatar) && !SeenTemporaryNotification(avatar->Identifier())) return true;
        return false;
    }
    // "context_tasks" is announced but never lit; so is every id outside the table.
    return false;
}

// Tells whether the item qualifies for a mark, regardless of the seen flag;
// HasActiveTempNotification combines the two. A key that parses as a vehicle type is never looked
// up among the avatars, even when the garage lacks that vehicle.
bool NotificationsManager::HasTemporaryNotification(const std::string& key) const {
    VehicleType type{};
    if (ParseVehicle(key, type)) {
        const ProfileGarage* garage = Section<ProfileGarage>();
        if (garage == nullptr) return false;
        for (const auto& vehicle : garage->Vehicles())
            if (vehicle && vehicle->Type() == type) return MarkVehicle(*vehicle);
        return false;
    }
    const ProfilePlayer* player = Section<ProfilePlayer>();
    const ProfileAvatar* avatar = player != nullptr ? FindAvatar(*player, key) : nullptr;
    return avatar != nullptr && MarkAvatar(*avatar);
}

// A key that was never stored counts as unseen.
bool NotificationsManager::SeenTemporaryNotification(const std::string& key) const {
    return Prefs::GetBool(PrefsSeen + key, false);
}

// The flag is written before the group is announced, so listeners already read the new value. For
// a vehicle the announcement also runs the garage pass, which can set the waiting flag at once:
// marking a vehicle seen while it cannot be opened leaves it both seen and waiting.
void NotificationsManager::SeenTemporaryNotification(const std::string& key, bool seen) {
    if (SeenTemporaryNotification(key) != seen) {
        Prefs::SetBool(PrefsSeen + key, seen);
        const std::string group = Group(key);
        // A key that is neither a vehicle nor a known avatar has no group; its flag is stored but
        // no badge is announced.
        if (!group.empty()) UpdateNotification(group);
    }
    OnTemporaryNotificationChange.Raise(this, key);
}

// Vehicle names are tried first, matching HasTemporaryNotification, so both methods sort a key
// into the same kind. Avatars are recognised only while the player section exists.
std::string NotificationsManager::Group(const std::string& key) {
    VehicleType type{};
    if (ParseVehicle(key, type)) return Garage;
    if (const ProfilePlayer* player = Section<ProfilePlayer>(); player != nullptr && FindAvatar(*player, key) != nullptr)
        return Avatar;
    return {};
}

bool NotificationsManager::AllowTaskContextNotification(const std::vector<TaskType>& types) const {
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    const ProfileTasks* tasks = Section<ProfileTasks>();
    if (!FeatureGate::Present() || statistics == nullptr || tasks == nullptr || !tasks->IsActive()) return false;
    // Once the overall progress is full, for example 3 of 3, no hint is given whatever the task
    // types are.
    const auto progress = tasks->ProgressTasks();
    if (progress.Value() >= progress.Max() || !statistics->TutorialPass()) return false;
    if (!FeatureGate::IsOpenAndAvailable(FeatureType::DailyQuests)) return false;
    // One task of a listed type is enough. An empty list of types matches nothing and gives false.
    for (const ProfileTaskItem* task : tasks->TasksProgress())
        if (task != nullptr && std::find(types.begin(), types.end(), task->Type()) != types.end()) return true;
    return false;
}

// Runs on each garage announcement and moves a seen, unopened vehicle between two states. Say a
// vehicle is seen while it cannot be opened: the first pass sets waiting, and further passes
// change nothing. When it becomes openable, the next pass clears both flags and the mark is back.
// A vehicle seen while already openable never got the waiting flag, so it stays seen.
void NotificationsManager::UpdateTempNotificationGarageGroup(const ProfileGarage& garage) {
    const auto& vehicles = garage.Vehicles();
    for (auto it = vehicles.rbegin(); it != vehicles.rend(); ++it) {
        const ProfileGarageVehicle* vehicle = it->get();
        if (vehicle == nullptr) continue;
        const std::string key = VehicleKey(*vehicle);
        if (!vehicle->IsOpen() && SeenTemporaryNotification(key)) {
            const bool open = vehicle->CanGarageOpen();
            const bool waiting = Waiting(key);
            if (open && waiting) {
                // Seen while out of reach: now that it can be opened its mark shows again.
                Prefs::SetBool(PrefsSeen + key, false);
                // Both flags must go together. If waiting stayed set, the pass after the player
                // looked again would find the vehicle openable and waiting, and would clear the
                // seen flag once more. The prefs are written directly because
                // SeenTemporaryNotification would announce the garage and start this walk again
                // from inside itself.
                Prefs::SetBool(PrefsUnseenWait + key, false);
            } else if (!open && !waiting) {
                Prefs::SetBool(PrefsUnseenWait + key, true);
            }
        }
        // Raised for each vehicle, changed or not, because whether it can be opened may have
        // changed without any flag moving.
        OnTemporaryNotificationChange.Raise(this, key);
    }
}

// Seeds the flags so that vehicles already within reach at the first start do not all show up as
// new. The garage is taken from the user passed in, not from the Section helper.
void NotificationsManager::InitializeTemporaryNotifications(Quorvik::Engine::ProfileUser<>* user) {
    if (Prefs::GetBool(PrefsInitialized, false)) return;
    if (const ProfileGarage* garage = user != nullptr ? user->Segment<ProfileGarage>() : nullptr) {
        const auto& vehicles = garage->Vehicles();
        for (auto it = vehicles.rbegin(); it != vehicles.rend(); ++it) {
            const ProfileGarageVehicle* vehicle = it->get();
            if (vehicle != nullptr && vehicle->AvailableGarageOpen() && vehicle->AvailableGarageBuy())
                SeenTemporaryNotification(VehicleKey(*vehicle), true);
        }
    }
    Prefs::SetBool(PrefsInitialized, true);
}

void NotificationsManager::AwakeManager() {
    AbstractManager::AwakeManager();
    // Drops earlier subscriptions first. Waking twice would otherwise overwrite the handles, and
    // the first pair of handlers could no longer be removed.
    Unsubscribe();
    handlePlayUser = Quorvik::Engine::ProfileManager::OnDidPlayUser().Add(
        [this](Quorvik::Engine::ProfileUser<>* user) { InitializeTemporaryNotifications(user); });
    handleBank = Quorvik::Engine::IProfileBank::OnValueChange().Add(
        [this](Quorvik::Engine::IProfileBank*, const Quorvik::Engine::MoneyValue&, const Quorvik::Engine::MoneyValue&) {
            // Assigning replaces a refresh that is still pending, so five bank changes before the
            // next update lead to one round of announcements. The inner lambda captures nothing
            // and looks the manager up again through UpdateNotification.
            updateCallback = [] {
                for (const char* identity : {Monthly, Race, Garage, ContextTasks}) UpdateNotification(identity);
            };
        });
}

void NotificationsManager::UpdateManager() {
    AbstractManager::UpdateManager();
    if (!updateCallback) return;
    // The callback is moved out and the member cleared before the call. A listener that changes
    // the bank meanwhile can then store a new refresh for the next update; clearing afterwards
    // would lose it. The explicit nullptr is needed because a moved-from std::function is not
    // guaranteed to be empty.
    const auto callback = std::move(updateCallback);
    updateCallback = nullptr;
    callback();
}

// A pending refresh is dropped rather than run, so nothing is announced during shutdown.
void NotificationsManager::DestroyManager() {
    Unsubscribe();
    updateCallback = nullptr;
    AbstractManager::DestroyManager();
}

// Shared by AwakeManager, DestroyManager and the destructor in whatever order they come. Resetting
// the handles makes a repeated call do nothing.
void NotificationsManager::Unsubscribe() {
    if (handlePlayUser.Valid()) Quorvik::Engine::ProfileManager::OnDidPlayUser().Remove(handlePlayUser);
    if (handleBank.Valid()) Quorvik::Engine::IProfileBank::OnValueChange().Remove(handleBank);
    handlePlayUser = {};
    handleBank = {};
}

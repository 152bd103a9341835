/*
 * Builds the player's name and avatars from the saved record, turns them back into data, and
 * judges by the statistics section which avatars may be opened. New works from the record and the
 * settings alone; Load then does the work that reads the user's other sections. The chosen avatar
 * is a separate object beside the listed ones, so the two are matched by identifier. The getters
 * at the end read sibling sections through Section and fall back to zero when one is absent.
 */
#include "Assets/Scripts/Profile/ProfilePlayer.h"

#include <algorithm>
#include <charconv>

#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/Profile/FeatureSections.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Profile/ProfileUser.h"

using namespace Quorvik::Engine;

namespace {

// The whole text has to be one number: "12" passes, while "", "12a", " 12" and a number too large
// for 64 bits fail. A failed call may still have written `value` ("12a" leaves 12 in it), so read
// it only after true.
bool Integer(const std::string& text, int64_t& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

// Avatars.

std::shared_ptr<ProfileAvatar> ProfileAvatar::New(const ProfileSettings::AvatarSetup& setup,
                                                  const std::shared_ptr<DataAvatar>& data) {
    auto avatar = std::make_shared<ProfileAvatar>();
    avatar->setup = setup;
    avatar->isOpen = data && data->identifier == setup.identifier ? data->isOpen : true;
    return avatar;
}

// Without a saved record an avatar starts closed here, whereas the chosen avatar starts open. Null
// records are skipped, and a record whose identifier has no row is left out, so it is also gone
// from the next ToData.
std::vector<std::shared_ptr<ProfileAvatar>> ProfileAvatar::New(const std::vector<ProfileSettings::AvatarSetup>& settings,
                                                               const DataList<DataAvatar>& data) {
    std::vector<std::shared_ptr<ProfileAvatar>> list;
    for (const auto& row : settings) {
        auto avatar = std::make_shared<ProfileAvatar>();
        avatar->setup = row;
        const auto saved = std::find_if(data.begin(), data.end(), [&](const std::shared_ptr<DataAvatar>& record) {
            return record && record->identifier == row.identifier;
        });
        avatar->isOpen = saved != data.end() && (*saved)->isOpen;
        list.push_back(std::move(avatar));
    }
    return list;
}

std::shared_ptr<DataAvatar> ProfileAvatar::ToData() const { return std::make_shared<DataAvatar>(Identifier(), isOpen); }

ProfilePlayer* ProfileAvatar::Player() const {
    ProfilePlayer* player = nullptr;
    TrySegment(player);
    return player;
}

// Compares identifiers because the chosen avatar is a copy; a pointer comparison would fail for
// the listed avatar it was made from.
bool ProfileAvatar::IsPlayer() const {
    const ProfilePlayer* player = Player();
    return player && player->PlayerAvatar() && player->PlayerAvatar()->Identifier() == Identifier();
}

bool ProfileAvatar::IsAvailable() const {
    const ProfilePlayer* player = Player();
    return player && player->IsAvatarAvailable(*this);
}

// Conditions without a text of their own, None included, fall to the "soon" text.
std::string ProfileAvatar::FormatRequirements() const {
    switch (ConditionType()) {
        case AccessCondition::HardmodeSuper:
            return StringExtension::ExtFormat(LocalisationSettings::RequirementConditionHardmodeSuper(), {ConditionValue()});
        case AccessCondition::HardmodeBasic:
            return StringExtension::ExtFormat(LocalisationSettings::RequirementConditionHardmodeBasic(), {ConditionValue()});
        case AccessCondition::Progress:
            return StringExtension::ExtFormat(LocalisationSettings::RequirementVehicleLevel(), {ConditionValue()});
        default: return LocalisationSettings::RequirementVehicleSoon();
    }
}

// The section.

std::shared_ptr<ProfilePlayer> ProfilePlayer::New(StackLog&, const std::shared_ptr<DataPlayer>& data) {
    auto player = std::make_shared<ProfilePlayer>();
    // A blank saved name reads as none, as a typed blank is refused: boards drop blank names.
    player->name = data && !SettingAsset::IsBlank(data->playerName) ? data->playerName : ProfileSettings::DefaultName();
    const std::shared_ptr<DataAvatar> chosen = data ? data->playerAvatar : nullptr;
    const auto* row = ProfileSettings::SetupAvatar(chosen && !chosen->identifier.empty() ? chosen->identifier : "");
    // An empty avatar table: the saved choice is kept as it was, with no list.
    player->avatar = row ? ProfileAvatar::New(*row, chosen)
                         : ProfileAvatar::New(ProfileSettings::AvatarSetup{}, nullptr);
    // The placeholder was built from an empty row, so the saved identifier and open mark are put
    // back by hand; otherwise the next ToData would overwrite the player's choice with a blank
    // one.
    if (!row && chosen) {
        player->avatar->setup.identifier = chosen->identifier;
        player->avatar->isOpen = chosen->isOpen;
    }
    player->AppendItems(ProfileAvatar::New(ProfileSettings::SetupAvatars(), data ? data->avatars : DataList<DataAvatar>{}));
    player->initialized = data && data->initialized;
    return player;
}

// The callback passed on holds a bare `this`, so the section must outlive the load. Avatars with
// no condition are opened here because a new row has no record and starts closed. A failed load
// changes nothing here, but the caller is still told.
void ProfilePlayer::Load(Callback callback) {
    ProfileSegment::Load([this, callback](bool ok) {
        if (ok) {
            Migrate();
            for (const auto& item : Avatars()) {
                if (item->ConditionType() == AccessCondition::None) TryOpenAvatar(*item);
            }
        }
        if (callback) callback(ok);
    });
}

// Returns before setting `initialized` when there are no statistics, so a later load can still do
// the work. Once set, the flag is saved by ToData and the estimate is not made again.
void ProfilePlayer::Migrate() {
    ProfileStatistics* statistics = Section<ProfileStatistics>();
    if (!statistics) return;
    if (!initialized) {
        const auto& factors = ProfileSettings::MigrationParameters();
        // The estimate takes one level off the count and never goes below zero: a count of 11
        // gives 10, so 3 cars per level would make 30, and a count of 0 gives 0.
        const int64_t passed = std::max<int64_t>(static_cast<int64_t>(statistics->LevelsCount()) - 1, 0);
        statistics->CarsMoved(ProfileStatistics::Add(0, passed * factors.carsPerLevel));
        statistics->CoinsMoneyEarned(BigValue(ProfileStatistics::Add(0, passed * factors.coinsPerLevel)));
        statistics->HintsEarned(ProfileStatistics::Add(0, passed * factors.hintsPerLevel));
        statistics->SirensEarned(ProfileStatistics::Add(0, passed * factors.sirensPerLevel));
        initialized = true;
    }
    // Stands outside the `initialized` check, so a balance left in the CoinsEarned counter is
    // handed over on any load. Setting the counter to zero afterwards keeps the next load from
    // handing over the same coins again.
    if (statistics->CoinsEarned() >= 1) {
        statistics->CoinsMoneyEarned(BigValue(statistics->CoinsEarned()));
        statistics->CoinsEarned(0);
    }
}

std::shared_ptr<DataPlayer> ProfilePlayer::ToData() const {
    DataList<DataAvatar> avatars;
    for (const auto& item : Avatars()) avatars.push_back(item->ToData());
    return std::make_shared<DataPlayer>(name, avatar ? avatar->ToData() : nullptr, std::move(avatars), initialized);
}

bool ProfilePlayer::UpdateName(const std::string& value) {
    if (SettingAsset::IsBlank(value)) return false;
    name = value;
    OnNameUpdate.Raise(this);
    return true;
}

// Picking the avatar already chosen raises no event. The new choice is a copy that takes its open
// mark from `value` at this moment, so opening the listed avatar later does not change it. Whether
// the avatar is open is not checked here; that is left to the caller.
void ProfilePlayer::UpdateAvatar(const std::shared_ptr<ProfileAvatar>& value) {
    if (!value || (avatar && avatar->Identifier() == value->Identifier())) return;
    avatar = ProfileAvatar::New(value->setup, value->ToData());
    OnAvatarUpdate.Raise(this);
}

// True means the avatar went from closed to open in this call; an avatar that was already open
// gives false.
bool ProfilePlayer::TryOpenAvatar(ProfileAvatar& profile) {
    if (profile.IsOpen() || !IsAvatarAvailable(profile)) return false;
    profile.Open();
    return true;
}

// Tells whether the condition is met, not whether the avatar is open. Without statistics, and for
// conditions other than the three counted ones, the answer is true.
bool ProfilePlayer::IsAvatarAvailable(const ProfileAvatar& profile) const {
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    if (!statistics) return true;
    int32_t counter = 0;
    switch (profile.ConditionType()) {
        case AccessCondition::Progress: counter = statistics->LevelsProgression(); break;
        case AccessCondition::HardmodeBasic: counter = statistics->LevelsHard(); break;
        case AccessCondition::HardmodeSuper: counter = statistics->LevelsSuperHard(); break;
        default: return true;
    }
    int64_t value = 0;
    // The counter has to exceed the value: a condition of "10" is unmet at 10 and met at 11. Text
    // that is not a whole number keeps the avatar unavailable.
    return Integer(profile.ConditionValue(), value) && value < counter;
}

// Goes in list order and only finds the avatar; opening it is a separate call to TryOpenAvatar.
// `profile` is reset to null when there is none.
bool ProfilePlayer::FirstAvailableAvatar(std::shared_ptr<ProfileAvatar>& profile) const {
    for (const auto& item : Avatars()) {
        if (!item->IsOpen() && IsAvatarAvailable(*item)) {
            profile = item;
            return true;
        }
    }
    profile = nullptr;
    return false;
}

// Null when the section has no user or the user lacks a T, so callers must test the result.
template <typename T>
T* ProfilePlayer::Section() const {
    T* section = nullptr;
    if (User()) User()->TrySegment(section);
    return section;
}

int32_t ProfilePlayer::StatisticsLevelsPassed() const {
    const auto* s = Section<ProfileStatistics>();
    return s ? s->LevelsCount() - 1 : 0;
}
int32_t ProfilePlayer::StatisticsCarsMoved() const {
    const auto* s = Section<ProfileStatistics>();
    return s ? s->CarsMoved() : 0;
}
int32_t ProfilePlayer::StatisticsHintsEarned() const {
    const auto* s = Section<ProfileStatistics>();
    return s ? s->HintsEarned() : 0;
}
int32_t ProfilePlayer::StatisticsSirensEarned() const {
    const auto* s = Section<ProfileStatistics>();
    return s ? s->SirensEarned() : 0;
}
BigValue ProfilePlayer::StatisticsCoinsEarned() const {
    const auto* s = Section<ProfileStatistics>();
    return s ? s->CoinsMoneyEarned() : BigValue::Zero;
}
int32_t ProfilePlayer::GarageCarsOwned() const {
    const auto* garage = Section<ProfileGarage>();
    return garage ? garage->MeasureOwnedVehicles() : 0;
}
LeagueType ProfilePlayer::LeaderboardLeague() const { return FeatureSections::League(*this); }

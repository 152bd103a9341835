/*
 * Holds the rules and running state of the level being played: its elements, the moves or lives
 * left, the money earned and whether it is won or lost. CurrentLevel() picks the set-up for a
 * track, Apply() stores its limits, and RestartLevel() resets the counters and builds the elements
 * of the current stage. During play, touches and penalties change elements and counters, and
 * CheckPlayable() turns the result into a state and reports changes. Counters and state are shared
 * by these steps, so a restart or revive must reset them before the next check.
 */
#include "Assets/Scripts/Board/ProfileLevel.h"

#include <algorithm>
#include <climits>

#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileMonthlyMonth.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Runtime/Engine/Collections/ListExtension.h"
#include "Runtime/Engine/Utils/RandomUtils.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Runtime/Engine/Values/ValueLog.h"

using Quorvik::Engine::CostValue;
using Quorvik::Engine::EnumUtils;
using Quorvik::Engine::ListExtension;
using Quorvik::Engine::MoneyValue;
using Quorvik::Engine::ProfileUser;

ProfileElement::ProfileElement(int32_t uid, ElementType type, GoalType goal, VehicleType vehicle, int32_t param,
                               std::vector<int32_t> intParams)
    : uid(uid), type(type), goal(goal), vehicle(vehicle), param(param), intParams(std::move(intParams)) {}

std::shared_ptr<ProfileElement> ProfileElement::New(const BuilderSettings::Element& builderElement,
                                                    VehicleType vehicle) {
    return std::make_shared<ProfileElement>(builderElement.uid, builderElement.element, builderElement.goal, vehicle,
                                            builderElement.param, builderElement.intParams);
}

namespace {
// The running season's event vehicle takes the place of between its fewest and most looks.
// Looks before `from` (the month's vehicle) stay.
void PlaceSeasonVehicles(ProfileUser<void>* user, std::vector<VehicleType>& pool, size_t from) {
    ProfileSeasons* seasons = nullptr;
    ProfileSeason* season = nullptr;
    if (user == nullptr || pool.size() <= from || !user->TrySegment(seasons) || !seasons->Season(season) || !season->IsAvailable() ||
        season->IsWin())
        return;
    // The draw is given most + 1 so that the most itself can come up: 2 and 4 give 2, 3 or 4.
    // INT32_MAX is passed unchanged because adding one would overflow.
    const auto [least, most] = season->AmountVehicle();
    // A range written upside down places its fewest.
    int32_t count = least >= most ? least : Quorvik::Engine::RandomUtils::Range(least, most < INT32_MAX ? most + 1 : most);
    if (count <= 0) return;
    const auto size = static_cast<int32_t>(pool.size());
    if (count >= size) {
        std::fill(pool.begin() + static_cast<std::ptrdiff_t>(from), pool.end(), season->TypeVehicle());
        return;
    }
    // Taking positions from a shuffled list, instead of drawing them one by one, keeps one slot
    // from being chosen twice.
    const std::vector<int32_t> positions = Quorvik::Engine::RandomUtils::Shuffle(static_cast<int32_t>(from), size);
    // Fewer slots than the pool's size are open when some are reserved. With 6 looks, 1 reserved
    // and a count of 5, the 5 open slots are all replaced.
    count = std::min(count, static_cast<int32_t>(positions.size()));
    for (int32_t i = 0; i < count; ++i) pool[static_cast<size_t>(positions[static_cast<size_t>(i)])] = season->TypeVehicle();
}
}  // namespace

ProfileElement::List ProfileElement::New(const BuilderSettings::Builder& builder, ProfileUser<void>* user,
                                         const List& previous, LevelType levelType) {
    // Counts only the plain Vehicle type, because the other elements take no look from the pool.
    const auto cars = static_cast<size_t>(std::count_if(builder.elements.begin(), builder.elements.end(),
                                                        [](const auto& e) { return e.element == ElementType::Vehicle; }));
    // The equipped looks in cyclic garage order, topped up with the default look.
    std::vector<VehicleType> pool;
    size_t reserved = 0;
    ProfileGarage* garage = nullptr;
    if (user != nullptr && user->TrySegment(garage)) {
        // A monthly level shows the month's vehicle first.
        ProfileMonthly* monthly = nullptr;
        VehicleType reward{};
        ProfileGarageVehicle* held = nullptr;
        // The month's vehicle is used only if the garage holds it; otherwise nothing is reserved.
        if (levelType == LevelType::Monthly && cars > 0 && user->TrySegment(monthly) &&
            monthly->CurrentMonthlyVehicleReward(reward) && garage->TryGetVehicle(reward, held))
            pool.push_back(reward);
        reserved = pool.size();
        std::vector<VehicleType> equipped;
        for (const auto& vehicle : garage->Vehicles())
            if (vehicle->IsEquipped()) equipped.push_back(vehicle->Type());
        // With 5 cars, 1 reserved look and A and B equipped, this appends A, B, A, B. The empty
        // test comes first and guards the modulo against a zero divisor.
        for (size_t i = 0; !equipped.empty() && i + reserved < cars; ++i) pool.push_back(equipped[i % equipped.size()]);
    }
    while (pool.size() < cars) pool.push_back(GarageSettings::DefaultVehicle());
    // Must run before the shuffle: the reserved look is protected by its position at the front,
    // and shuffling first would lose that position.
    PlaceSeasonVehicles(user, pool, reserved);
    ListExtension::ExtShuffler(pool);

    List result;
    size_t next = 0;
    for (const BuilderSettings::Element& element : builder.elements) {
        if (ElementTypeExtension::IsEmpty(element.element)) continue;
        VehicleType look = GarageSettings::DefaultVehicle();
        if (element.element == ElementType::Vehicle) {
            // An element that was already there, matched by uid, keeps its look and uses up no
            // pool entry, so cars do not change appearance when the board is rebuilt without
            // clearing.
            const auto kept = std::find_if(previous.begin(), previous.end(),
                                           [&](const auto& item) { return item && item->Uid() == element.uid; });
            if (kept != previous.end()) {
                look = (*kept)->Vehicle();
            } else if (next < pool.size()) {
                look = pool[next++];
            }
        }
        // A new element is made even for a kept uid. Only the look is carried over, not whether
        // the old one had passed or crashed.
        result.push_back(New(element, look));
    }
    return result;
}

// The special cars are tested before the common reward, which would otherwise cover them too. A
// cash van pays its own param in coins, so param 30 pays 30, and zero or less pays nothing.
CostValue ProfileElement::Reward() const {
    if (!ElementTypeExtension::IsCar(type)) return {};
    if (ElementTypeExtension::IsAmbulance(type)) return ProgressSettings::AmbulancePassReward();
    if (ElementTypeExtension::IsCashVan(type)) {
        return param > 0 ? CostValue::New({MoneyValue::New(MoneyType::Coins, param)}) : CostValue();
    }
    return ProgressSettings::VehiclePassReward();
}

// The amount can differ between moves and lives mode for gas trucks and lights, so the level's
// mode is looked up at the time of the call.
int32_t ProfileElement::Penalty() const {
    if (ElementTypeExtension::IsCar(type)) {
        return type == ElementType::GasTruck ? ProgressSettings::GasTruckPenalty(IsLevelModeLives())
                                             : ProgressSettings::VehiclePenalty;
    }
    if (type == ElementType::Light) return ProgressSettings::LightPenalty(IsLevelModeLives());
    return 0;
}

bool ProfileElement::IsLevelModeLives() const {
    ProfileLevel* level = nullptr;
    // An element that belongs to a segment with a user finds the level through that user,
    // otherwise through its own lookup. If neither finds a level, the answer is moves mode.
    if (segment != nullptr && segment->User() != nullptr) {
        if (!segment->User()->TrySegment(level)) return false;
    } else if (!TrySegment(level)) {
        return false;
    }
    return level->IsAttemptsModeLives();
}

// Creates the level's counters from a saved or given number but builds no elements; those come
// with a restart. A saved number wins over levelNumber, and a missing or unreadable saved type
// becomes Progress.
std::shared_ptr<ProfileLevel> ProfileLevel::New(Quorvik::Engine::StackLog& log, int32_t levelNumber,
                                                const int32_t* savedNumber, const std::string* savedType) {
    auto level = std::make_shared<ProfileLevel>();
    level->number = savedNumber != nullptr ? *savedNumber : levelNumber;
    if (savedType == nullptr || !EnumUtils::TryParse(*savedType, level->type)) level->type = LevelType::Progress;
    ProgressSettings::LevelSetupValue setup;
    if (!ProgressSettings::LevelSetup(level->number, setup)) {
        log.Log("Not found progress for level <" + std::to_string(level->number) + ">");
        // An unknown level is logged and goes on with an empty set-up instead of failing, so
        // callers still receive an object.
        setup = {};
    }
    level->Apply(setup);
    // Apply() sets the maximum number of moves but not the moves left, so they are filled in here.
    level->moveAttemptsLeft = setup.turns;
    level->livesAttemptsLeft = setup.lives;
    level->coins = MoneyValue::New(MoneyType::Coins, setup.coins);
    level->cups = MoneyValue::New(MoneyType::Cups, setup.cups);
    level->season = MoneyValue::New(MoneyType::Season, 0);
    level->setupReward = {};
    level->playableState = PlayableState::Playable;
    return level;
}

// Stores the limits and modes and returns to the first stage. Any non-zero lives value selects
// lives mode, even if turns are given as well, and a positive coin value makes the coins fixed, so
// passing cars pay nothing. The type must be set beforehand because the level name is derived from
// it.
void ProfileLevel::Apply(const ProgressSettings::LevelSetupValue& setup) {
    generator = setup.builder;
    stageIndex = 0;
    moveAttemptsMax = setup.turns;
    isFixedCoins = setup.coins > 0;
    livesAttemptsMax = setup.lives;
    livesAttemptsLeft = setup.lives;
    isAttemptsModeLives = setup.lives != 0;
    levelName = LevelNameFromType(type);
}

void ProfileLevel::CurrentLevel(LevelType levelType, int32_t levelNumber, const Callback& callback) {
    // A monthly or hard-mode level builds from its track's row (a hard one from the fallback
    // build when its track lacks it); without the section, and for the main track, the progress
    // list is read.
    ProgressSettings::LevelSetupValue setup;
    ProfileMonthly* monthly = nullptr;
    if (levelType == LevelType::Monthly && User() != nullptr && User()->TrySegment(monthly)) {
        const MonthlySettings::Builder build = monthly->SetupBuilder(levelNumber);
        // An empty build has no board: the level restarts into nothing but its callback.
        if (!build.levelBuilder.empty()) setup.builder = {build.levelBuilder};
        setup.turns = build.levelTurns;
        setup.cups = build.levelCups;
        setup.coins = build.levelCoins;
        setup.lives = build.levelLives;
    } else if (ProfileHardmode* hardmode = nullptr;
               LevelTypeExtension::IsHardmode(levelType) && User() != nullptr && User()->TrySegment(hardmode)) {
        const HardmodeSettings::Builder build = hardmode->SetupBuilder(levelType, levelNumber);
        // The values are filled by position, so their order must match the fields of
        // LevelSetupValue.
        setup = {{build.builder}, build.turns, build.cups, build.coins, build.lives};
    } else if (!ProgressSettings::LevelSetup(levelNumber, setup)) {
        // A level missing from the progress list leaves the current one untouched, but the
        // callback still runs so that a waiting caller can go on.
        if (callback) callback();
        return;
    }
    // Number and type come before Apply(), which names the level by its type, and setupReward
    // comes before the restart, which fills cups, coins and season from it.
    number = levelNumber;
    type = levelType;
    Apply(setup);
    setupReward = {setup.cups, setup.coins, 0};
    RestartLevel(true, false, callback);
}

// Restarts the stage at stageIndex. With no such stage nothing is reset and only the callback
// runs.
void ProfileLevel::RestartLevel(bool clear, bool preserveProgress, const Callback& callback) {
    std::string identity;
    if (!TryStageGenerator(identity)) {
        if (callback) callback();
        return;
    }
    RestartLevelWithBuilder(ProgressSettings::LevelBuilder(identity), clear, preserveProgress, callback);
}

// The two flags are independent: clear decides whether cars may keep their looks, and
// preserveProgress whether lives and coins carry over. Moves, cups and season money start again in
// either case.
void ProfileLevel::RestartLevelWithBuilder(const std::shared_ptr<BuilderSettings::Builder>& builder, bool clear,
                                           bool preserveProgress, const Callback& callback) {
    // Set without raising OnPlayableStateChanged. The next CheckPlayable() compares with this
    // value, so a new defeat counts as a change again.
    playableState = PlayableState::Playable;
    moveAttemptsLeft = moveAttemptsMax;
    moveAttemptsCar = 0;
    cups = MoneyValue::New(MoneyType::Cups, setupReward.cups);
    season = MoneyValue::New(MoneyType::Season, setupReward.season);
    if (!preserveProgress) {
        livesAttemptsLeft = livesAttemptsMax;
        livesAttemptsTotal = 0;
        coins = MoneyValue::New(MoneyType::Coins, setupReward.coins);
    } else if (isFixedCoins) {
        // Fixed coins add up over preserved restarts: with a reward of 50, a level holding 50 goes
        // on with 100. Without fixed coins, those earned so far simply stay.
        coins = coins + MoneyValue::New(MoneyType::Coins, setupReward.coins);
    }
    // Copied before the clearing and replacing below, so the old elements stay alive while their
    // looks are read.
    const ProfileElement::List previous = Items<ProfileElement>();
    if (clear) ClearItems<ProfileElement>();
    const ProfileElement::List kept = clear ? ProfileElement::List{} : previous;
    // A stage without a readable board keeps no elements, and a board with nothing on it is not a
    // free victory: the level can only be restarted or left.
    isBoardMissing = builder == nullptr;
    builderBoard = builder;
    if (isBoardMissing) {
        Quorvik::Engine::ValueLog::Error("ProfileLevel", "Check logic: level " + std::to_string(number) + " '" +
                                                             levelName + "' has no board for stage " +
                                                             std::to_string(stageIndex));
    }
    ProfileElement::List fresh =
        builder ? ProfileElement::New(*builder, User(), kept, type) : ProfileElement::List{};
    // The elements are in place before the callback runs, so it can already look them up.
    ReplaceItems<ProfileElement>(fresh);
    if (callback) callback();
}

bool ProfileLevel::TryStageGenerator(std::string& identity) const {
    // On failure identity keeps what the caller put in it.
    if (stageIndex < 0 || stageIndex >= StageCount()) return false;
    identity = generator[static_cast<size_t>(stageIndex)];
    return true;
}

// Moves only the index; the elements of the old stage stay until a restart builds the new one.
bool ProfileLevel::AdvanceStage() {
    if (!HasNextStage()) return false;
    ++stageIndex;
    return true;
}

std::string ProfileLevel::Info() const {
    std::string identity;
    TryStageGenerator(identity);
    return identity.substr(0, std::min<size_t>(identity.size(), 20));
}

// Finds the first element with the uid. The pointer is owned by the level's list, so do not keep
// it across a restart, which replaces the elements.
bool ProfileLevel::ElementLevel(int32_t elementUid, ProfileElement*& element) const {
    element = nullptr;
    for (const auto& item : Items<ProfileElement>()) {
        if (item->Uid() == elementUid) {
            element = item.get();
            return true;
        }
    }
    return false;
}

int32_t ProfileLevel::LevelCarsCount() const {
    const auto& list = Items<ProfileElement>();
    return static_cast<int32_t>(
        std::count_if(list.begin(), list.end(), [](const auto& e) { return ElementTypeExtension::IsCar(e->Type()); }));
}

// Unlike LevelCarsCount(), this leaves out cars that are no longer live.
int32_t ProfileLevel::LiveCarsCount() const {
    const auto& list = Items<ProfileElement>();
    return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [](const auto& e) {
        return ElementTypeExtension::IsCar(e->Type()) && e->Live();
    }));
}

// Compares addresses and not uids, so an element of an earlier board is refused even if the
// present board reuses its uid.
bool ProfileLevel::Owns(const ProfileElement* element) const {
    if (element == nullptr) return false;
    const auto& list = Items<ProfileElement>();
    return std::any_of(list.begin(), list.end(), [&](const auto& item) { return item.get() == element; });
}

// pass and penalty are separate flags, and one touch may carry both. Elements that do not belong
// to this level are ignored.
void ProfileLevel::PlayerTouch(ProfileElement* element, bool pass, bool penalty) {
    if (!Owns(element)) return;
    if (pass && !isFixedCoins) {
        const CostValue reward = element->Reward();
        if (!reward.IsEmpty()) SetMoney(Money() + reward);
    }
    // Season money counts cars, one for each that passes while its season is active, whatever the
    // coin mode. It stops at INT32_MAX instead of overflowing.
    if (pass && VehicleTypeExtension::IsSeason(element->Vehicle()))
        if (ProfileSeasons* seasons = nullptr;
            User() != nullptr && User()->TrySegment(seasons) && seasons->IsVehicleSeasonActive(element->Vehicle()))
            season = MoneyValue::New(MoneyType::Season, season.Precision() < INT32_MAX ? season.Precision() + 1 : season.Precision());
    if (penalty) {
        if (ElementTypeExtension::IsCar(element->Type())) ++moveAttemptsCar;
        // Costs moves only; in lives mode this call does nothing, and lives are taken through
        // PlayerPenaltyLive().
        PlayerPenalty(element);
    }
}

void ProfileLevel::SetMoney(const CostValue& money) {
    MoneyValue value;
    // Only the coin part of money is taken over. A value without coins changes nothing and raises
    // no event.
    if (!money.TryGet(Quorvik::Engine::CurrencyValue::Type(MoneyType::Coins), value)) return;
    // Read before the assignment so that the event carries both the old and the new amount.
    const CostValue before = Money();
    coins = value;
    OnMoneyChange.Raise(this, {before, Money()});
}

// Takes moves for a hit and returns the element's full penalty, even if fewer moves were left:
// with 2 left and a penalty of 5, the count stops at 0 and 5 is returned. A result of 0 means that
// nothing was taken and no event was raised.
int32_t ProfileLevel::PlayerPenalty(ProfileElement* element) {
    if (!Owns(element) || isAttemptsModeLives) return 0;
    const int32_t p = element->Penalty();
    if (p <= 0 || moveAttemptsLeft <= 0) return 0;
    moveAttemptsLeft = std::max(0, moveAttemptsLeft - p);
    OnChangeAttempts.Raise(this);
    return p;
}

// Belongs to no element, so there is no ownership test. It takes a single move, and in lives mode
// or with no moves left it does nothing.
int32_t ProfileLevel::PlayerMixerExtraPenalty() {
    if (isAttemptsModeLives || moveAttemptsLeft <= 0) return 0;
    moveAttemptsLeft -= 1;
    OnChangeAttempts.Raise(this);
    return ProgressSettings::ExtraMixerPenalty;
}

int32_t ProfileLevel::PlayerPenaltyLive(ProfileElement* element) {
    if (!Owns(element) || !isAttemptsModeLives) return 0;
    const int32_t p = element->Penalty();
    // Added before the test for remaining lives, so the total goes on growing after
    // livesAttemptsLeft has reached zero.
    livesAttemptsTotal += p;
    if (p <= 0 || livesAttemptsLeft <= 0) return 0;
    livesAttemptsLeft = std::max(0, livesAttemptsLeft - p);
    OnChangeAttempts.Raise(this);
    return p;
}

// False for an empty list. The checks for something live are then false and the negated ones below
// true, so an empty board would count as won; this is why IsCompleted() also asks for
// isBoardMissing.
template <typename Test>
bool ProfileLevel::Any(Test test) const {
    const auto& list = Items<ProfileElement>();
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return test(*e); });
}

bool ProfileLevel::IsLiveVehicles() const {
    return Any([](const ProfileElement& e) { return ElementTypeExtension::IsCar(e.Type()) && e.Live(); });
}
bool ProfileLevel::IsLiveTrains() const {
    return Any([](const ProfileElement& e) { return ElementTypeExtension::IsTrain(e.Type()) && e.Live(); });
}
bool ProfileLevel::IsLiveStageVehicles() const {
    return Any([](const ProfileElement& e) { return ElementTypeExtension::IsStageVehicle(e.Type()) && e.Live(); });
}
bool ProfileLevel::IsLivePedestrians() const {
    // True as long as no pedestrian has been lost, which includes a board that has none.
    return !Any([](const ProfileElement& e) { return e.Type() == ElementType::Pedestrian && !e.Live(); });
}
bool ProfileLevel::IsStageDestinationsExtinguished() const {
    // A board without destination targets passes this check, so they only hold up levels that
    // contain them.
    return !Any([](const ProfileElement& e) {
        return ElementTypeExtension::IsStageDestinationTarget(e.Type()) && !e.Extinguished();
    });
}
bool ProfileLevel::IsCrashed(ElementType elementType) const {
    return Any([&](const ProfileElement& e) { return e.Type() == elementType && e.Crash(); });
}

bool ProfileLevel::IsCompleted() const {
    return !isBoardMissing && !IsLiveVehicles() && IsLivePedestrians() && !IsDefeatedGasTruck() && !IsDefeatedAmbulance() &&
           !IsLiveTrains() && !IsLiveStageVehicles() && IsStageDestinationsExtinguished() &&
           !IsLuckyBoxPendingReward();
}

bool ProfileLevel::IsDefeatedVehicles() const {
    // With no live car left, running out of attempts is no defeat, so the last car may leave on
    // the last move. A negative move count, which Debug_SetMoves() can store, also rules out this
    // kind of defeat, in either mode.
    if (!IsLiveVehicles() || !IsLivePedestrians() || moveAttemptsLeft < 0) return false;
    return isAttemptsModeLives ? livesAttemptsLeft == 0 : moveAttemptsLeft == 0;
}

bool ProfileLevel::IsDefeated() const {
    return (IsDefeatedPedestrians() || IsDefeatedVehicles() || IsDefeatedGasTruck() || IsDefeatedAmbulance() ||
            IsDefeatedFireTruck()) &&
           !IsLuckyBoxPendingReward();
}

ProfileLevel::PlayableState ProfileLevel::GetPlayableState() const {
    // Asked first because a pending lucky box reward holds back both victory and defeat; neither
    // may be reported until it is settled.
    if (IsLuckyBoxPendingReward()) return PlayableState::LuckyBoxPendingReward;
    if (IsCompleted()) return PlayableState::Completed;
    if (IsDefeated()) return PlayableState::Defeated;
    return PlayableState::Playable;
}

void ProfileLevel::CheckPlayable(bool isForceDefeat) {
    const PlayableState state = GetPlayableState();
    if (state != playableState) {
        // Stored before the event is raised, so a handler that calls back in sees the new state
        // and does not trigger the same change again.
        playableState = state;
        OnPlayableStateChanged.Raise(this, state);
    }
    if (isForceDefeat) TryFireForcedDefeat(state);
}

void ProfileLevel::TryFireForcedDefeat(PlayableState state) {
    // Repeats a defeat that was reported earlier and is therefore no change. The second test reads
    // the stored state because a handler of the first event may have revived the level meanwhile,
    // and then nothing is repeated.
    if (state == PlayableState::Defeated && playableState == PlayableState::Defeated) {
        OnPlayableStateChanged.Raise(this, PlayableState::Defeated);
    }
}

// Both rewards are tried, but only the one matching the level's mode can take effect: in moves
// mode the lives are ignored, and the other way round. The state is reset afterwards in either
// case.
void ProfileLevel::Revive(int32_t moves, int32_t lives) {
    TryRewardMoves(moves);
    TryRewardLives(lives);
    ReviveElements();
}

// Restores the attempts that go with a revive for coins; it takes no payment itself.
void ProfileLevel::RewardCoins() {
    const auto& config = ReviveConfig();
    Revive(config.coinsRestoredMoves, config.coinsRestoredLives);
}

void ProfileLevel::RewardTickets() {
    const auto& config = ReviveConfig();
    Revive(config.ticketsRestoredMoves, config.ticketsRestoredLives);
}

void ProfileLevel::RewardLoseScreenOffer() { Revive(AdsSettings::BonusMovesDefeat(), AdsSettings::BonusLivesDefeat()); }

std::shared_ptr<DataLevel> ProfileLevel::ToData() const {
    // The type is written by its enum name, the form that New() parses. Lives, cups, season money
    // and the stage are not passed on.
    return std::make_shared<DataLevel>(number, std::string(EnumUtils::Name(type)), moveAttemptsLeft, coins);
}

std::string ProfileLevel::Identity() const { return IdentityOf(type); }

std::string ProfileLevel::IdentityOf(LevelType type) {
    switch (type) {
        case LevelType::Progress: return "main";
        case LevelType::Monthly: return "monthly";
        case LevelType::HardmodeBasic: return "hard";
        case LevelType::HardmodeSuper: return "super_hard";
    }
    // Reached only by a value outside the four listed types, which gets an empty identity.
    return {};
}

std::string ProfileLevel::LevelNameFromType(LevelType levelType) const {
    std::string name = IdentityOf(levelType);
    ProfileMonthly* monthly = nullptr;
    ProfileMonthlyMonth* month = nullptr;
    // A month with the identifier "05" gives "monthly_05"; with no user, monthly section or active
    // month, the name stays "monthly".
    if (levelType == LevelType::Monthly && User() != nullptr && User()->TrySegment(monthly) &&
        monthly->ActiveMonth(month) && month != nullptr)
        name += "_" + month->Identifier();
    return name;
}

bool ProfileLevel::TryRewardMoves(int32_t value) {
    // Refused while moves remain, so a revive cannot add to a level that is still running. The
    // value is added to what is left: 5 moves on a count of 0 give 5.
    if (isAttemptsModeLives || moveAttemptsLeft > 0) return false;
    moveAttemptsLeft += value;
    OnRewardAttempts.Raise(this);
    return true;
}

bool ProfileLevel::TryRewardLives(int32_t value) {
    // The counterpart of TryRewardMoves() for lives mode; livesAttemptsTotal keeps the lives lost
    // before.
    if (!isAttemptsModeLives || livesAttemptsLeft > 0) return false;
    livesAttemptsLeft += value;
    OnRewardAttempts.Raise(this);
    return true;
}

void ProfileLevel::ReviveElements() {
    // No state event is raised here; listeners learn of the revive from OnResetAttempts. If a
    // cause of defeat remains, the next CheckPlayable() reports it as a new change.
    playableState = PlayableState::Playable;
    OnResetAttempts.Raise(this);
}

void ProfileLevel::RewardLuckyBox(const CostValue& reward) {
    // Paid even in a level with fixed coins, where passing cars earn nothing.
    SetMoney(Money() + reward);
    for (const auto& item : Items<ProfileElement>()) {
        // The crash mark is removed from the lucky boxes before the event, so handlers find the
        // board already settled.
        if (item->Type() == ElementType::LuckyBox) item->Crash(false);
    }
    OnRewardLuckyBox.Raise(this, reward);
}

void ProfileLevel::Debug_SetMoves(int32_t value) {
    if (isAttemptsModeLives) {
        Quorvik::Engine::ValueLog::Error("ProfileLevel", "Level " + std::to_string(number) + " '" + levelName +
                                                             "' is not in moves mode");
        return;
    }
    // Stored without a limit, so zero and negative values are possible; no playable check follows
    // by itself.
    moveAttemptsLeft = value;
    OnChangeAttempts.Raise(this);
}

void ProfileLevel::Settings(std::function<void(Quorvik::Engine::BuilderSettingsEditor*)> callback) {
    // Loads the board only if no restart has set one yet. A board already known to be missing is
    // not looked up again.
    if (!builderBoard && !isBoardMissing) {
        std::string identity;
        if (TryStageGenerator(identity)) builderBoard = ProgressSettings::LevelBuilder(identity);
    }
    // The callback gets null when there is no board. The pointer is borrowed from builderBoard,
    // which a restart replaces, so it should not be kept.
    if (callback) callback(builderBoard.get());
}

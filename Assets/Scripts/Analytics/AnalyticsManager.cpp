/*
 * Turns game happenings into analytics events and hands them to EventGlobal, which takes an event
 * name, a time stamp and a list of values. Static senders look up the running manager at call time
 * and drop the event when it or its profile is not ready. Instance handlers, hooked up in
 * StartManager and removed in Unsubscribe, listen to buttons, ads, the bank, the leaderboard and
 * the level's life cycle. Level reporting shares a small state: enableStat, timeStat, movesStat
 * and movesData run from level creation to level destruction, while skipFinish lets a button event
 * replace the next finish event. The word tables at the end turn enum values into the strings that
 * are sent.
 */
#include "Assets/Scripts/Analytics/AnalyticsManager.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "Assets/Scripts/Analytics/GuiButtonCore.h"
#include "Assets/Scripts/Board/ElementLuckyBox.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Features/ProfileDaily.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/ObjectExtension.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonArray.h"
#include "Runtime/Engine/Json/JsonObject.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Launcher/LogoLauncher.h"
#include "Vantor/Frame/Time.h"

using Quorvik::Engine::AdvertisementConst;
using Quorvik::Engine::DateGlobal;
using Quorvik::Engine::DateUtils;
using Quorvik::Engine::EnumUtils;
using Quorvik::Engine::EventGlobal;
using Quorvik::Engine::EventProperty;
using Quorvik::Engine::GameLauncher;

namespace {

// The three helpers differ only in the value's type, so the property is built from a pair of
// exactly that type and a float price is not narrowed to an integer on the way.
EventProperty TextField(const std::string& name, const std::string& value) { return EventProperty(std::pair{name, value}); }
EventProperty IntField(const std::string& name, int32_t value) { return EventProperty(std::pair{name, value}); }
EventProperty FloatField(const std::string& name, float value) { return EventProperty(std::pair{name, value}); }

}  // namespace

// The sending path.

::AnalyticsManager* AnalyticsManager::Running() {
    ::AnalyticsManager* manager = nullptr;
    // The lookup is driven by the pointer's type, so it finds this game's manager; callers get
    // null when there is none and have to test for it.
    return GameLauncher::Manager(manager) ? manager : nullptr;
}

// Values are positional: the receiver knows them by their place in the list, so adding or moving
// one in a caller shifts the meaning of those after it. The event is dropped silently when no
// manager runs or no profile is ready.
void AnalyticsManager::Send(const char* name, Values values) {
    ::AnalyticsManager* manager = Running();
    Profile* user = nullptr;
    if (manager == nullptr || !manager->AnalyticsReady(&user)) return;
    EventGlobal::SendAction({name, OnlineSeconds(user)}, values);
}

// Here the values carry their own names, so their order matters less than in Send. The list is
// taken by value and moved on, which leaves the caller's copy out of it.
void AnalyticsManager::SendCustom(const char* name, std::vector<EventProperty> properties) {
    ::AnalyticsManager* manager = Running();
    Profile* user = nullptr;
    if (manager == nullptr || !manager->AnalyticsReady(&user)) return;
    EventGlobal::SendActionCustom(name, OnlineSeconds(user), std::move(properties));
}

// Rounds to the nearest whole number instead of cutting. In the default rounding mode halves go to
// the even neighbour, so 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3.
int32_t AnalyticsManager::Rounded(float seconds) { return static_cast<int32_t>(std::nearbyint(seconds)); }

// Events without values.

void AnalyticsManager::LogEvent(const std::string& name) {
    ::AnalyticsManager* manager = Running();
    Profile* user = nullptr;
    if (manager == nullptr || !manager->AnalyticsReady(&user)) return;
    EventGlobal::SendAction({name, OnlineSeconds(user)}, {});
}
void AnalyticsManager::PopupRateUsShow() { Send(GuiPopupRateUsShow); }
void AnalyticsManager::PopupRateUsClose() { Send(GuiPopupRateUsClose); }
void AnalyticsManager::PopupFortuneWheelShow() { Send(GuiPopupFortuneWheelShow); }
void AnalyticsManager::PopupFortuneWheelClose() { Send(GuiPopupFortuneWheelClose); }
void AnalyticsManager::PopupBoostSpeedShow() { Send(GuiPopupBoostShow); }
void AnalyticsManager::PopupBoostSpeedClose() { Send(GuiPopupBoostClose); }
void AnalyticsManager::PopupMonthlyChallengeShow() { Send(GuiPopupMonthlyShow); }
void AnalyticsManager::PopupMonthlyChallengeClose() { Send(GuiPopupMonthlyClose); }
void AnalyticsManager::PopupRaceChallengeShow() { Send(GuiPopupRaceShow); }
void AnalyticsManager::PopupRaceChallengeClose() { Send(GuiPopupRaceClose); }
void AnalyticsManager::PopupNoAdsShow() { Send(GuiPopupNoAdsShow); }
void AnalyticsManager::PopupNoAdsClose() { Send(GuiPopupNoAdsClose); }
void AnalyticsManager::PopupStarterShow() { Send(GuiPopupStarterShow); }
void AnalyticsManager::PopupStarterClose() { Send(GuiPopupStarterClose); }
void AnalyticsManager::GarageOpen() { Send(GuiGarageOpen); }
void AnalyticsManager::BoostSpeed() { Send(EventBoostSpeed); }
void AnalyticsManager::BoostSeasonReward() { Send(EventBoostSeasonReward); }
void AnalyticsManager::LogPlayerProfileOpenManual() { LogEvent(OpenPlayerProfile); }
void AnalyticsManager::LogPlayerProfileShare() { LogEvent(SharePlayerProfile); }
void AnalyticsManager::LogPlayerProfileClose() { LogEvent(ClosePlayerProfile); }

// Positional events with values.

void AnalyticsManager::GameLaunch() {
    ::AnalyticsManager* manager = Running();
    Profile* user = nullptr;
    ProfileStatistics* statistics = nullptr;
    // This overload also demands the statistics section, because the session count below is read
    // from it; without it no launch event goes out.
    if (manager == nullptr || !manager->AnalyticsReady(user, statistics)) return;
    using Quorvik::Engine::GUILauncher;
    using Quorvik::Engine::LogoLauncher;
    // The stamp is the current UTC time as a Unix timestamp, unlike the other events here, which
    // are stamped with the user's online seconds. The values after the session count are startup
    // timings in a fixed order.
    EventGlobal::SendAction({EventGameLaunch, DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow())},
                            {static_cast<int64_t>(statistics->CountSessions()), Vantor::Time::realtimeSinceStartup(),
                             LogoLauncher::TimeGame(), GameLauncher::TimeAwake(), GameLauncher::TimeLaunch(),
                             LogoLauncher::TimeGui(), GUILauncher::TimeAwake(), GUILauncher::TimeLaunch()});
}

void AnalyticsManager::RateUs(int32_t count) { Send(EventRateUs, {count}); }
void AnalyticsManager::ButtonVictoryReward(const std::string& source) { Send(EventVictoryReward, {source}); }
void AnalyticsManager::FortuneWheel(const std::string& source) { Send(EventFortuneWheel, {source}); }
void AnalyticsManager::RaceChallenge(const std::string& source) { Send(EventRaceChallenge, {source}); }
void AnalyticsManager::ShopGift(const std::string& source) { Send(EventShopGift, {source}); }
void AnalyticsManager::GarageBuy(const std::string& source) { Send(EventGarageBuy, {source}); }
void AnalyticsManager::GarageEquip(const std::string& source) { Send(EventGarageEquip, {source}); }
void AnalyticsManager::MonthlyChallengePlay(int32_t number, const std::string& type) {
    Send(EventMonthlyChallengePlay, {number, type});
}
void AnalyticsManager::SeasonReward(int32_t number) { Send(EventSeasonReward, {number}); }
void AnalyticsManager::TaskGift(int32_t number) { Send(EventTaskGift, {number}); }
void AnalyticsManager::PopupDailyGift(int32_t number) { Send(GuiPopupDailyGift, {number}); }

void AnalyticsManager::BonusActivate(int32_t level, const std::string& info, const std::string& category, int32_t stage,
                                     const std::string& type) {
    // A bonus without a category is not reported at all, instead of being sent with an empty
    // field.
    if (Quorvik::Engine::StringExtension::ExtIsBlank(category)) return;
    Send(EventBonusActivate, {std::to_string(level), info, category, stage, type});
}

// The values are built inside a callback that receives the statistics section, since the fallback
// level number and category come from there.
void AnalyticsManager::AdNotShown(AdvertisementConst::AdFormat adFormat, const std::string& adType,
                                  const std::string& placement) {
    SendWith<ProfileStatistics>(EventAdsNotShown, [&](ProfileStatistics& statistics) -> Values {
        int32_t number = statistics.Number();
        std::string category = statistics.Category();
        Quorvik::Engine::IProfileProgress* progress = nullptr;
        // The level in progress takes precedence over the statistics. Its number replaces theirs
        // outright, but its category does so only when it is not blank, so a level without one
        // still reports the statistics' category.
        if (Running()->AnalyticsProgress(progress)) {
            number = progress->Number();
            if (!Quorvik::Engine::StringExtension::ExtIsBlank(progress->Category())) category = progress->Category();
        }
        // The victory interstitial is reported under the previous level number: with 12 read
        // above, 11 is sent. The step comes after the override so that it applies to whichever
        // source gave the number. Where makes the same correction for revenue.
        if (placement == AnalyticsSettings::PlacementInterVictory()) --number;
        return {number, category, AnalyticsManagerExtension::ExtAnalytics(adFormat),
                AnalyticsSettings::TypeAnalytics(adType), placement};
    });
}

// A car reward sends one event with the amount 1 and ignores the money. Otherwise each non-empty
// currency gets its own event, so a reward of coins and tickets makes two, and an empty reward
// makes none.
void AnalyticsManager::LeaderboardReward(LeagueType type, bool car, const Quorvik::Engine::CostValue& moneys) {
    const std::string league = AnalyticsManagerExtension::ExtAnalytics(type);
    if (car) return Send(EventLeaderboardReward, {league, "car", 1});
    for (const auto& money : moneys.Values())
        if (!money.IsEmpty())
            Send(EventLeaderboardReward,
                 {league, AnalyticsManagerExtension::ExtAnalytics(money.Type<MoneyType>()), money.Precision()});
}

// The flag travels as a number, and the event is sent for an edit that changed nothing too, so the
// value is what tells the two apart.
void AnalyticsManager::LogPlayerNameEdit(bool isNameChanged) { Send(EditPlayerProfileName, {BoolExtension::ToInt(isNameChanged)}); }
void AnalyticsManager::LogPlayerAvatarEdit(bool isAvatarChanged, const std::string& avatarId) {
    Send(EditPlayerAvatar, {BoolExtension::ToInt(isAvatarChanged), avatarId});
}

// The level number is sent as text here, as it is in the other level events, so a change to a
// number would alter the type of that column.
void AnalyticsManager::LogDefeatResult(const ProfileLevel& level, const std::string& reason, const std::string& result) {
    Send(DefeatPopupResult, {std::to_string(level.Number()), level.Info(), level.Identity(), reason, result});
}

// Shared by LuckyBoxCheck and the expiry subscription, so the different outcomes of a box have the
// same layout and differ only in the last value. Both times are rounded to whole seconds.
void AnalyticsManager::LuckyBoxResult(const ProfileLevel& level, const std::string& result, const ElementLuckyBox& luckyBox) {
    Send(EventLuckyBoxResult, {std::to_string(level.Number()), level.Info(), level.levelName, Rounded(luckyBox.TimeMax()),
                               Rounded(luckyBox.TimeSpent()), luckyBox.CoinsCollected(), result});
}

// Named events.

void AnalyticsManager::ShopOpen(const ShopOpenEventData& eventData) {
    // Without a profile nothing is sent and nothing logged, a faulty record included.
    ::AnalyticsManager* manager = Running();
    Profile* user = nullptr;
    if (manager == nullptr || !manager->AnalyticsReady(&user)) return;
    // A record with an unknown source or trigger is logged as an error but still sent; the word
    // tables turn the missing part into "unknown". The log itself may be absent, hence the test.
    if (eventData.Source == ShopOpenSource::Unknown || eventData.Trigger == ShopOpenTrigger::Unknown)
        if (auto* log = Quorvik::Engine::Dev::Log())
            log->Error("AnalyticsManager", "Invalid ShopOpenEventData: source=" + EnumUtils::Name(eventData.Source) +
                                               ", trigger=" + EnumUtils::Name(eventData.Trigger));
    // SendCustom checks the manager and profile again; the check above exists only to keep the log
    // quiet when nothing would be sent.
    SendCustom("shop_open", {TextField("source", AnalyticsManagerExtension::ExtAnalytics(eventData.Source)),
                             TextField("trigger", AnalyticsManagerExtension::ExtAnalytics(eventData.Trigger))});
}

void AnalyticsManager::ShopPurchase(const std::string& productKey, bool success, float price,
                                    const ShopOpenEventData& openEventData) {
    // Source and trigger come from the record of how the shop was opened, which ties a purchase to
    // its shop_open event. Failed purchases are sent as well, with the status "fail" and the same
    // price field.
    SendCustom("shop_purchase", {TextField("source", AnalyticsManagerExtension::ExtAnalytics(openEventData.Source)),
                                 TextField("trigger", AnalyticsManagerExtension::ExtAnalytics(openEventData.Trigger)),
                                 TextField("product_key", productKey), TextField("status", success ? "success" : "fail"),
                                 FloatField("price_usd", price)});
}

// The duration is sent as given in both cases, so a reader has to look at duration_type first to
// know whether it limits anything.
void AnalyticsManager::NoAdsGranted(const std::string& sourceBundleId, float priceUsd, bool isLifetime, int32_t duration) {
    SendCustom("no_ads_granted", {TextField("duration_type", isLifetime ? "lifetime" : "fixed"), IntField("duration", duration),
                                  TextField("source_bundle_id", sourceBundleId), FloatField("price_usd", priceUsd)});
}

// Subscriptions.

// Heard for the whole run, not from the manager's start: the senders check the running manager
// themselves, so a box that expires or a bundle bought before the start still counts.
const Vantor::EventHandle AnalyticsManager::luckyBoxExpired =
    ElementLuckyBox::OnExpired.Add([](ProfileLevel* level, ElementLuckyBox* box) {
        // This is the one place that reports an expired box. LuckyBoxCheck stays silent for a box
        // that is neither alive nor collected, so the same box is not counted again when the level
        // ends.
        LuckyBoxResult(*level, EventLuckyBoxResultExpired, *box);
    });
const Vantor::EventHandle AnalyticsManager::noAdsGranted = ProfileStoreOfferBundle::OnNoAdsGranted.Add(
    [](const std::string& bundle, float price, bool lifetime, int32_t duration) {
        NoAdsGranted(bundle, price, lifetime, duration);
    });

// The handlers registered in StartManager capture this, so they have to be gone before the object
// is; otherwise a later game event would call into freed memory.
AnalyticsManager::~AnalyticsManager() { Unsubscribe(); }

// Runs the stored removers and then empties the list, so that a second call does nothing.
// StartManager, StopManager and the destructor can therefore call it in any order.
void AnalyticsManager::Unsubscribe() {
    for (auto& remove : unsubscribe) remove();
    unsubscribe.clear();
}

void AnalyticsManager::StartManager() {
    Quorvik::Engine::AnalyticsManager::StartManager();
    // Clears the handlers of an earlier start first; without this a second start would register
    // them twice and each event would be sent double.
    Unsubscribe();
    using Impression = Quorvik::Engine::AdvertisementManager::IImpression;
    using Quorvik::Engine::AdvertisementManager;
    Subscribe(GuiButtonCore::OnRestartClick, [this] { ButtonCore(GuiButtonCoreRestart); });
    Subscribe(GuiButtonCore::OnLobbyClick, [this] { ButtonCore(GuiButtonCoreLobby); });
    Subscribe(ProfileDaily::OnGiftsClaim, [this](ProfileDaily* daily) {
        // The online time needs the profile, and the day number needs the section, so either one
        // missing drops the event.
        Profile* user = nullptr;
        if (daily != nullptr && AnalyticsReady(&user))
            EventGlobal::SendAction({EventDailyGift, OnlineSeconds(user)}, {daily->DayNumber()});
    });
    Subscribe(Impression::OnRevenue(), [this](AdvertisementManager*, const AdvertisementConst::RevenueInfo& revenue) {
        Revenue(revenue);
    });
    Subscribe(Impression::OnError(), [this](AdvertisementManager*, const AdvertisementConst::ErrorInfo& info) { AdError(info); });
    // Statistics are switched on only for a level that has a profile. The counters return to zero
    // here, so the first LevelStats of the new level measures from its beginning, and the move
    // list exists exactly when statistics are on.
    Subscribe(Quorvik::Engine::LevelManager::OnCreateLevel(), [this](Quorvik::Engine::LevelManager* manager) {
        ProfileLevel* level = nullptr;
        enableStat = manager != nullptr && manager->TryProfile(level);
        timeStat = 0.0f;
        movesStat = 0;
        movesData = enableStat ? std::make_unique<std::vector<LevelMove>>() : nullptr;
    });
    // With enableStat off, a background or terminate signal that comes between two levels sends
    // nothing. Dropping movesData likewise makes UpdateMovesData ignore late moves.
    Subscribe(Quorvik::Engine::LevelManager::OnDestroyLevel(), [this](Quorvik::Engine::LevelManager*) {
        movesData.reset();
        enableStat = false;
        timeStat = 0.0f;
        movesStat = 0;
    });
    // Gains are limited to currencies that the bank counts as its own, by the last argument;
    // spending below is reported for every non-empty currency.
    Subscribe(ProfileBank::OnAdd, [this](ProfileBank*, const Quorvik::Engine::CostValue& cost, const std::string& source) {
        Currency(EventCurrencyGain, cost, source, true);
    });
    Subscribe(ProfileBank::OnBuy, [this](ProfileBank*, const Quorvik::Engine::CostValue& cost, const std::string& source) {
        Currency(EventCurrencySpend, cost, source, false);
    });
    Subscribe(ProfileLeaderboard::OnBoardOpen,
              [this](ProfileLeaderboard* section, LeagueType league, int32_t) { LeaderboardOpen(section, league); });
    Subscribe(ProfileLeaderboard::OnBoardClose, [this](ProfileLeaderboard* section, LeagueType league, int32_t place) {
        LeaderboardClose(section, league, place);
    });
    // Leaving, returning and quitting each close the current slice of level time and moves, so
    // what was played up to then is reported even if the game never comes back.
    Subscribe(GameLauncher::OnGameBackground(), [this] { LevelStats(); });
    Subscribe(GameLauncher::OnGameForeground(), [this] { LevelStats(); });
    Subscribe(GameLauncher::OnGameTerminate(), [this] { LevelStats(); });
    // Hooked to the signals sent before the restart or the progress, while the level and its box
    // can still be looked up. The flag tells a restart from a completed level.
    Subscribe(Quorvik::Engine::ProfileManager::OnWillRestartUser(), [this](Profile*) { LuckyBoxCheck(true); });
    Subscribe(Quorvik::Engine::ProfileManager::OnWillProgressUser(), [this](Profile*) { LuckyBoxCheck(false); });
}

void AnalyticsManager::StopManager() {
    Quorvik::Engine::AnalyticsManager::StopManager();
    Unsubscribe();
}

// User properties.

bool AnalyticsManager::AnalyticsUser(Profile* user) {
    // The base decides first whether there is a user to report; if it refuses, the game's own
    // properties are skipped too. After that each section is optional, and a missing one leaves
    // out only its own group.
    if (!Quorvik::Engine::AnalyticsManager::AnalyticsUser(user)) return false;
    if (auto* bank = user->Segment<ProfileBank>()) {
        // The bank is asked by a currency type built from the enum value's name, so renaming a
        // MoneyType value would also change which balance is read.
        auto amount = [bank](MoneyType type) {
            return bank->Get(Quorvik::Engine::CurrencyValue::Type(EnumUtils::Name(type))).Precision();
        };
        EventGlobal::SendUser({{UserCoins, amount(MoneyType::Coins)},
                               {UserTickets, amount(MoneyType::Tickets)},
                               {UserSirens, amount(MoneyType::Sirens)},
                               {UserHints, amount(MoneyType::Hints)}});
    }
    if (auto* statistics = user->Segment<ProfileStatistics>())
        EventGlobal::SendUser({{UserLevelsProgress, statistics->LevelsProgression()},
                               {UserLevelsHard, statistics->LevelsHard()},
                               {UserLevelsSuperHard, statistics->LevelsSuperHard()},
                               {UserLevelsChallenge, statistics->LevelsChallenge()},
                               {UserRaces, statistics->RacesJoined()}});
    return true;
}

// Level progress.

int32_t AnalyticsManager::GetStageNumber(const Quorvik::Engine::IProfileProgress* progress) {
    // Progress that is not a ProfileLevel, and a null pointer as well, fail the cast and count as
    // stage 1. For a level the index starts at zero, so index 0 is sent as 1 and index 2 as 3.
    const auto* level = dynamic_cast<const ProfileLevel*>(progress);
    return level != nullptr ? level->StageIndex() + 1 : 1;
}

void AnalyticsManager::ProfileManager_OnDidProgressUser(Profile* user) { ProgressStart(user); }
// Nothing is sent before play begins; the start event comes from the matching hook after it.
void AnalyticsManager::Progress_ProfileManager_OnWillPlayUser(Profile*) {}
void AnalyticsManager::Progress_ProfileManager_OnDidPlayUser(Profile* user) { ProgressStart(user); }
// The argument is the restart flag: a restart may count as a failure in ProgressFinish, whereas
// moving on, two lines below, is always a success.
void AnalyticsManager::Progress_ProfileManager_OnWillRestartUser(Profile*) { ProgressFinish(true); }
void AnalyticsManager::Progress_ProfileManager_OnDidRestartUser(Profile* user) { ProgressStart(user); }
void AnalyticsManager::Progress_ProfileManager_OnWillProgressUser(Profile*) { ProgressFinish(false); }

void AnalyticsManager::ProgressStart(Profile* user) {
    Quorvik::Engine::IProfileProgress* progress = nullptr;
    // The identity filter is the same one ProgressFinish applies, so a kind of level that sends no
    // start sends no finish either.
    if (!AnalyticsProgress(progress) || !EventGlobal::SupportProgress(progress->Identity())) return;
    EventGlobal::SendAction({ProgressLevelStart, OnlineSeconds(user)},
                            {std::to_string(progress->Number()), progress->Info(), progress->Category(),
                             GetStageNumber(progress)});
}

void AnalyticsManager::ProgressFinish(bool restart) {
    Quorvik::Engine::LevelManager* levels = nullptr;
    ProfileLevel* level = nullptr;
    if (!AnalyticsProgress(levels, level) || !EventGlobal::SupportProgress(level->Identity())) return;
    // Sends the last slice of time and moves before the finish event. It stands above the skip
    // test so that the slice is reported even when the finish is left out.
    LevelStats();
    // Reads and clears the flag in one step. After a restart or lobby click, ButtonCore has
    // already reported the exit, so this finish is dropped and the next one goes out as usual.
    if (std::exchange(skipFinish, false)) return;
    Profile* user = nullptr;
    level->TryUser(user);
    // Moving on is a success whatever the level says. A restart is a success only if the level was
    // already completed: restarting halfway sends a fail, replaying a finished level a success.
    const bool success = !restart || level->IsCompleted();
    EventGlobal::SendAction(
        {ProgressLevelFinish, OnlineSeconds(user)},
        {std::to_string(level->Number()), level->Info(), level->levelName, level->StageIndex() + 1,
         static_cast<int64_t>(std::chrono::duration_cast<std::chrono::seconds>(levels->TimeLevel()).count()),
         level->MoveAttemptsCar(), level->LivesAttemptsTotal(),
         success ? ProgressLevelFinishSuccess : ProgressLevelFinishFail});
}

// Reports what has been added since the last call, not totals. With 60.2 seconds and 10 moves
// already reported, a call at 95.7 seconds and 14 moves sends 35 seconds, the fraction being cut,
// and 4 moves.
void AnalyticsManager::LevelStats() {
    Quorvik::Engine::LevelManager* levels = nullptr;
    ProfileLevel* level = nullptr;
    if (!enableStat || !GameLauncher::Manager(levels) || !levels->TryProfile(level)) return;
    const float total = std::chrono::duration<float>(levels->TimeLevel()).count();
    Profile* user = nullptr;
    level->TryUser(user);
    EventGlobal::SendAction({ProgressLevelStats, OnlineSeconds(user)},
                            {std::to_string(level->Number()), level->Info(), level->levelName, level->StageIndex() + 1,
                             static_cast<int32_t>(total - timeStat), level->MoveAttemptsCar() - movesStat});
    // The marks move forward only after sending. The early return above leaves them alone, so time
    // and moves not reported yet stay in the next slice.
    timeStat = total;
    movesStat = level->MoveAttemptsCar();
}

void AnalyticsManager::ButtonCore(const char* name) {
    Profile* user = nullptr;
    ProfileLevel* level = nullptr;
    // A level without a name is not reported, and since the return also leaves skipFinish unset,
    // its finish event is still sent.
    if (!AnalyticsReady(user, level) || Quorvik::Engine::StringExtension::ExtIsBlank(level->levelName)) return;
    EventGlobal::SendAction({name, OnlineSeconds(user)},
                            {std::to_string(level->Number()), level->Info(), level->levelName, level->StageIndex() + 1});
    // Set only once the button event has gone out, so that one exit gives either the button event
    // or the finish event.
    skipFinish = true;
}

void AnalyticsManager::LuckyBoxCheck(bool restart) {
    ::LevelManager* levels = nullptr;
    ::Level* level = nullptr;
    Element* element = nullptr;
    if (!GameLauncher::Manager(levels) || !levels->TryLevel(level) || level == nullptr || !level->TryLuckyBox(element))
        return;
    auto* box = dynamic_cast<ElementLuckyBox*>(element);
    ProfileLevel* profile = level->RuntimeProfile();
    // A box that never appeared on the board has no outcome to report.
    if (box == nullptr || profile == nullptr || !box->Spawned()) return;
    if (restart) {
        // On a restart even a collected box counts as failed. A box that is neither alive nor
        // collected has run out, and its expiry subscription has the say.
        if (box->Alive() || box->Collected()) LuckyBoxResult(*profile, EventLuckyBoxResultFailed, *box);
    } else if (box->Collected()) {
        // Collected is tested before alive, so a collected box is reported as such even if it
        // still counts as alive; a box left alive at the end of the level was missed.
        LuckyBoxResult(*profile, EventLuckyBoxResultCollected, *box);
    } else if (box->Alive()) {
        LuckyBoxResult(*profile, EventLuckyBoxResultMissed, *box);
    }
}

void AnalyticsManager::UpdateMovesData(int32_t number, float time) {
    ::AnalyticsManager* manager = Running();
    // The list exists only while a level with a profile is running, so moves outside of one are
    // dropped.
    if (manager == nullptr || !manager->movesData) return;
    manager->movesData->push_back({Quorvik::Engine::StringExtension::ExtFormat("{0:N0}", {number}),
                                   Quorvik::Engine::StringExtension::ExtFormat("{0:F3}", {time})});
}

// Gives an object with a "moves" array in the order the moves were made. An empty string means
// that nothing is being recorded, while a recorded level without moves gives an object with an
// empty array.
std::string AnalyticsManager::JsonLevelMovesData() {
    ::AnalyticsManager* manager = Running();
    if (manager == nullptr || !manager->movesData) return {};
    auto moves = Quorvik::Engine::JsonArray::New();
    for (const LevelMove& move : *manager->movesData) {
        auto entry = Quorvik::Engine::JsonObject::New();
        entry->Set("move_number", move.move_number);
        entry->Set("time_spent", move.time_spent);
        moves->push_back(entry);
    }
    auto data = Quorvik::Engine::JsonObject::New();
    data->Set("moves", moves);
    return Quorvik::Engine::ObjectExtension::ExtToJson(data);
}

// The ad facade's reports.

AnalyticsManager::Place AnalyticsManager::Where(ProfileStatistics& statistics, const std::string& placement) {
    // Starts from the statistics and stage 1, which stand when there is no level in progress.
    Place place{statistics.Number(), statistics.Category(), 1};
    Quorvik::Engine::IProfileProgress* progress = nullptr;
    ::AnalyticsManager* manager = Running();
    if (manager != nullptr && manager->AnalyticsProgress(progress)) {
        place.number = progress->Number();
        // Only a category with content replaces the one from the statistics, while number and
        // stage are always taken from the level.
        if (!Quorvik::Engine::StringExtension::ExtIsBlank(progress->Category())) place.category = progress->Category();
        place.stage = GetStageNumber(progress);
    }
    // Applied last, so the victory interstitial is counted one level back whether the number came
    // from the level or the statistics: 8 becomes 7. Category and stage are not moved back.
    if (placement == AnalyticsSettings::PlacementInterVictory()) --place.number;
    return place;
}

void AnalyticsManager::Revenue(const AdvertisementConst::RevenueInfo& revenue) {
    Profile* user = nullptr;
    ProfileStatistics* statistics = nullptr;
    if (!AnalyticsReady(user, statistics) || !revenue.IsValid()) return;
    const Place place = Where(*statistics, revenue.adPlacement);
    // A missing creative is sent as "0", which keeps a non-blank value in that position.
    const bool blank = Quorvik::Engine::StringExtension::ExtIsBlank(revenue.adCreative);
    EventGlobal::SendAction({EventMonetizationRevenue, OnlineSeconds(user)},
                            {std::to_string(place.number), place.category, place.stage, revenue.adFormat, revenue.adId,
                             revenue.adNetwork, revenue.adPlacement, revenue.value, revenue.currency,
                             blank ? std::string("0") : revenue.adCreative, revenue.mediation});
}

void AnalyticsManager::AdError(const AdvertisementConst::ErrorInfo& info) {
    Profile* user = nullptr;
    // Unlike Revenue this needs no statistics section, because the error event carries no level
    // data.
    if (!AnalyticsReady(&user) || !info.IsValid()) return;
    EventGlobal::SendAction({EventAdsError, OnlineSeconds(user)},
                            {info.adNetwork, AnalyticsManagerExtension::ExtAnalytics(info.format), info.adId,
                             AnalyticsManagerExtension::ExtAnalytics(info.reason), info.error});
}

void AnalyticsManager::Currency(const char* name, const Quorvik::Engine::CostValue& cost, const std::string& source,
                                bool bankOnly) {
    for (const auto& money : cost.Values()) {
        // Skips one currency and goes on with the others; a cost of 100 coins and an empty ticket
        // entry gives a single event.
        if (money.IsEmpty() || (bankOnly && !MoneyTypeExtension::IsBankValue(money.Type<MoneyType>()))) continue;
        Profile* user = nullptr;
        // Leaves the method instead of skipping, since an unready profile would stop the remaining
        // currencies as well.
        if (!AnalyticsReady(&user)) return;
        EventGlobal::SendAction({name, OnlineSeconds(user)},
                                {AnalyticsManagerExtension::ExtAnalytics(money.Type<MoneyType>()), money.Precision(), source});
    }
}

// The leaderboard.

void AnalyticsManager::LeaderboardOpen(ProfileLeaderboard* section, LeagueType league) {
    Quorvik::Engine::IProfileProgress* progress = nullptr;
    // Requires a level in progress, whose number is part of the event. Closing asks only for the
    // profile, so a close can be sent without a matching open.
    if (!AnalyticsProgress(progress)) return;
    Profile* user = nullptr;
    if (section != nullptr) section->TryUser(user);
    EventGlobal::SendAction({EventLeaderboardOpen, OnlineSeconds(user)},
                            {AnalyticsManagerExtension::ExtAnalytics(league), std::to_string(progress->Number())});
}

void AnalyticsManager::LeaderboardClose(ProfileLeaderboard* section, LeagueType league, int32_t place) {
    Profile* user = nullptr;
    if (!AnalyticsReady(&user)) return;
    // Compares the league the board was showing with the one the user is in now. Without a section
    // the two are equal and the result is "stayed".
    const LeagueType current = section ? section->UserLeagueCurrent() : league;
    EventGlobal::SendAction({EventLeaderboardClose, OnlineSeconds(user)},
                            {AnalyticsManagerExtension::ExtAnalytics(league), place,
                             AnalyticsManagerExtension::ExtAnalytics(league, current)});
}

// Placements and words.

std::string AnalyticsSettings::PlacementRewardProposalBoost(BoostType type) {
    // Two boosts have fixed words; any other takes its enum name as it stands, so renaming such a
    // value changes its placement string.
    if (type == BoostType::CarSpeed) return "reward_boost_speed";
    if (type == BoostType::SeasonReward) return "reward_boost_season_reward";
    return "reward_boost_" + EnumUtils::Name(type);
}

std::string AnalyticsManagerExtension::ExtAnalytics(AdvertisementConst::AdFormat format) {
    switch (format) {
        case AdvertisementConst::AdFormat::Banner: return "banner";
        case AdvertisementConst::AdFormat::Interstitial: return "interstitial";
        case AdvertisementConst::AdFormat::Reward: return "reward";
        // A format outside the three gives an empty string, where the shop tables further down say
        // "unknown".
        default: return {};
    }
}

std::string AnalyticsManagerExtension::ExtAnalytics(LeagueType type) {
    switch (type) {
        case LeagueType::Bronze: return "bronze";
        case LeagueType::Silver: return "silver";
        case LeagueType::Golden: return "golden";
        case LeagueType::Crystal: return "crystal";
        case LeagueType::Legend: return "legend";
    }
    // The switch has no default, which lets a compiler warn about a league added without a word;
    // this return covers values outside the enum.
    return {};
}

std::string AnalyticsManagerExtension::ExtAnalytics(MoneyType type) {
    switch (type) {
        case MoneyType::Coins: return "coins";
        case MoneyType::Tickets: return "tickets";
        case MoneyType::Cups: return "cups";
        // The word sent differs from the enum name here, as it does for the car below, so
        // EnumUtils::Name cannot replace this table.
        case MoneyType::Hints: return "bulbs";
        case MoneyType::Sirens: return "sirens";
        case MoneyType::Season: return "season";
        // The same word as LeaderboardReward writes directly for a car prize, so the two need to
        // change together.
        case MoneyType::Vehicle: return "car";
        default: return {};
    }
}

std::string AnalyticsManagerExtension::ExtAnalytics(ShopOpenSource source) {
    switch (source) {
        case ShopOpenSource::TopbarCurrencyButton: return "topbar_currency_button";
        case ShopOpenSource::MainMenuButton: return "main_menu_button";
        case ShopOpenSource::GarageVehicleClick: return "garage_vehicle_click";
        case ShopOpenSource::GarageVehiclePurchaseAttempt: return "garage_vehicle_purchase_attempt";
        case ShopOpenSource::RevivePurchaseAttempt: return "revive_purchase_attempt";
        case ShopOpenSource::HardLevelUnlockAttempt: return "hard_level_unlock_attempt";
        case ShopOpenSource::MonthlyChallengeAttempt: return "monthly_challenge_attempt";
        case ShopOpenSource::RaceBeginAttempt: return "race_begin_attempt";
        case ShopOpenSource::MeetVehiclePurchaseAttempt: return "meet_vehicle_purchase_attempt";
        // Covers Unknown and any source not listed, so a new enum value is sent as "unknown" until
        // it gets a case here.
        default: return "unknown";
    }
}

std::string AnalyticsManagerExtension::ExtAnalytics(ShopOpenTrigger trigger) {
    switch (trigger) {
        case ShopOpenTrigger::UserAction: return "user_action";
        case ShopOpenTrigger::InsufficientCurrency: return "insufficient_currency";
        default: return "unknown";
    }
}

std::string AnalyticsManagerExtension::ExtAnalytics(AdvertisementConst::ErrorReason reason) {
    switch (reason) {
        case AdvertisementConst::ErrorReason::NotInitialized: return "not_initialized";
        case AdvertisementConst::ErrorReason::NoConnection: return "no_connection";
        case AdvertisementConst::ErrorReason::FailedToDisplay: return "failed_to_display";
        case AdvertisementConst::ErrorReason::FailedToLoad: return "failed_to_load";
        // The fallback is a real reason, not "unknown": whatever is not listed above is counted as
        // no_fill, a newly added reason included.
        default: return "no_fill";
    }
}

std::string AnalyticsManagerExtension::ExtAnalytics(LevelType type) { return ProfileLevel::IdentityOf(type); }

// Relies on LeagueType values rising from the lowest league to the highest. With Bronze below
// Silver, bronze to silver is a promotion and the reverse a relegation; reordering the enum would
// swap the words.
std::string AnalyticsManagerExtension::ExtAnalytics(LeagueType before, LeagueType after) {
    if (before < after) return "promotion";
    if (after < before) return "relegation";
    return "stayed";
}

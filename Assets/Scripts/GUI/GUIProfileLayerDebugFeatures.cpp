/*
 * Builds the developer menu pages for the profile's feature sections, together with the actions
 * behind their buttons. PagesFeatures registers a page for a section that is alive; filling the
 * page locks the section again and hands it to a Page function, which adds the rows. Text in the
 * rows is a snapshot from the fill, while actions run later and must assume the section, screen or
 * reward has changed or gone since. For that reason they carry weak references, mostly through
 * GUIProfileLayerDebug::On, and look up the current month, reward or board again at the press.
 * LogLeaderboardLeaders serves both the season and the leaderboard page.
 */
#include "Assets/Scripts/GUI/GUIProfileLayerDebug.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/VictoryBank.h"
#include "Assets/Scripts/Features/HardmodeSettings.h"
#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileMonthlyMonth.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Features/ProfileSeason.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIPopupMeetVehicle.h"
#include "Assets/Scripts/GUI/GUIScreenGame.h"
#include "Assets/Scripts/GUI/GUIScreenHardmode.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Dev/Facade/IDevMenu.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Pools/Stack/PoolStackBuilder.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Runtime/Engine/Values/CapacityInteger.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Runtime/Engine/Values/MoneyValueExtension.h"

using namespace Quorvik::Engine;

namespace {

using Build = std::shared_ptr<GUIProfileLayerDebug>;
using B = GUIProfileLayerDebug;

// Passes up to count levels of one track in list order, then reopens the hardmode screen. With
// count 5 and the first three levels already passed, it passes the fourth to the eighth. When
// fewer are left it passes those and stops, and the screen is reopened even if nothing was passed.
void FuncPassHardmode(const Build& build, LevelType type, int32_t count) {
    auto hardmode = build->hardmode.lock();
    if (!hardmode) return B::Gone("ProfileHardmode");
    // Optional, unlike the hardmode section: without it the levels are still passed and the task
    // still advances, and only the counters below are skipped.
    auto statistics = build->statistics.lock();
    // A pass may move the track's window: walk the levels as they were.
    const ProfileHardmode::LevelList levels = hardmode->Levels(type);
    for (const auto& level : levels) {
        if (count <= 0) break;
        // Empty and already passed entries are skipped before count is lowered, so they do not use
        // up a pass.
        if (!level || level->IsPass()) continue;
        // A closed level is opened first, so the pass is never made on a level that is still
        // locked.
        if (!level->IsOpen()) level->SetOpen(true);
        hardmode->PassLevel(type, level->Number());
        // Picks both the task type and the statistics counter, which have to agree on the track.
        const bool super = type == LevelType::HardmodeSuper;
        ::ProfileManager::UpdateTask(super ? TaskType::PassLevelSuperHard : TaskType::PassLevelHard, 1);
        if (statistics) {
            if (super) statistics->LevelsSuperHard(statistics->LevelsSuperHard() + 1);
            else statistics->LevelsHard(statistics->LevelsHard() + 1);
        }
        --count;
    }
    // Back on the track, with no reward animation.
    GUIScreen::Hide(nullptr, [type] {
        // Runs from the completion of Hide, so the screen is shown again only once the hide has
        // called back. Only the type is captured: by then the section and the build may be gone,
        // and the screen pointer itself can be null.
        GUIScreen::Show<GUIScreenHardmode>([type](GUIScreenHardmode* screen) {
            if (screen != nullptr) screen->Welcome(type, VictoryBank::None, nullptr);
        });
    });
}

// Pays the reward through the flow controller and marks it claimed on the track only if
// ClaimReward returns true, so a refused payment leaves the track's reward unclaimed. The reward
// is read before UserClaimReward changes the track, and that order should stay.
void FuncClaimReward(const Build& build, ProfileHardmode& hardmode, LevelType type, const ProfileHardmodeReward& reward) {
    GUIProfileLayer* layer = build->layer.get();
    if (layer == nullptr) return B::Gone("GUIProfileLayer");
    if (layer->ClaimReward(reward.RewardCostValue(), ::AnalyticsManager::EventGainHardmodeProgress(type), true))
        hardmode.UserClaimReward(type);
}

// What the page offers depends on the screen active while it is filled: level details need the
// game screen, the progress bar buttons need the hardmode screen. The section reference is used
// for the text and for choosing rows, while the actions reach the section through the build.
void PageHardmode(IDevMenu& menu, const Build& build, ProfileHardmode& hardmode) {
    if (GUIScreen::Active<GUIScreenGame>()) {
        ProfileLevel* level = ::ProfileManager::Segment<ProfileLevel>();
        ProfileHardmodeLevel* hard = nullptr;
        // The order of the tests matters: the level is checked for null before its type is read,
        // and hard is used only after TryLevel has returned true.
        if (level != nullptr && LevelTypeExtension::IsHardmode(level->Type()) &&
            hardmode.TryLevel(level->Type(), level->Number(), hard)) {
            menu.Button("Level number: " + std::to_string(hard->Number()), nullptr, B::File);
            menu.Button("Setup number: " + std::to_string(hard->SetupNumber()), nullptr, B::File);
            menu.Button("Builder=" + hard->SetupBuilder().builder, nullptr, B::File);
        }
    }
    const int32_t pack = HardmodeSettings::PackSize;
    struct Pass {
        std::string label;
        LevelType type;
        int32_t count;
    };
    // The two pack entries take label and count from the same constant, so the text on the button
    // follows the number of levels it passes.
    const Pass passes[] = {{"Hard +1", LevelType::HardmodeBasic, 1},
                           {"Hard +5", LevelType::HardmodeBasic, 5},
                           {"Hard +" + std::to_string(pack), LevelType::HardmodeBasic, pack},
                           {"Super +1", LevelType::HardmodeSuper, 1},
                           {"Super +5", LevelType::HardmodeSuper, 5},
                           {"Super +" + std::to_string(pack), LevelType::HardmodeSuper, pack}};
    // Type and count are copied into the action because the table is local and gone by the time
    // the button is pressed.
    for (const Pass& pass : passes)
        menu.Button(pass.label, [build, type = pass.type, count = pass.count] { FuncPassHardmode(build, type, count); }, B::File);
    menu.Button("====== progress ======", nullptr, B::File);
    // Either track can be without a current reward, and then its progress rows and its claim
    // button are left out. These pointers are not kept by the actions, which ask for the reward
    // again.
    const ProfileHardmodeReward* basic = hardmode.CurrentReward(LevelType::HardmodeBasic);
    const ProfileHardmodeReward* super = hardmode.CurrentReward(LevelType::HardmodeSuper);
    if (basic != nullptr) {
        menu.Button("HardProgress=" + std::to_string(hardmode.RewardProgress(LevelType::HardmodeBasic)) + "/" +
                        std::to_string(basic->levelNeeded),
                    nullptr, B::File);
        menu.Button("HardReward id=" + std::to_string(basic->id), nullptr, B::File);
    }
    if (super != nullptr) {
        menu.Button("SuperProgress=" + std::to_string(hardmode.RewardProgress(LevelType::HardmodeSuper)) + "/" +
                        std::to_string(super->levelNeeded),
                    nullptr, B::File);
        menu.Button("SuperReward id=" + std::to_string(super->id), nullptr, B::File);
    }
    if (GUIScreen::Active<GUIScreenHardmode>()) {
        // Makes the action for one track. The progress is raised in any case; the bar is redrawn
        // only if the hardmode screen is still active at the press, which is why the screen is
        // looked up again here.
        const auto increment = [build](LevelType type) {
            return B::On(build->hardmode, [build, type](ProfileHardmode& live) {
                live.DebugIncrementProgressReward(type, 1);
                GUIScreenHardmode* screen = nullptr;
                if (GUIScreen::Active(screen)) screen->DebugUpdateProgressBar(build->layer.get(), &live, type);
            });
        };
        menu.Button("(Gui) ProgressHard +1", increment(LevelType::HardmodeBasic), B::File);
        menu.Button("(Gui) ProgressSuper +1", increment(LevelType::HardmodeSuper), B::File);
    }
    // Makes the claim action for one track: it raises the progress by the full levelNeeded, not by
    // the missing part, and then claims. At 3 of 10 it asks for 10 more, not 7, so the present
    // progress need not be worked out first.
    const auto claim = [build](LevelType type) {
        return B::On(build->hardmode, [build, type](ProfileHardmode& live) {
            const ProfileHardmodeReward* reward = live.CurrentReward(type);
            // The reward may have gone since the page was filled; the press then ends quietly,
            // without the log line given for a missing section.
            if (reward == nullptr) return;
            live.DebugIncrementProgressReward(type, reward->levelNeeded);
            FuncClaimReward(build, live, type, *reward);
        });
    };
    if (basic != nullptr) menu.Button("Claim HardReward", claim(LevelType::HardmodeBasic), B::File);
    if (super != nullptr) menu.Button("Claim SuperReward", claim(LevelType::HardmodeSuper), B::File);
    menu.Button("==============", nullptr, B::File);
    // Covers the basic track only, gathered into one message with a line per level.
    menu.Button("Log data hardmode", B::On(build->hardmode, [build](ProfileHardmode& live) {
                    std::string text = "Hardmode basic:";
                    for (const auto& level : live.LevelsBasic())
                        if (level)
                            text += "\nlevel=" + std::to_string(level->Number()) + " builder=" + level->SetupBuilder().builder;
                    build->Message(text);
                }),
                B::File);
    // Not wrapped in On because it needs no profile section: the levels come from a static
    // function of MigrateSetting.
    menu.Button("Log repeat",
                [build] {
                    std::string text = "Repeat:";
                    for (const auto& level : MigrateSetting::LevelsHardRepeated(LevelType::HardmodeBasic, 1, 600))
                        text += "\n" + std::to_string(level.Number) + " ref=" + std::to_string(level.Reference) + ":" +
                                level.LevelBuilder;
                    build->Message(text);
                },
                B::File);
}

// A page of text only: the values are read while it is filled, and nothing keeps a reference to
// the player. The helper may capture the menu by reference because it is called only during the
// fill.
void PagePlayer(IDevMenu& menu, const ProfilePlayer& player) {
    const auto line = [&menu](const std::string& text) { menu.Button(text, [] {}, B::File); };
    line("Player name: " + player.name);
    // A player without an avatar gets an empty identifier, so the row is still shown.
    line("Player avatar: " + (player.PlayerAvatar() ? player.PlayerAvatar()->Identifier() : std::string()));
    line("Levels passed: " + std::to_string(static_cast<int64_t>(player.StatisticsLevelsPassed())));
    line("Cars moved: " + std::to_string(player.StatisticsCarsMoved()));
    line("Cars owned: " + std::to_string(player.GarageCarsOwned()));
    line("Hints earned: " + std::to_string(player.StatisticsHintsEarned()));
    line("Coins earned: " + FormatUtils::InfiniteMoneyFormat(player.StatisticsCoinsEarned(), false));
    line("Sirens earned: " + std::to_string(player.StatisticsSirensEarned()));
}

// "yyyy-MM-dd HH:mm:ss" of the stored value as it stands: no zone conversion.
std::string DateText(DateTime date) {
    // The same count since the epoch is relabelled as UTC, which leaves the formatter no offset to
    // apply.
    std::string text = DateUtils::StringFromDatetimeSeconds(DateTime(date.time_since_epoch(), DateTimeKind::Utc));
    // The full form "yyyy-MM-ddTHH:mm:ssZ" has 20 characters, with the "T" at index 10 and the "Z"
    // last. Anything shorter is returned untouched, so the two edits below cannot index past the
    // end or cut off a digit.
    if (text.size() < 20) return text;
    text[10] = ' ';
    text.pop_back();  // the "Z"
    return text;
}

// Without an active month the page stays empty. The identifier and the endless flag are copied out
// first, so that no action has to hold the month pointer.
void PageMonthly(IDevMenu& menu, const Build& build, ProfileMonthly& monthly) {
    ProfileMonthlyMonth* month = nullptr;
    if (!monthly.ActiveMonth(month)) return;
    const std::string identifier = month->Identifier();
    const bool endless = month->IsEndless();
    menu.Button("Month=" + identifier, nullptr, B::File);
    menu.Button("Date begin=" + DateText(month->DateBegin()), nullptr, B::File);
    if (!endless) menu.Button("Date finish=" + DateText(month->DateFinish()), nullptr, B::File);
    // Binds an action to the monthly section. On copies only the weak reference, so these buttons
    // keep neither the section nor the build alive.
    const auto on = [build](auto action) { return B::On(build->monthly, action); };
    menu.Button("Finish month " + identifier, on([](ProfileMonthly& live) { live.DebugMonthFinish(); }), B::File);
    menu.Button("Complete month " + identifier, on([](ProfileMonthly& live) { live.DebugMonthComplete(); }), B::File);
    menu.Button("Progress levels: " + month->Progress().ToString(), nullptr, B::File);
    for (const int32_t count : {1, 5, 10})
        menu.Button("Progress +" + std::to_string(count), on([count](ProfileMonthly& live) { live.DebugProgressAppend(count); }),
                    B::File);
    menu.Button("Reset Progress", on([](ProfileMonthly& live) { live.DebugResetProgress(); }), B::File);
    menu.Button("Finish levels timer", on([](ProfileMonthly& live) { live.DebugResetLevelsTimer(); }), B::File);
    // An endless month gets neither this button nor the finish date row above.
    if (!endless)
        menu.Button("Finish month timer", on([identifier](ProfileMonthly& live) {
                        // The month of this build only: a finished month has been replaced.
                        ProfileMonthlyMonth* current = nullptr;
                        // ActiveMonth comes first so that current is read only when there is a
                        // month. A different identifier counts as gone, which keeps a stale button
                        // from ending the timer of the month that followed.
                        if (!live.ActiveMonth(current) || current->Identifier() != identifier) return B::Gone("ProfileMonthlyMonth");
                        current->DebugFinishMonthTimer();
                    }),
                    B::File);
}

void PageBank(IDevMenu& menu, const Build& build) {
    struct Add {
        MoneyType type;
        int32_t amount;
    };
    // One button per entry; the label and the amount paid both come from it, so a new entry needs
    // no other change.
    const Add adds[] = {{MoneyType::Coins, 5000}, {MoneyType::Coins, 100}, {MoneyType::Tickets, 5}, {MoneyType::Hints, 3}, {MoneyType::Sirens, 2}};
    for (const Add& add : adds) {
        // Built during the fill and copied into the action, so repeated presses pay the same
        // amount each time.
        const CostValue cost = CostValue::New({MoneyValue::New(add.type, add.amount)});
        menu.Button(std::string(EnumUtils::Name(add.type)) + " +" + std::to_string(add.amount),
                    B::On(build->bank, [cost](ProfileBank& bank) { bank.Reward(cost, "debug", true); }), B::File);
    }
    // Empties the bank by buying at a cost equal to the whole balance. The balance is read at the
    // press, not during the fill, so rewards added in between are spent too.
    menu.Button("Clear", B::On(build->bank, [](ProfileBank& bank) { bank.Buy(CostValue::New(bank.Value()), "debug"); }), B::File);
}

// Offers the popup for vehicles that are available in the garage and are gained by progress,
// season or monthly challenge; those with another access condition are left out.
void PageGarage(IDevMenu& menu, const ProfileGarage& garage) {
    for (const auto& vehicle : garage.Vehicles()) {
        if (!vehicle || !vehicle->AvailableInGarage()) continue;
        const AccessCondition condition = vehicle->ConditionType();
        if (condition != AccessCondition::Progress && condition != AccessCondition::Season && condition != AccessCondition::Monthly)
            continue;
        // Locked twice: On checks it at the press, and the popup callback checks again because the
        // vehicle may go before the popup is ready. The lock in the callback keeps the vehicle
        // alive while Prepare gets its raw pointer.
        const std::weak_ptr<ProfileGarageVehicle> weak = vehicle;
        menu.Button("Meet " + std::string(EnumUtils::Name(vehicle->Type())), B::On(weak, [weak](ProfileGarageVehicle&) {
                        GUIPopup::Show<GUIPopupMeetVehicle>([weak](GUIPopupMeetVehicle* popup) {
                            auto live = weak.lock();
                            if (popup != nullptr && live) popup->Prepare(std::vector<ProfileGarageVehicle*>{live.get()});
                        });
                    }),
                    B::File);
    }
}

// The season's points as money of the season type, a full-currency cost with only that entry.
CostValue SeasonPoints(const ProfileSeason& season) { return MoneyValueExtension::ExtToCostZero(MoneyValue::New(MoneyType::Season, season.Progress())); }

// Two kinds of button are mixed here. Those bound to season act on the season that was open during
// the fill, while the "Event point" buttons go through the section and reach whichever season is
// active at the press.
void PageSeasons(IDevMenu& menu, const Build& build, ProfileSeasons& seasons) {
    ProfileSeason* open = nullptr;
    if (!seasons.Season(open) || open == nullptr) return;
    // Season gives a raw pointer, so the list is searched for the shared pointer that owns it. If
    // none matches, the reference stays empty and the buttons bound to it only log.
    std::weak_ptr<ProfileSeason> season;
    for (const auto& item : seasons.Seasons())
        if (item.get() == open) season = item;
    menu.Button("Id: " + open->Identifier(), nullptr, B::File);
    menu.Button("Progress: " + std::to_string(open->Progress()) + "/" + std::to_string(open->Target()), nullptr, B::File);
    // Shows progress within the current reward step instead of the whole season: at 130 points in
    // a step from 100 to 150 the row reads 30/50.
    const auto [from, to] = open->RangeFromProgress(open->Progress());
    menu.Button("Reward progress: " + std::to_string(open->Progress() - from) + "/" + std::to_string(to - from), nullptr, B::File);
    const CapacityInteger goals = open->GoalsProgress();
    menu.Button("Rewards claimed: " + std::to_string(goals.Value()) + "/" + std::to_string(goals.Max()), nullptr, B::File);
    menu.Button("Close season", B::On(season, [build](ProfileSeason& live) {
                    live.DebugClearSeason();
                    // Copied out so that the callback below holds only a weak reference to the
                    // statistics and not the whole build.
                    const std::weak_ptr<ProfileStatistics> statistics = build->statistics;
                    GUIProfileLayer::CloseFeature(
                        FeatureType::SeasonEvent,
                        [statistics] {
                            // Takes the season event out of the set of seen features and leaves
                            // the other bits alone. If its bit were 2, a stored 6 would become 4.
                            // The casts are there because the bit operations are done on plain
                            // integers.
                            if (auto stats = statistics.lock()) stats->SeenFeature(static_cast<FeatureType>(
                                static_cast<int64_t>(stats->SeenFeature()) & ~static_cast<int64_t>(FeatureType::SeasonEvent)));
                        },
                        nullptr);
                }),
                B::File);
    if (open->Leaderboard())
        menu.Button("Log leaders", B::On(season, [build](ProfileSeason& live) {
                        // The button was added because the season had a leaderboard during the
                        // fill; both it and the flow controller are checked again at the press.
                        if (GUIProfileLayer* layer = build->layer.get(); layer && live.Leaderboard())
                            GUIProfileLayerDebug::LogLeaderboardLeaders(layer, *live.Leaderboard());
                    }),
                    B::File);
    for (const int32_t points : {5, 100})
        menu.Button("Event point +" + std::to_string(points),
                    B::On(build->seasons, [points](ProfileSeasons& live) { live.UpdateActiveProgress(points); }), B::File);
    // Tries out the victory sequence of the map, so it is offered only while the map screen is
    // active.
    if (GUIScreen::Active<GUIScreenMap>())
        menu.Button("Map Victory reward +5", B::On(season, [build](ProfileSeason& live) {
                        auto sections = build->seasons.lock();
                        if (!sections) return B::Gone("ProfileSeasons");
                        // Must be taken before the update: the map is given the season points
                        // before and after. From 40 points, an update that adds all 5 gives a bank
                        // going from 40 to 45.
                        const CostValue before = SeasonPoints(live);
                        sections->UpdateActiveProgress(5);
                        const CostValue after = SeasonPoints(live);
                        GUIScreenMap* map = nullptr;
                        // If the map has closed since the fill, the points stay added and no
                        // victory is shown.
                        if (GUIScreen::Active(map)) map->Victory(VictoryBank::NewBank(before, after, std::string()), nullptr);
                    }),
                    B::File);
}

// The board fetched here only decides whether the page has rows; the log action fetches it again,
// so it prints the board available at the press.
void PageLeaderboard(IDevMenu& menu, const Build& build, ProfileLeaderboard& leaderboard) {
    std::shared_ptr<ScoreBoard> board;
    if (!leaderboard.AvailableBoard(board)) return;
    menu.Button("Log leaders", B::On(build->leaderboard, [build](ProfileLeaderboard& live) {
                    std::shared_ptr<ScoreBoard> current;
                    GUIProfileLayer* layer = build->layer.get();
                    if (layer != nullptr && live.AvailableBoard(current) && current) GUIProfileLayerDebug::LogLeaderboardLeaders(layer, *current);
                }),
                B::File);
    // Only positive steps need an explicit sign, since to_string already writes the minus: "Cups
    // +50" and "Cups -50".
    for (const int64_t delta : {1000, 500, 50, -50, -500, -1000})
        menu.Button(std::string("Cups ") + (delta > 0 ? "+" : "") + std::to_string(delta),
                    B::On(build->leaderboard, [build, delta](ProfileLeaderboard& live) {
                        // The score is stored under the user's id, so the user must be alive as
                        // well as the leaderboard that On has checked.
                        auto user = build->user.lock();
                        if (!user) return B::Gone("ProfileTrevalo");
                        live.UpdateScore(user->UserId(), DateUtils::ExtUnixTime(DateGlobal::UtcNow()), delta);
                    }),
                    B::File);
}

// Adds one text row per leader and skips entries without a user. The time after "left:" is the
// given session time minus the leader's own: 90 minutes against 60 shows 30.
void FuncDebugScoreUser(const ScoreBoard::Leader& entry, IDevMenu& menu, TimeSpan sessions) {
    const auto& [rank, reward, user] = entry;
    if (!user) return;
    menu.Button("(" + std::to_string(rank) + ") " + user->Uname() + " score:" + std::to_string(user->Score()) +
                    " left:" + FormatUtils::FormatTime(sessions - user->Time(), true, false),
                nullptr, B::File);
}

// Stays empty unless the race is open and the user is alive. A race without a board still gets the
// level buttons, only without the rows of leaders.
void PageRace(IDevMenu& menu, const Build& build, ProfileRace& race) {
    if (!race.IsOpen()) return;
    auto user = build->user.lock();
    if (!user) return;
    if (race.raceBoard)
        for (const auto& entry : race.raceBoard->Leaders()) FuncDebugScoreUser(entry, menu, user->TimeSessions());
    for (const int64_t delta : {10, 5, 1, -1, -5, -10})
        menu.Button(std::string("Level ") + (delta > 0 ? "+" : "") + std::to_string(delta),
                    B::On(build->race, [build, delta](ProfileRace& live) {
                        auto profile = build->user.lock();
                        if (!profile) return B::Gone("ProfileTrevalo");
                        // Race scores are stamped with session time, the same clock the rows above
                        // subtract from, whereas the leaderboard page stamps its scores with Unix
                        // time. The two must not be swapped.
                        live.UpdateScore(profile->UserId(), profile->TimeSessions(), delta);
                    }),
                    B::File);
}

// Lists active and inactive bundles alike; the label tells them apart.
void PageOffers(IDevMenu& menu, const ProfileStore& store) {
    for (const auto& offer : store.OffersBundles()) {
        if (!offer) continue;
        const std::string name(EnumUtils::Name(offer->TypeBundle()));
        const bool active = offer->IsActive();
        const std::weak_ptr<ProfileStoreOfferBundle> weak = offer;
        // The active flag is fixed during the fill and passed on at the press, so the button does
        // what its label says even if the offer has changed state since.
        menu.Button(active ? "Bundle " + name : name + " - purchased",
                    B::On(weak, [active](ProfileStoreOfferBundle& live) { live.DebugProcessPurchaseReward(active); }), B::File);
    }
}

}  // namespace

void GUIProfileLayerDebug::LogLeaderboardLeaders(const GUIProfileLayer* layer, ScoreBoard& board) {
    auto* log = Dev::Log();
    if (log == nullptr) return;
    // The text is a reference into the lease, so the lease has to stay in scope until the message
    // is logged. The string is cleared before use so that nothing left in it reaches the log.
    auto lease = PoolStackBuilder::Stack();
    std::string& text = lease.Unit();
    text.clear();
    text += "Board type: " + board.Type();
    // The rank printed is the board's own, not a running count, so an entry without a user leaves
    // a gap: ranks 1 and 3 with nothing between them.
    for (const auto& [rank, reward, user] : board.Leaders())
        if (user) text += "\n" + std::to_string(rank) + ": " + user->Uname() + ", id = " + user->Uid();
    // Without a flow controller the message is still logged, with the sender given by name.
    if (layer != nullptr) log->Message(*layer, text);
    else log->Message("GUIProfileLayer", text);
}

void GUIProfileLayerDebug::PagesFeatures(IDevDebug& debug, const std::shared_ptr<GUIProfileLayerDebug>& build) {
    // Each page only with its section; a page whose own condition fails is left empty.
    const auto page = [&debug, &build](const char* name, const auto& ref, auto fill) {
        // A section missing now gets no page at all. One that goes later is caught by the lock in
        // the callback, which leaves the page empty and otherwise keeps the section alive while
        // the rows are added.
        if (ref.expired()) return;
        // Build, reference and fill function are copied, because the callback may run after this
        // function has returned.
        debug.Menu(name, [build, ref, fill](IDevMenu& menu) {
            if (auto live = ref.lock()) fill(menu, build, *live);
        });
    };
    page("Hardmode", build->hardmode, [](IDevMenu& menu, const Build& b, ProfileHardmode& s) { PageHardmode(menu, b, s); });
    page("Profile", build->player, [](IDevMenu& menu, const Build&, ProfilePlayer& s) { PagePlayer(menu, s); });
    page("Monthly Challenges", build->monthly, [](IDevMenu& menu, const Build& b, ProfileMonthly& s) { PageMonthly(menu, b, s); });
    // The locked section is not passed on: the buttons of this page reach the bank through the
    // build when pressed.
    page("Bank", build->bank, [](IDevMenu& menu, const Build& b, ProfileBank&) { PageBank(menu, b); });
    page("DailyQuest", build->tasks, [](IDevMenu& menu, const Build& b, ProfileTasks&) {
        menu.Button("TaskPoints +5", B::On(b->tasks, [](ProfileTasks& live) { live.AddProgressPoints(5); }), B::File);
    });
    page("Garage", build->garage, [](IDevMenu& menu, const Build&, ProfileGarage& s) { PageGarage(menu, s); });
    page("Seasons", build->seasons, [](IDevMenu& menu, const Build& b, ProfileSeasons& s) { PageSeasons(menu, b, s); });
    page("Leaderboard", build->leaderboard,
         [](IDevMenu& menu, const Build& b, ProfileLeaderboard& s) { PageLeaderboard(menu, b, s); });
    page("Race", build->race, [](IDevMenu& menu, const Build& b, ProfileRace& s) { PageRace(menu, b, s); });
    page("Offers", build->store, [](IDevMenu& menu, const Build&, ProfileStore& s) { PageOffers(menu, s); });
}

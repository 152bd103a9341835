/*
 * Builds the lobby and level arrivals behind the transit layer and runs their steps as a chain of
 * callbacks. A lobby arrival shows map and HUD, lets the prepare continuation lift the cover, and
 * then goes through victory, progress, proposals, the two welcomes and the return step. A shared
 * Arrival carries the state between them, and its ended mark stops the proposals and the return
 * step. A level arrival introduces at most one feature before play begins. The same presenting
 * helpers serve the feature introductions and the race result shown after the app returns from the
 * background.
 */
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/VictoryBank.h"
#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIHudLobby.h"
#include "Assets/Scripts/GUI/GUIPopupBundleNoAds.h"
#include "Assets/Scripts/GUI/GUIPopupBundleStarter.h"
#include "Assets/Scripts/GUI/GUIPopupBundleStarterDiscounted.h"
#include "Assets/Scripts/GUI/GUIPopupDailyGift.h"
#include "Assets/Scripts/GUI/GUIPopupFortuneWheel.h"
#include "Assets/Scripts/GUI/GUIPopupInfoGarage.h"
#include "Assets/Scripts/GUI/GUIPopupInfoLeaderboard.h"
#include "Assets/Scripts/GUI/GUIPopupInfoMeet.h"
#include "Assets/Scripts/GUI/GUIPopupInfoMonthly.h"
#include "Assets/Scripts/GUI/GUIPopupInfoRace.h"
#include "Assets/Scripts/GUI/GUIPopupInfoSeasonEvent.h"
#include "Assets/Scripts/GUI/GUIPopupLeaderboardReward.h"
#include "Assets/Scripts/GUI/GUIPopupMeetVehicle.h"
#include "Assets/Scripts/GUI/GUIPopupMonthly.h"
#include "Assets/Scripts/GUI/GUIPopupProposal.h"
#include "Assets/Scripts/GUI/GUIPopupRace.h"
#include "Assets/Scripts/GUI/GUIPopupRateUs.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEvent.h"
#include "Assets/Scripts/GUI/GUIPopupTasks.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUIScreenGame.h"
#include "Assets/Scripts/GUI/GUIScreenGarage.h"
#include "Assets/Scripts/GUI/GUIScreenHardmode.h"
#include "Assets/Scripts/GUI/GUIScreenLeaderboard.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/GUI/GUIScreenProfile.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"

using namespace Quorvik::Engine;
using Action = GUIProfileLayer::Action;

// What one arrival carries through its chain of steps.
struct GUIProfileLayer::Arrival {
    ProfileTrevalo* profile = nullptr;
    ProfileLevel* profileLevel = nullptr;
    VictoryBank victoryBank;
    bool sessionEntry = false;
    // Map and HUD are held as Refs because a view may be gone between two steps; a step whose view
    // is gone is passed over.
    Vantor::Ref<GUIScreenMap> map;
    Vantor::Ref<GUIHudLobby> hud;
    // Its last step ran, or the player left the lobby: no step shows anything more.
    bool ended = false;
    // Proposal rows whose view is not registered: they are not tried again in this arrival.
    std::set<int> skipped;
};

namespace {

// Shows T through its container: `shown` once it is shown, `hidden` as its one-shot hidden
// action. A T that is not registered runs `missing` instead, so no step waits for a hide that
// never comes.
template <class View, class T>
void Present(std::function<void(T*)> prepare, Action shown, Action hidden, Action missing) {
    View::template Show<T>(
        [prepare = std::move(prepare), hidden = std::move(hidden)](T* view) {
            // The hide action is set before prepare runs, so prepare can arrange for a different
            // one, as the rating row of ProposalChain does.
            view->OnHide(hidden);
            if (prepare) prepare(view);
        },
        [shown = std::move(shown), missing = std::move(missing)](T* view) {
            if (view == nullptr) {
                if (missing) missing();
                return;
            }
            if (shown) shown();
        });
}

template <class T>
void Popup(Action seen, Action next, Action missing) {
    Present<GUIPopup, T>(nullptr, std::move(seen), std::move(next), std::move(missing));
}

template <class T>
void Screen(Action seen, Action next, Action missing) {
    Present<GUIScreen, T>(nullptr, std::move(seen), std::move(next), std::move(missing));
}

// Gives a view's missing action a fallback, so an unregistered view still leads on to next when no
// skip is given.
Action Or(Action skip, const Action& next) { return skip ? std::move(skip) : next; }

void Run(const Action& action) {
    if (action) action();
}

ProfileStatistics* Statistics(ProfileUser<>* profile) { return profile ? profile->Segment<ProfileStatistics>() : nullptr; }

// Marks the feature seen and, with `reset`, restarts its offer's counter.
void Seen(ProfileUser<>* profile, FeatureType feature, bool reset = false) {
    // Setting the bit with OR leaves the other features as they are, and marking a feature twice
    // changes nothing.
    if (ProfileStatistics* statistics = Statistics(profile)) statistics->SeenFeature(statistics->SeenFeature() | feature);
    if (reset) ::ProfileManager::MeetResetProposalFeature(feature);
}

}  // namespace

// Shows the map and the HUD while the transit layer still covers them, then hands the remaining
// steps to prepareCallback, which uncovers the screen and calls them. The lambdas are defined last
// step first: to follow the run, start at GUIScreen::Show at the bottom and go up through hud,
// prepare and rest, then progress, proposals, welcome, hudWelcome and back.
void GUIProfileLayer::GuiWelcomeLobby(ProfileTrevalo* profile, ProfileLevel* profileLevel,
                                      const VictoryBank& victoryBank, bool sessionEntry, Continuation prepareCallback,
                                      Action callback) {
    auto arrival = std::make_shared<Arrival>();
    arrival->profile = profile;
    arrival->profileLevel = profileLevel;
    arrival->victoryBank = victoryBank;
    arrival->sessionEntry = sessionEntry;
    // The layer keeps only a weak handle, read through lock, so the arrival lives as long as
    // pending callbacks hold it. A new arrival replaces the handle.
    lobbyArrival = arrival;
    // Steps 4 to 10, once the transition has hidden its transit layer.
    auto rest = [arrival, callback] {
        auto welcome = [arrival, callback] {
            auto hudWelcome = [arrival, callback] {
                auto back = [arrival, callback] {
                    ReturnStep(arrival, [arrival, callback] {
                        // Set before the callback runs, so InLobbyArrival already answers false
                        // inside it.
                        arrival->ended = true;
                        Run(callback);
                    });
                };
                if (GUIHudLobby* hud = arrival->hud.get()) hud->Welcome(back);
                else back();
            };
            if (GUIScreenMap* map = arrival->map.get()) map->Welcome(arrival->sessionEntry, hudWelcome);
            else hudWelcome();
        };
        auto proposals = [arrival, welcome] { ProposalChain(arrival, welcome); };
        auto progress = [arrival, proposals] {
            if (GUIScreenMap* map = arrival->map.get()) map->Progress(proposals);
            else proposals();
        };
        // A map that is gone is passed over by calling the next step directly; otherwise the chain
        // would stop here.
        if (GUIScreenMap* map = arrival->map.get()) map->Victory(arrival->victoryBank, progress);
        else progress();
    };
    auto prepare = [prepareCallback, rest] {
        if (prepareCallback) prepareCallback(rest);
    };
    auto hud = [arrival, prepare] {
        // The arrival can do without a HUD: if none is registered, the Ref stays empty and the
        // steps go on.
        if (GUIHud::GameHuds().Resolve<GUIHudLobby>() == nullptr) {
            prepare();
            return;
        }
        GUIHud::Show<GUIHudLobby>([arrival, prepare](GUIHudLobby* shown) {
            arrival->hud = Vantor::Ref<GUIHudLobby>(shown);
            prepare();
        });
    };
    GUIScreen::Show<GUIScreenMap>(
        [arrival](GUIScreenMap* map) {
            map->Prepare(arrival->victoryBank);
            arrival->map = Vantor::Ref<GUIScreenMap>(map);
        },
        [hud](GUIScreenMap*) { hud(); });
}

// False when no arrival was made, when its callbacks have all been released, and when it has
// ended.
bool GUIProfileLayer::InLobbyArrival() const {
    const auto arrival = lobbyArrival.lock();
    return arrival != nullptr && !arrival->ended;
}

// Only sets the mark. ProposalChain and ReturnStep test it as they start, so a popup already on
// screen is not closed by this.
void GUIProfileLayer::LeaveLobbyArrival() {
    if (const auto arrival = lobbyArrival.lock()) arrival->ended = true;
}

// Shows at most one proposal per pass. A row returns after starting its view, and the view's hide
// action runs the chain again from the top, until no row applies and next runs. A row therefore
// has to change the condition it was chosen by, or be put into the skipped set, or it would come
// up again. For example, after the daily gift hides, the second pass reaches the no-ads row only
// if no daily reward is proposed any more.
void GUIProfileLayer::ProposalChain(std::shared_ptr<Arrival> arrival, Action next) {
    // An ended arrival does not call next either, so the map and HUD welcomes behind it are left
    // out too.
    if (arrival->ended) return;
    ProfileTrevalo* profile = arrival->profile;
    // A step ended by the game's stop (its popup torn down) finds the profile gone: the chain ends.
    if (profile != nullptr && ::ProfileManager::User<ProfileTrevalo>() != profile) return;
    ProfileStatistics* statistics = Statistics(profile);
    if (statistics == nullptr) return Run(next);
    const int32_t level = statistics->LevelsProgression();
    auto again = [arrival, next] { ProposalChain(arrival, next); };
    // Makes the missing action for a row: it closes the row for this arrival and starts again.
    // Without it an unregistered popup would be chosen on every pass.
    auto skip = [arrival, next](int row) -> Action {
        return [arrival, next, row] {
            arrival->skipped.insert(row);
            ProposalChain(arrival, next);
        };
    };
    auto open = [arrival](int row) { return arrival->skipped.count(row) == 0; };
    // True when a lobby guide takes the place of the feature's popup. Marking the feature seen
    // turns it false, so a later pass can show the popup.
    auto guided = [level](FeatureType feature) { return FeatureLobbyGuide(level, true, feature); };
    auto seenAgain = [profile, again](FeatureType feature) -> Action {
        return [profile, again, feature] {
            Seen(profile, feature);
            again();
        };
    };

    if (ProfileDaily* daily = nullptr; open(1) && ::ProfileManager::ProposalDailyReward(daily)) {
        // The comma expressions run left to right. Seen has to come before again, because the next
        // pass would otherwise take this branch once more.
        if (guided(FeatureType::DailyReward)) return Seen(profile, FeatureType::DailyReward, true), again();
        return Popup<GUIPopupDailyGift>(nullptr, seenAgain(FeatureType::DailyReward), skip(1));
    }
    if (Action shown; open(2) && ::ProfileManager::ProposalNoAds(shown)) {
        if (guided(FeatureType::OfferNoAds)) return Seen(profile, FeatureType::OfferNoAds, true), Run(shown), again();
        return Present<GUIPopup, GUIPopupBundleNoAds>([shown](GUIPopupBundleNoAds*) { Run(shown); }, nullptr,
                                                     seenAgain(FeatureType::OfferNoAds), skip(2));
    }
    if (Action shown; open(3) && ::ProfileManager::ProposalStarter(shown)) {
        if (guided(FeatureType::OfferStarter)) return Seen(profile, FeatureType::OfferStarter, true), Run(shown), again();
        // Both starter popups share row 3 and one feature, so whichever is missing closes the row
        // for the other as well.
        if (StoreSettings::IsBundleTypeEnabled(BundleType::StarterDiscounted))
            return Present<GUIPopup, GUIPopupBundleStarterDiscounted>(
                [shown](GUIPopupBundleStarterDiscounted*) { Run(shown); }, nullptr,
                seenAgain(FeatureType::OfferStarter), skip(3));
        return Present<GUIPopup, GUIPopupBundleStarter>([shown](GUIPopupBundleStarter*) { Run(shown); }, nullptr,
                                                       seenAgain(FeatureType::OfferStarter), skip(3));
    }
    // The pair holds the item to display and an action to run. With the popup, that action waits
    // for the hide, while the two bundle rows above run theirs as the popup is prepared.
    if (std::pair<ProfileStoreProposal*, Action> proposal; open(4) && ::ProfileManager::ProposalBoosterSpeed(proposal)) {
        const Action shown = proposal.second;
        if (guided(FeatureType::BoosterSpeed))
            return Seen(profile, FeatureType::BoosterSpeed, true), Run(shown), again();
        return Present<GUIPopup, GUIPopupProposal>(
            [item = proposal.first](GUIPopupProposal* popup) { popup->Prepare(item); }, nullptr,
            [profile, shown, again] {
                Run(shown);
                Seen(profile, FeatureType::BoosterSpeed);
                again();
            },
            skip(4));
    }
    // Closing is tried before opening, so a finished season is put away before a new one is looked
    // for. This row shows no view and needs no skipped entry. The close action clears the seen bit
    // before the next pass; with the bit still set, the same feature could be found here again and
    // again.
    if (FeatureType feature = FeatureType::None; FeatureLobbyAvailableClose(level, feature)) {
        return CloseFeature(
            feature,
            [profile, feature] {
                if (ProfileStatistics* statistics = Statistics(profile))
                    statistics->SeenFeature(static_cast<FeatureType>(static_cast<int64_t>(statistics->SeenFeature()) &
                                                                    ~static_cast<int64_t>(feature)));
            },
            again);
    }
    if (MeetValue meet; open(6) && FeatureLobbyAvailableOpen(level, true, meet)) {
        const FeatureType feature = meet.feature;
        // Comes before the guide test, because that test asks IsFeatureAvailable, which needs the
        // month or season to exist.
        OpenFeature(feature);
        if (guided(feature)) {
            Seen(profile, feature);
            if (ProfileStatistics* statistics = Statistics(profile))
                statistics->InfoPresentableFeature(statistics->InfoPresentableFeature() | feature);
            ::ProfileManager::MeetResetProposalFeature(feature);
            return again();
        }
        // The feature is marked seen when its own view shows, and its counter restarts when that
        // view hides. A missing view closes the whole row, so no other feature is introduced
        // through it in this arrival.
        return PresentLobbyFeature(
            meet.presentation, feature, [profile, feature] { Seen(profile, feature); },
            [feature, again] {
                ::ProfileManager::MeetResetProposalFeature(feature);
                again();
            },
            skip(6));
    }
    // Nothing is marked here: the row stops applying once CanClaim turns false or the popup proves
    // unregistered.
    if (const ProfileLeaderboard* leaderboard = profile ? profile->Segment<ProfileLeaderboard>() : nullptr;
        open(7) && leaderboard && leaderboard->CanClaim())
        return Popup<GUIPopupLeaderboardReward>(nullptr, again, skip(7));
    if (std::function<void(int32_t)> rate; open(8) && ::ProfileManager::ProposalRateUs(rate)) {
        if (guided(FeatureType::RateUs)) return Seen(profile, FeatureType::RateUs, true), again();
        return Present<GUIPopup, GUIPopupRateUs>(
            [rate, seen = seenAgain(FeatureType::RateUs)](GUIPopupRateUs* popup) {
                Vantor::Ref<GUIPopupRateUs> held(popup);
                popup->Setup([held, rate, seen](int32_t rating) {
                    if (rate) rate(rating);
                    // The rating is passed on first, then the hide action is installed, so the
                    // chain resumes when the popup hides. The Ref covers a popup that has gone in
                    // the meantime.
                    if (GUIPopupRateUs* live = held.get()) live->OnHide(seen);
                });
            },
            nullptr, nullptr, skip(8));
    }
    if (Action shown; open(9) && ::ProfileManager::ProposalFeatureRace(shown)) {
        if (guided(FeatureType::RaceChallenge)) return Seen(profile, FeatureType::RaceChallenge, true), again();
        return Present<GUIPopup, GUIPopupRace>([shown](GUIPopupRace*) { Run(shown); }, nullptr, again, skip(9));
    }
    if (NewProgressVehicleProcess process; open(10) && ::ProfileManager::ProposalNewProgressVehicle(profile, process)) {
        // The vehicles count as presented once the popup is on screen.
        const auto vehicles = process.Profiles;
        const auto action = process.Action;
        return Present<GUIPopup, GUIPopupMeetVehicle>(
            [vehicles](GUIPopupMeetVehicle* popup) { popup->Prepare(vehicles); },
            [vehicles, action] {
                if (action) action(vehicles);
            },
            again, skip(10));
    }
    Run(next);
}

// Takes the player back to the mode of the level just played, if it was hard mode or monthly, and
// otherwise looks for waiting rewards, hard mode before race.
void GUIProfileLayer::ReturnStep(std::shared_ptr<Arrival> arrival, Action next) {
    if (arrival->ended) return;
    ProfileTrevalo* profile = arrival->profile;
    if (ProfileLevel* level = arrival->profileLevel) {
        const LevelType type = level->Type();
        // The hard-mode screen receives next through its Welcome, which is why Present gets no
        // hide action.
        if (LevelTypeExtension::IsHardmode(type)) {
            const VictoryBank bank = arrival->victoryBank;
            return Present<GUIScreen, GUIScreenHardmode>(
                [type, bank, next](GUIScreenHardmode* screen) { screen->Welcome(type, bank, next); }, nullptr, nullptr,
                next);
        }
        if (LevelTypeExtension::IsMonthly(type)) return Present<GUIPopup, GUIPopupMonthly>(nullptr, nullptr, next, next);
    }
    LevelType track = LevelType::HardmodeBasic;
    // The track to open comes back through the pointer. The screen then gets an empty bank, since
    // no hard-mode level brought the player here.
    if (const ProfileHardmode* hardmode = profile ? profile->Segment<ProfileHardmode>() : nullptr;
        hardmode && hardmode->IsRewardAvailable(&track)) {
        return Present<GUIScreen, GUIScreenHardmode>(
            [track, next](GUIScreenHardmode* screen) { screen->Welcome(track, VictoryBank(), next); }, nullptr, nullptr,
            next);
    }
    if (const ProfileRace* race = profile ? profile->Segment<ProfileRace>() : nullptr;
        race && race->IsOpen() && race->IsRewardAAvailable()) {
        // Once the race popup hides, the step starts over in case something else is waiting. An
        // unregistered popup goes straight to next, since starting over would only find the same
        // reward.
        return Present<GUIPopup, GUIPopupRace>(nullptr, nullptr, [arrival, next] { ReturnStep(arrival, next); }, next);
    }
    Run(next);
}

void GUIProfileLayer::GameLauncher_OnGameBackground() {
    // Notes whether a race was running on the way out, so that the return knows whether a result
    // may be waiting.
    const ProfileRace* race = ::ProfileManager::Segment<ProfileRace>();
    raceRunningAway = race != nullptr && race->IsActive();
}

void GUIProfileLayer::GameLauncher_OnGameForeground() {
    if (!raceRunningAway) return;
    raceRunningAway = false;
    static_cast<Vantor::Behaviour*>(this)->StartCoroutine(CoroutineRaceReturn());
}

// Waits frame by frame for the bare lobby, then shows the race result once. It gives up when the
// result is gone or another view is there to show it.
Vantor::Routine GUIProfileLayer::CoroutineRaceReturn() {
    // The profile counts the time away in the same return: look once it has.
    co_await Vantor::NextFrame{};
    for (;;) {
        // The section is fetched on every turn, as the profile can change while the coroutine
        // sleeps.
        const ProfileRace* race = ::ProfileManager::Segment<ProfileRace>();
        if (race == nullptr || !race->IsOpen() || !race->IsRewardAAvailable()) co_return;
        // A level or a transition keeps the result for the next arrival, which shows it.
        if (transitionRunning || GUIScreen::Active<GUIScreenGame>()) co_return;
        // The race popup in front shows the result itself: a second one would show it again.
        if (GUIPopup::Active<GUIPopupRace>()) co_return;
        // Only over the bare lobby: a popup in front is waited out.
        if (GUIHud::Active<GUIHudLobby>() && !GUIRegistry<GUIPopup>::Live(GUIPopup::ActiveSlot().get())) break;
        co_await Vantor::NextFrame{};
    }
    Present<GUIPopup, GUIPopupRace>(nullptr, nullptr, nullptr, nullptr);
}

// Shows the game screen under the transit layer; prepareCallback then uncovers it and calls the
// step that welcomes the player. A feature tied to this level is introduced before play, and the
// callback runs last.
void GUIProfileLayer::GuiWelcomeLevel(ProfileTrevalo*, const VictoryBank&, Continuation prepareCallback,
                                      Action callback) {
    GUIScreen::Show<GUIScreenGame>(nullptr, [prepareCallback, callback](GUIScreenGame* screen) {
        if (!prepareCallback) return;
        Vantor::Ref<GUIScreenGame> held(screen);
        prepareCallback([held, callback] {
            GUIScreenGame* game = held.get();
            // No game screen: nothing to welcome into, the arrival ends.
            if (game == nullptr) return Run(callback);
            game->Welcome([callback](GUIScreenGame::Ready welcome) {
                // Each way out of the welcome passes through end, which runs the action handed
                // over by the screen and then the caller's callback.
                auto end = [welcome, callback] {
                    Run(welcome);
                    Run(callback);
                };
                ::LevelManager* manager = nullptr;
                ProfileLevel* level = nullptr;
                MeetValue meet;
                ProfileUser<>* user = nullptr;
                // A feature is introduced only on a progress level, looked up by that level's own
                // number and among the rows outside the lobby. The user is assigned inside the
                // condition, so the order of the tests matters.
                if (!GameLauncher::Manager(manager) || !manager->TryProfile(level) || level->Type() != LevelType::Progress ||
                    !FeatureLobbyAvailableOpen(level->Number(), false, meet) || (user = level->User()) == nullptr ||
                    Statistics(user) == nullptr)
                    return end();
                const FeatureType feature = meet.feature;
                if (meet.presentation == PresentationType::Meet || meet.presentation == PresentationType::Info) {
                    return Present<GUIPopup, GUIPopupInfoMeet>(
                        [user, feature, end](GUIPopupInfoMeet* popup) {
                            // The feature counts as seen when the popup calls back, not when it
                            // appears, and end waits for the same moment.
                            popup->Prepare(GUISettings::InfoFeature(feature), feature, [user, feature, end] {
                                Seen(user, feature);
                                end();
                            });
                        },
                        nullptr, nullptr, end);
                }
                // Other presentations have no view here: the feature is marked seen so that it is
                // not found again, and the welcome ends.
                Seen(user, feature);
                end();
            });
        });
    });
}

void GUIProfileLayer::PresentLobbyFeature(PresentationType presentation, FeatureType feature, Action seen, Action next,
                                          Action skip) {
    // Meet and Info put a general popup in front of the feature's own view; other kinds go to that
    // view directly.
    if (presentation != PresentationType::Meet && presentation != PresentationType::Info)
        return PopupShowFeature(feature, std::move(seen), std::move(next), std::move(skip));
    Action missing = Or(skip, next);
    Present<GUIPopup, GUIPopupInfoMeet>(
        [feature, seen, next, skip](GUIPopupInfoMeet* popup) {
            popup->Prepare(GUISettings::InfoFeature(feature), feature,
                           [feature, seen, next, skip] { PopupShowFeature(feature, seen, next, skip); });
        },
        nullptr, nullptr, missing);
}

// Routes the three actions to the feature's view: seen is for the view having been shown, next for
// its hide, and skip for a view that is not registered. A feature with no view of its own takes
// the default branch, which runs seen and next directly so that the chain does not stall.
void GUIProfileLayer::PopupShowFeature(FeatureType type, Action seen, Action next, Action skip) {
    switch (type) {
        case FeatureType::DailyQuests: return PopupWelcomeTasks(seen, next, skip);
        case FeatureType::MonthlyChallenge: return PopupWelcomeMonthly(seen, next, skip);
        case FeatureType::LeaderboardChallenge: return PopupWelcomeLeaderboard(seen, next, skip);
        case FeatureType::RaceChallenge: return PopupWelcomeRace(seen, next, skip);
        case FeatureType::HardMode: return PopupWelcomeHardMode(seen, next, skip);
        case FeatureType::FortuneWheel: return PopupWelcomeFortuneWheel(seen, next, skip);
        case FeatureType::Garage: return PopupWelcomeGarage(seen, next, skip);
        case FeatureType::PlayerProfile: return PopupWelcomeProfile(seen, next, skip);
        case FeatureType::RateUs: return PopupWelcomeRate(seen, next, skip);
        case FeatureType::SeasonEvent: return PopupWelcomeSeason(seen, next, skip);
        default:
            Run(seen);
            Run(next);
    }
}

namespace {

// An introduction popup, then the feature's own view with the presentation's callbacks.
template <class View, class Info, class T>
void Introduce(Action seen, Action next, Action skip) {
    Action missing = Or(std::move(skip), next);
    // The seen action belongs to the feature's own view, so it does not run for the introduction.
    // The missing action serves both views: whichever is unregistered, the chain still goes on.
    Present<GUIPopup, Info>(nullptr, nullptr,
                            [seen, next, missing] { Present<View, T>(nullptr, seen, next, missing); }, missing);
}

}  // namespace

void GUIProfileLayer::PopupWelcomeTasks(Action seen, Action next, Action skip) {
    Popup<GUIPopupTasks>(seen, next, Or(skip, next));
}

void GUIProfileLayer::PopupWelcomeMonthly(Action seen, Action next, Action skip) {
    Introduce<GUIPopup, GUIPopupInfoMonthly, GUIPopupMonthly>(seen, next, skip);
}

void GUIProfileLayer::PopupWelcomeLeaderboard(Action seen, Action next, Action skip) {
    Introduce<GUIScreen, GUIPopupInfoLeaderboard, GUIScreenLeaderboard>(seen, next, skip);
}

void GUIProfileLayer::PopupWelcomeRace(Action seen, Action next, Action skip) {
    Introduce<GUIPopup, GUIPopupInfoRace, GUIPopupRace>(seen, next, skip);
}

void GUIProfileLayer::PopupWelcomeHardMode(Action seen, Action next, Action skip) {
    Screen<GUIScreenHardmode>(seen, next, Or(skip, next));
}

void GUIProfileLayer::PopupWelcomeFortuneWheel(Action seen, Action next, Action skip) {
    Popup<GUIPopupFortuneWheel>(seen, next, Or(skip, next));
}

void GUIProfileLayer::PopupWelcomeGarage(Action seen, Action next, Action skip) {
    Introduce<GUIScreen, GUIPopupInfoGarage, GUIScreenGarage>(seen, next, skip);
}

void GUIProfileLayer::PopupWelcomeProfile(Action seen, Action next, Action skip) {
    // Prepare receives the screen but the shown action does not, so a shared holder carries the
    // Ref from one to the other.
    auto held = std::make_shared<Vantor::Ref<GUIScreenProfile>>();
    Present<GUIScreen, GUIScreenProfile>(
        [held](GUIScreenProfile* screen) { *held = Vantor::Ref<GUIScreenProfile>(screen); },
        // The screen calls `seen` itself once its welcome has been seen.
        [held, seen] {
            if (GUIScreenProfile* screen = held->get()) screen->Welcome(seen);
        },
        next, Or(skip, next));
}

void GUIProfileLayer::PopupWelcomeRate(Action seen, Action next, Action skip) {
    std::function<void(int32_t)> rate;
    // With no rating due there is no popup: the feature is marked seen and the chain goes on, or
    // it would be found again on the next pass.
    if (!::ProfileManager::ProposalRateUs(rate)) {
        Run(seen);
        Run(next);
        return;
    }
    Present<GUIPopup, GUIPopupRateUs>(
        [rate](GUIPopupRateUs* popup) {
            // Unlike the rating row of ProposalChain, the hide action is in place from the start,
            // so the chain goes on whether or not a rating is given.
            popup->Setup([rate](int32_t rating) {
                if (rate) rate(rating);
            });
        },
        seen, next, Or(skip, next));
}

// ProposalChain runs OpenFeature before it comes here, so a season that could be opened has been
// opened by now.
void GUIProfileLayer::PopupWelcomeSeason(Action seen, Action next, Action skip) {
    Introduce<GUIPopup, GUIPopupInfoSeasonEvent, GUIPopupSeasonEvent>(seen, next, skip);
}

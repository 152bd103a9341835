/*
 * Builds the developer menu of the profile layer, with entries that change levels, times,
 * victories, features and the stored user. Dev_OnDebug gathers weak handles to the current profile
 * and its sections in one shared GUIProfileLayerDebug, and the page functions draw buttons from
 * it. A press may come long after its page was drawn, so handlers resolve their targets again and
 * log through Gone when one has vanished. Steps that reset the user run through Apply, and a
 * Reload that depends on a Save or a delete is passed on as its completion.
 */
#include "Assets/Scripts/GUI/GUIProfileLayerDebug.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelManagerProject.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Board/VictoryBank.h"
#include "Assets/Scripts/Features/ProfileDaily.h"
#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIPopupInfoMeet.h"
#include "Assets/Scripts/GUI/GUIVictoryLayer.h"
#include "Assets/Scripts/GUI/IPopupVictory.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Dev/Facade/IDevMenu.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Network/ICategoryManager.h"
#include "Runtime/Engine/Network/Manager/NetworkManager.h"
#include "Runtime/Engine/Network/Manager/NetworkManagerExtension.h"
#include "Runtime/Engine/Tutorial/GUILayerTutorial.h"
#include "Runtime/Engine/Values/EnumUtils.h"

using namespace Quorvik::Engine;

namespace {

using Build = std::shared_ptr<GUIProfileLayerDebug>;
// Together with a line number this names a developer setting's layer. DevSetting passes the same
// pair when reading and when pushing, so a press edits the entry its label shows.
constexpr const char* Member = "Dev_OnDebug";

std::string Seconds(TimeSpan span) { return std::to_string(DateUtils::ExtRoundSeconds(span)); }

// A continuation that just runs the rest it is handed.
void RunNext(std::function<void()> next) {
    if (next) next();
}

// Shifts the player's progression by delta, keeps it within the configured levels and starts the
// level reached. It needs both the statistics and the user, and changes nothing if either is gone.
void FuncLevel(const Build& build, int32_t delta) {
    auto statistics = build->statistics.lock();
    auto user = build->user.lock();
    // With statistics present the missing one must be the user, so a single test picks the name to
    // log.
    if (!statistics || !user) return GUIProfileLayerDebug::Gone(statistics ? "ProfileTrevalo" : "ProfileStatistics");
    // In 64 bits: a jump near the top must not wrap below the first level.
    const int64_t wanted = static_cast<int64_t>(statistics->LevelsProgression()) + delta;
    const int64_t low = ProgressSettings::RangeLevels().first;
    const int64_t high = ProgressSettings::DefaultLevels().second;
    // std::clamp is undefined when its upper bound is below the lower one, hence the inner max.
    // With low 1 and high 50, level 3 and delta -10 give -7, stored as 1; with low 1 and high 0
    // both bounds become 1.
    statistics->LevelsProgression(static_cast<int32_t>(std::clamp(wanted, low, std::max(low, high))));
    // A jump counts as having passed the tutorial: the running one is stopped first, then the flag
    // is stored. The locked user pointer keeps the profile alive throughout.
    if (!statistics->TutorialPass()) {
        GUILayerTutorial::StopTutorial(user.get());
        statistics->TutorialPass(true);
    }
    // Takes no argument, so it has to come after the new level is stored to be able to pick it up.
    GUIVictoryLayer::UpdateOndrelGameProgress();
    // The level is read back from the statistics, so the one started is the clamped one, not
    // wanted. Without a layer the new progression stays stored and a warning is logged.
    if (GUIProfileLayer* layer = build->layer.get())
        layer->InitiateLobbyToLevel(LevelType::Progress, statistics->LevelsProgression(), nullptr);
    else
        GUIProfileLayerDebug::Gone("GUIProfileLayer");
}

// Both kinds of money are passed even when one amount is 0, as in the 5 cups and 0 coins of a menu
// entry.
VictoryBank FuncNewVictoryBank(const CostValue& bank, int32_t cups, int32_t coins) {
    return VictoryBank::NewReward(bank, CostValue::New({MoneyValue::New(MoneyType::Cups, cups), MoneyValue::New(MoneyType::Coins, coins)}),
                                  std::string());
}

// The victory popup on a made-up bank: its claim banks what it hands back and its end only
// hides it; no transition, no interstitial.
void FuncVictorySequence(const VictoryBank& bank) {
    // The popup is picked by name at run time, so it is requested under the base type and cast to
    // IPopupVictory once it is there. The name is captured by value because the predicate may run
    // after this function has returned.
    const std::string type = GUIVictoryLayer::TypeVictory();
    GUIPopup::Show(
        std::type_index(typeid(GUIPopup)), [type](GUIPopup* popup) { return popup->IsName(type); }, type,
        [bank](GUIPopup* popup) {
            auto* victory = dynamic_cast<IPopupVictory*>(popup);
            // A popup that lacks the interface is left as it is, with no bank and no handlers.
            if (victory == nullptr) return;
            victory->Prepare(bank);
            // The money goes to the layer that is live when the popup reports the claim, which
            // need not be the one that built the menu. With no layer nothing is banked.
            victory->OnReadyReward([](const VictoryBank& claimed) {
                if (GUIProfileLayer* flow = GUIProfileLayer::Instance())
                    flow->ClaimReward(claimed.ValueReward(), claimed.Source(), false);
            });
            victory->WaitSequence([](const VictoryBank&) { GUIPopup::Hide(); });
        },
        nullptr);
}

// Exclusive or flips the feature's bits: 5 with feature 4 gives 1, and 1 with 4 gives 5 again. A
// value of several bits flips them one by one, so 1 with 3 gives 2, not 3.
FeatureType Toggled(FeatureType set, FeatureType feature) {
    return static_cast<FeatureType>(static_cast<int64_t>(set) ^ static_cast<int64_t>(feature));
}

void FuncButtonSwitchSeenFeature(IDevMenu& menu, const Build& build, const ProfileStatistics& statistics,
                                 FeatureType feature, const std::string& name) {
    // Read while the page is drawn and used for the caption alone; the press works from the live
    // sets.
    const bool seen = FeatureTypeExtension::Contains(statistics.SeenFeature(), feature);
    menu.Button(name + ": " + StringExtension::ExtToString(seen),
                GUIProfileLayerDebug::On(build->statistics,
                                                [feature](ProfileStatistics& live) {
                                                    // Seen and guided are flipped separately, each from
                                                    // its own state. If they differ before the press
                                                    // they still differ after it: seen on and guided off
                                                    // become seen off and guided on.
                                                    live.SeenFeature(Toggled(live.SeenFeature(), feature));
                                                    live.GuidedFeature(Toggled(live.GuidedFeature(), feature));
                                                }),
                GUIProfileLayerDebug::File);
}

void FuncButtonShowInfoMeet(IDevMenu& menu, FeatureType feature, const std::string& name) {
    const GUISettings::PopupMeetValues info = GUISettings::InfoFeature(feature);
    // Counts as missing when all three texts are empty. The button is still offered, with a mark
    // in its caption, and the press asks GUISettings afresh.
    const bool none = info.content.empty() && info.localeName.empty() && info.localeDescription.empty();
    menu.Button("Show: " + name + (none ? " (no info)" : ""),
                [feature] {
                    GUIPopup::Show<GUIPopupInfoMeet>([feature](GUIPopupInfoMeet* popup) {
                        if (popup != nullptr) popup->Prepare(GUISettings::InfoFeature(feature), feature, nullptr);
                    });
                },
                GUIProfileLayerDebug::File);
}

// Entries that damage, clear, save, reload or delete the stored user, followed by captions with
// its session times. The destructive ones put their work in a step for Apply, so it runs under the
// manager's reset and not directly in the press.
void PageSystem(IDevMenu& menu, const Build& build) {
    using B = GUIProfileLayerDebug;
    menu.Button("Debug Damage", B::On(build->user, [build](ProfileTrevalo& user) {
                    // Overwrites the online record with the epoch and a zero span. Reload is
                    // handed to Save as its completion, since a reload started earlier could fetch
                    // the user without the edit.
                    user.UpdateOnline(DateGlobal::UnixEpoch, TimeSpan::zero());
                    build->Apply([build] { build->Save(&B::Reload); });
                }),
                B::File);
    menu.Button("Debug Error", B::On(build->statistics, [build](ProfileStatistics& statistics) {
                    // An absent object does not decode: the record is left marked invalid.
                    if (auto data = statistics.ToData()) data->TryJsonObject(nullptr);
                    build->Apply([build] { build->Save(&B::Reload); });
                }),
                B::File);
    // No save takes place here: the preferences are wiped and the user is then reloaded from
    // whatever remains.
    menu.Button("Debug Clear", B::On(build->user, [build](ProfileTrevalo&) {
                    build->Apply([] {
                        B::ClearPreferences();
                        B::Reload();
                    });
                }),
                B::File);
    menu.Button("Save User", B::On(build->user, [build](ProfileTrevalo&) { build->Save(nullptr); }), B::File);
    // Reloading uses no handle of the build, so this entry works even when the user it was drawn
    // for is gone.
    menu.Button("Reload User", [] { B::Reload(); }, B::File);
    menu.Button("Delete User", B::On(build->user, [build](ProfileTrevalo&) {
                    build->Apply([build] {
                        // Locked again inside the step, because the reset decides when the step
                        // runs and the user may be gone by then.
                        auto user = build->user.lock();
                        if (!user) return B::Gone("ProfileTrevalo");
                        // Clearing and reloading wait for the deletion to complete; the reload
                        // comes last so that it starts from emptied preferences.
                        NetworkManagerExtension::ExtDeleteUser(GameLauncher::Manager<NetworkManager>(), user->UserId(), user,
                                                               false, [] {
                                                                   B::ClearPreferences();
                                                                   B::Reload();
                                                               });
                    });
                }),
                B::File);
    auto user = build->user.lock();
    // The entries above remain on the page without a user; the captions below read from it
    // directly and are left out.
    if (!user) return;
    // These captions are computed once, while the page is drawn, and carry no action.
    menu.Button("Session Online\n" + Seconds(user->TimeSessionsOnline()), nullptr, B::File);
    menu.Button("Session Offline\n" + Seconds(user->TimeSessionsOffline()), nullptr, B::File);
    menu.Button("Offline Stats\n" + Seconds(user->OfflineStats().first), nullptr, B::File);
    menu.Button("Offline Left\n" + Seconds(user->OfflineTime()), nullptr, B::File);
}

void PageProfileFlow(IDevMenu& menu, const Build& build) {
    using B = GUIProfileLayerDebug;
    // Turns an action on the layer into a press handler. The layer is resolved at the press, so a
    // page that outlives it logs a warning instead of calling into it. The parameter is auto
    // because each lambda passed in has its own type.
    const auto onLayer = [build](auto action) {
        return [build, action] {
            if (GUIProfileLayer* layer = build->layer.get()) action(*layer);
            else B::Gone("GUIProfileLayer");
        };
    };
    // RunNext as the continuation lets the flow go straight on, with nothing shown or awaited in
    // between.
    menu.Button("Initiate Welcome", onLayer([](GUIProfileLayer& layer) { layer.InitiateWelcome(&RunNext); }), B::File);
    menu.Button("Initiate Victory",
                onLayer([](GUIProfileLayer& layer) { layer.InitiateVictory(VictoryBank::None, &RunNext); }), B::File);
    menu.Button("Initiate Restart", onLayer([](GUIProfileLayer& layer) { layer.InitiateRestartToLevel(std::string(), nullptr); }),
                B::File);
    using namespace std::chrono_literals;
    struct Span {
        const char* name;
        TimeSpan span;
    };
    // Shared by the offline and online entries. The last value is negative and shifts the time the
    // other way.
    const Span spans[] = {{"+1m", 1min}, {"+15m", 15min}, {"+30m", 30min}, {"+1h", 60min}, {"+10h", 10h}, {"+1d", 24h}, {"-1d", -24h}};
    // The duration is copied into the handler, because the table is local and no longer exists
    // when the button is pressed.
    for (const Span& span : spans)
        menu.Button(std::string("offline") + span.name,
                    B::On(build->user, [value = span.span](ProfileTrevalo& user) { user.UpdateOffline(DateGlobal::UtcNow(), value); }),
                    B::File);
    for (const Span& span : spans)
        menu.Button(std::string("online") + span.name,
                    B::On(build->user, [value = span.span](ProfileTrevalo& user) { user.UpdateOnline(DateGlobal::UtcNow(), value); }),
                    B::File);
    const auto& rate = ::ProfileManager::PrefsProposalRateUsVictory;
    menu.Button("RateUs Victory Left: " + std::to_string(rate.Value()),
                [] {
                    const auto& prefs = ::ProfileManager::PrefsProposalRateUsVictory;
                    const int32_t value = prefs.Value();
                    // Halves the remaining count in whole numbers, so repeated presses bring it to
                    // zero: 10, 5, 2, 1, 0.
                    prefs.Value(value == 1 ? 0 : value / 2);
                },
                B::File);
}

void PageVictory(IDevMenu& menu, const Build& build) {
    using B = GUIProfileLayerDebug;
    menu.Button("VictoryType:" + GUIVictoryLayer::TypeVictory(), nullptr, B::File);
    ::LevelManager* levels = GameLauncher::Manager<::LevelManager>();
    ::Level* level = nullptr;
    // TryLevel fills in level, so it must come before the tests that use it. The entry appears for
    // a playable level that has a profile to take the number from.
    if (levels != nullptr && levels->TryLevel(level) && level->RuntimePlayable() && level->RuntimeProfile() != nullptr) {
        auto user = build->user.lock();
        // The press gets a weak handle to the user's own level section; the running level's raw
        // pointer serves the caption and is not kept.
        const std::weak_ptr<ProfileLevel> section = B::Weak<ProfileLevel>(user);
        menu.Button("level:" + std::to_string(level->RuntimeProfile()->Number()) + "->SHOW VICTORY",
                    B::On(section, [](ProfileLevel& live) { GUIVictoryLayer::InitiateSequenceVictory(live); }), B::File);
    }
    // A snapshot taken while the page is drawn and copied into the entries below: every press
    // starts its made-up victory from this amount until the page is drawn again.
    const CostValue bank = build->layer ? build->layer->BankValue() : CostValue::None;
    struct Reward {
        const char* label;
        int32_t cups, coins;
    };
    const Reward rewards[] = {{"Victory +1cups", 1, 0},     {"Victory +5cups", 5, 0},     {"Victory +30cups", 30, 0},
                              {"Victory +80cups", 80, 0},   {"Victory +200cups", 200, 0}, {"Victory +500cups", 500, 0},
                              {"Victory +30cups +20coins", 30, 20}};
    for (const Reward& reward : rewards)
        menu.Button(reward.label,
                    [bank, cups = reward.cups, coins = reward.coins] { FuncVictorySequence(FuncNewVictoryBank(bank, cups, coins)); },
                    B::File);
    // Offered when the leaderboard exists at drawing time. The press also needs the user, whose id
    // goes into the score update along with the current time.
    if (!build->leaderboard.expired())
        menu.Button("Leaderboard Cups -1000", B::On(build->leaderboard, [build](ProfileLeaderboard& leaderboard) {
                        auto user = build->user.lock();
                        if (!user) return B::Gone("ProfileTrevalo");
                        leaderboard.UpdateScore(user->UserId(), DateUtils::ExtUnixTime(DateGlobal::UtcNow()), -1000);
                    }),
                    B::File);
}

void PageDailyGift(IDevMenu& menu, const Build& build) {
    using B = GUIProfileLayerDebug;
    const std::weak_ptr<ProfileDaily> daily = B::Weak<ProfileDaily>(build->user.lock());
    // Moves the starting date 24 hours into the past, which makes one more day seem to have gone
    // by since then; five presses add five days.
    menu.Button("Gift +1",
                [daily] {
                    // Without the daily section there is nothing to bring closer.
                    if (auto live = daily.lock()) live->DateBegin(live->DateBegin() - std::chrono::hours(24));
                },
                B::File);
}

void PageCohort(IDevMenu& menu, const Build& build) {
    using B = GUIProfileLayerDebug;
    auto user = build->user.lock();
    ModeValue mode;
    // std::as_const selects the overload that reads the mode into its argument; on a non-const
    // object the call could pick the setter of the same name. Without a user or a mode the page
    // stays empty.
    if (!user || !std::as_const(*user).ModeValue(mode)) return;
    menu.Button("Game Mode: " + mode.Category(), B::On(build->user, [build](ProfileTrevalo& live) {
                    // The mode is read again at the press, so the step is taken from the current
                    // mode and not from the one in the caption.
                    ModeValue current;
                    if (!std::as_const(live).ModeValue(current)) return;
                    const ModeValue next = current.Next();
                    // The profile and the category manager both receive the new mode before the
                    // reload, which therefore has to stay last.
                    live.ModeValue(next);
                    ICategoryManager::Category(next.Category());
                    build->Message("Game Mode: <" + next.Category() + ">");
                    B::Reload();
                }),
                B::File);
}

// A developer setting's entry (debug builds only): its value, and a press that edits it and
// stores the edit as a run-time layer named "Dev_OnDebug:LINE".
template <class T, class Read, class Edit>
void DevSetting(IDevMenu& menu, SettingDev<T> (*dev)(), const std::string& label, int32_t line, Read read, Edit edit) {
    // Visits the setting twice: now, for the caption, where the push argument goes unused, and
    // again at the press, where the value is edited. The press keeps the function pointer dev and
    // not the value, so it works on the setting as it is then.
    dev().Value(
        [&](T& value, auto) {
            // read runs at once while edit is stored for the press. A read lambda may therefore
            // capture the caller's locals by reference, but an edit lambda must not.
            menu.Button(label + read(value),
                        [dev, edit, line] {
                            dev().Value(
                                [&](T& changed, auto push) {
                                    // The edit has to come before the push, which is given the
                                    // address of the changed value.
                                    edit(changed);
                                    push(&changed);
                                },
                                Member, line);
                        },
                        GUIProfileLayerDebug::File);
        },
        Member, line);
}

void PageLevel(IDevMenu& menu, const Build& build, const ProfileStatistics& statistics) {
    using B = GUIProfileLayerDebug;
    const auto flag = [](bool value) { return StringExtension::ExtToString(value); };
    // __LINE__ gives each of these calls its own layer name, so the four calls must start on
    // different lines. Adding or removing lines above them changes the names.
    DevSetting(menu, &ProgressSettings::DevProgressConfig, "Alter level:", __LINE__,
               [&](const auto& value) { return flag(value.editor); }, [](auto& edit) { edit.editor = !edit.editor; });
    // Steps to the next feature group: a press at 2 asks for group 3. There is no upper bound at
    // this place.
    DevSetting(menu, &MigrateSetting::DevProgressConfig, "Alter feature:", __LINE__,
               [](const auto& value) { return std::to_string(value.feature); },
               [](auto& edit) { edit.FeatureGroup(edit.feature + 1); });
    DevSetting(menu, &ProgressSettings::DevCameraConfig, "Alter camera:", __LINE__,
               [&](const auto& value) { return flag(value.alternative); },
               [](auto& edit) { edit.alternative = !edit.alternative; });
    DevSetting(menu, &MigrateSetting::DevDecorConfig, "Enable decor:", __LINE__,
               [&](const auto& value) { return flag(value.enable); }, [](auto& edit) { edit.enable = !edit.enable; });

    auto user = build->user.lock();
    const std::weak_ptr<ProfileLevel> section = B::Weak<ProfileLevel>(user);
    // The locked pointer keeps the section alive while its caption is built; the handler gets the
    // weak handle and resolves it anew.
    if (auto level = section.lock()) {
        menu.Button("Current Level:" + level->levelName + "\n" + level->Info(), B::On(section, [build](ProfileLevel& live) {
                        build->Message(live.levelName + ":" + std::to_string(live.Number()) + ":" + live.Info());
                    }),
                    B::File);
    } else {
        menu.Button("Current Map:" + std::to_string(statistics.Number()), [] {}, B::File);
    }
    // The plus sign is added by hand, as std::to_string writes a sign for negative numbers alone:
    // "+5" but "-5".
    for (const int32_t delta : {1, 5, 10, 100, 1000, -1, -5, -10, -100, -1000})
        menu.Button(std::string("Level ") + (delta > 0 ? "+" : "") + std::to_string(delta), [build, delta] { FuncLevel(build, delta); },
                    B::File);
    ::LevelManager* levels = GameLauncher::Manager<::LevelManager>();
    ProfileLevel* playing = nullptr;
    // TryProfile fills in playing, so IsAttemptsModeMoves must come after it. The entry makes
    // sense for a level whose attempts are counted in moves.
    if (levels != nullptr && levels->IsLevel<::Level>() && levels->TryProfile(playing) && playing->IsAttemptsModeMoves()) {
        const Vantor::Ref<::LevelManager> manager(levels);
        // The profile being played need not be the user's own section. A weak handle is taken when
        // both are the same object; otherwise it stays empty, so the press never works on the raw
        // pointer.
        const std::weak_ptr<ProfileLevel> moves = playing == section.lock().get() ? section : std::weak_ptr<ProfileLevel>();
        menu.Button("Zero moves", B::On(moves, [manager](ProfileLevel& live) {
                        if (!manager) return B::Gone("LevelManager");
                        // The moves are set to zero before the check, which has to see the new
                        // count.
                        live.Debug_SetMoves(0);
                        manager->CheckLevelPlayable(false);
                    }),
                    B::File);
    }
}

}  // namespace

// Called when a press finds its target gone since the page was drawn. With no logger available it
// does nothing.
void GUIProfileLayerDebug::Gone(const std::string& name) {
    if (auto* log = Dev::Log()) log->Warning("GUIProfileLayer", "Check logic, debug entry of a gone <" + name + ">");
}

// Hands the step to the manager's reset, which decides when it runs. That happens if the manager
// still offers the same user this build was made for, so a menu left open across a change of user
// cannot reset the new one.
void GUIProfileLayerDebug::Apply(std::function<void()> step) const {
    ::ProfileManager* live = manager.get();
    ProfileTrevalo* profile = nullptr;
    ::ProfileManager::Reset reset;
    if (live == nullptr || !live->DebugUser(profile, reset) || profile != user.lock().get()) return Gone("ProfileManager");
    reset(std::move(step));
}

// Without a user the completion is dropped together with the save, so a Reload chained to it does
// not follow.
void GUIProfileLayerDebug::Save(std::function<void()> completion) const {
    auto profile = user.lock();
    if (!profile) return Gone("ProfileTrevalo");
    NetworkManagerExtension::ExtSaveUser(GameLauncher::Manager<NetworkManager>(), profile->UserId(), profile, false,
                                         std::move(completion));
}

// Static and free of arguments, so it can be passed as a completion by its address.
void GUIProfileLayerDebug::Reload() { NetworkManagerExtension::ExtReloadUser(GameLauncher::Manager<NetworkManager>()); }

void GUIProfileLayerDebug::ClearPreferences() { PlayerPrefsUtils::DeleteAll(); }

// The live layer is used as the message's source when there is one, its name otherwise, so the
// text is logged in both cases.
void GUIProfileLayerDebug::Message(const std::string& text) const {
    if (auto* log = Dev::Log()) {
        if (GUIProfileLayer* live = layer.get()) log->Message(*live, text);
        else log->Message("GUIProfileLayer", text);
    }
}

void GUIProfileLayer::Dev_OnDebug(IDevDebug& debug) {
    ::ProfileManager* profiles = GameLauncher::Manager<::ProfileManager>();
    if (profiles == nullptr) return;
    ProfileTrevalo* found = nullptr;
    ::ProfileManager::Reset reset;
    // Used here as a test alone: found and reset are not kept, because Apply asks the manager
    // again at the press.
    if (!profiles->DebugUser(found, reset)) return;
    const std::shared_ptr<ProfileUser<>>& profile = profiles->CurrentUser();
    // Shared by the closures of all pages, which keep it alive. The profile and its sections are
    // held weakly, so an open menu does not prolong the life of a user that has been replaced.
    auto build = std::make_shared<GUIProfileLayerDebug>();
    build->layer = Vantor::Ref<GUIProfileLayer>(this);
    build->manager = Vantor::Ref<::ProfileManager>(profiles);
    // The cast yields an empty pointer for a user of another type; the expired test below then
    // ends the method before a page is added.
    build->user = std::dynamic_pointer_cast<ProfileTrevalo>(profile);
    build->statistics = GUIProfileLayerDebug::Weak<ProfileStatistics>(profile);
    build->hardmode = GUIProfileLayerDebug::Weak<ProfileHardmode>(profile);
    build->player = GUIProfileLayerDebug::Weak<ProfilePlayer>(profile);
    build->monthly = GUIProfileLayerDebug::Weak<ProfileMonthly>(profile);
    build->bank = GUIProfileLayerDebug::Weak<ProfileBank>(profile);
    build->tasks = GUIProfileLayerDebug::Weak<ProfileTasks>(profile);
    build->garage = GUIProfileLayerDebug::Weak<ProfileGarage>(profile);
    build->store = GUIProfileLayerDebug::Weak<ProfileStore>(profile);
    // These three through the manager's current profile, as the live features reach them.
    build->seasons = GUIProfileLayerDebug::Weak<ProfileSeasons>(profiles->CurrentUser());
    build->leaderboard = GUIProfileLayerDebug::Weak<ProfileLeaderboard>(profiles->CurrentUser());
    build->race = GUIProfileLayerDebug::Weak<ProfileRace>(profiles->CurrentUser());
    if (build->user.expired()) return;
    GUIProfileLayerDebug::PagesFlow(debug, build);
    GUIProfileLayerDebug::PagesFeatures(debug, build);
}

void GUIProfileLayerDebug::PagesFlow(IDevDebug& debug, const std::shared_ptr<GUIProfileLayerDebug>& build) {
    debug.Menu("System", [build](IDevMenu& menu) { PageSystem(menu, build); });
    debug.Menu("Profile", [build](IDevMenu& menu) { PageProfileFlow(menu, build); });
    debug.Menu("Victory", [build](IDevMenu& menu) { PageVictory(menu, build); });
    debug.Menu("DailyGift", [build](IDevMenu& menu) { PageDailyGift(menu, build); });
    debug.Menu("Cohort", [build](IDevMenu& menu) { PageCohort(menu, build); });
    // These two pages read the statistics as they draw, so they are registered when the section
    // exists now, and they lock it again on drawing in case it has gone since.
    if (!build->statistics.expired()) {
        debug.Menu("Level", [build](IDevMenu& menu) {
            if (auto statistics = build->statistics.lock()) PageLevel(menu, build, *statistics);
        });
        debug.Menu("Seen Features", [build](IDevMenu& menu) {
            auto statistics = build->statistics.lock();
            if (!statistics) return;
            // The locked pointer in this scope keeps the statistics alive while the reference is
            // passed on for each member.
            for (const auto& member : EnumNames<FeatureType>::Members)
                FuncButtonSwitchSeenFeature(menu, build, *statistics, member.value, std::string(member.name));
        });
    }
    // Works from GUISettings and the feature names alone, so it takes no build and stays outside
    // the statistics test. None is skipped because it stands for no feature to present.
    debug.Menu("Feature Info Meet", [](IDevMenu& menu) {
        for (const auto& member : EnumNames<FeatureType>::Members)
            if (member.value != FeatureType::None) FuncButtonShowInfoMeet(menu, member.value, std::string(member.name));
    });
}

#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIBarSeasonEvent.h"
#include "Assets/Scripts/GUI/GUIFeatureSeasonButton.h"
#include "Assets/Scripts/GUI/GUIPopupInfoSeasonEvent.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEvent.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEventVictory.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonReward.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/GUI/GUISeasonEventItem.h"
#include "Assets/Scripts/GUI/GUISeasonViews.h"
#include "Runtime/Engine/Components/CurveAnimation.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Loop/Player.h"

namespace {

using namespace Quorvik::Engine;

bool Shown(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeSelf(); }

// The seasons fixture's "s1" (goals 10, 30, 60: 100 coins, 2 tickets, 300 coins with the
// vehicle; a board of 4 paying 500 coins to the first) over the flow controller, with the
// season's views built as the scene builds them.
class SeasonViewsTest : public FlowTests::FlowFixture {
protected:
    SeasonViewsTest() { resources = "seasons/Resources"; }
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
        seasons = Root()->Segment<ProfileSeasons>();
        ASSERT_NE(seasons, nullptr);
        season = seasons->Seasons()[0].get();
        Take(MoneyType::Coins);
    }
    void TearDown() override {
        Vantor::Player::virtualClock()->SetFrameSeconds(0.0);
        DateGlobal::SetDeviceClock(nullptr);
        for (Vantor::SceneObject* object : made) Vantor::Object::DestroyImmediate(object);
        FlowFixture::TearDown();
        ResetViews();
    }
    static void Frames(int n, const std::function<bool()>& done = nullptr) {
        constexpr double seconds = 1.0 / 60.0;
        Vantor::Player::virtualClock()->SetFrameSeconds(seconds);
        for (int i = 0; i < n && !(done && done()); ++i) {
            Vantor::Player::Step(1);
            GUILauncher::OnUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
        }
    }
    void Open(int32_t points) {
        ASSERT_TRUE(seasons->OpenSeason(season));
        ASSERT_TRUE(season->UpdateProgress(points));
    }
    template <class T>
    T* Made(const std::string& name) {
        Vantor::SceneObject* object = View(name);
        made.push_back(object);
        return object->AddComponent<T>();
    }
    GUIScreenMap* Map() {
        auto* map = Made<GUIScreenMap>("GUIScreenMap");
        GUISeasonViews::Map(*map);
        map->seasonBarContent->sceneObject()->SetActive(true);
        return map;
    }

    ProfileSeasons* seasons = nullptr;
    ProfileSeason* season = nullptr;
    std::vector<Vantor::SceneObject*> made;
};

// The bar spans the goal ahead; a claimed goal just reached empties it towards the next one,
// except past the last goal.
TEST_F(SeasonViewsTest, TheBarShowsTheSpanAndTheRewardOfTheGoalAhead) {
    GUIScreenMap* map = Map();
    Vantor::Player::Step(2);
    GUIFeatureSeasonBar* bar = map->seasonBarProgress.get();
    ASSERT_TRUE(seasons->OpenSeason(season));
    struct Case {
        int32_t points;
        std::vector<int32_t> claimed;
        float value, max;
        std::string text;
        bool money, vehicle;
    };
    for (const Case& c : std::vector<Case>{{0, {}, 0, 10, "0/3", true, false},
                                           {20, {}, 10, 20, "1/3", true, false},
                                           {30, {}, 20, 20, "2/3", true, false},
                                           {30, {2}, 0, 20, "2/3", true, true},
                                           {60, {3}, 30, 30, "3/3", true, true}}) {
        season->progress = c.points;
        for (auto& goal : season->Goals()) goal.claimed = std::find(c.claimed.begin(), c.claimed.end(), goal.Number()) != c.claimed.end();
        bar->UpdateProgress(c.points, season, false);
        EXPECT_FLOAT_EQ(bar->bar->Value(), c.value) << c.points;
        EXPECT_FLOAT_EQ(bar->bar->Max(), c.max) << c.points;
        EXPECT_EQ(bar->barText->Text(), FormatUtils::FormatValueMinMax(c.text.substr(0, 1), c.text.substr(2))) << c.points;
        EXPECT_EQ(Shown(bar->guiRewardMoney.get()), c.money) << c.points;
        EXPECT_EQ(Shown(bar->guiRewardVehicle.get()), c.vehicle) << c.points;
        EXPECT_FALSE(Shown(bar->guiRewardGift.get()));
    }
    bar->UpdateProgress(5, nullptr, false);
    EXPECT_EQ(bar->barText->Text(), "");
    EXPECT_FALSE(Shown(bar->guiRewardMoney.get()));
}

// Only the goal ahead lights the button's marker: at 35 goals 1 and 2 wait unclaimed, yet 60 is
// ahead; at 30 goal 2 itself is the goal ahead.
TEST_F(SeasonViewsTest, TheButtonsMarkerFollowsOnlyTheGoalAhead) {
    GUIScreenMap* map = Map();
    auto* button = dynamic_cast<GUIFeatureSeasonButton*>(map->features.back().get());
    ASSERT_NE(button, nullptr);
    Open(35);
    button->Setup(season);
    EXPECT_FALSE(Shown(button->effectReward.get()));
    season->progress = 30;
    button->Setup(season);
    EXPECT_TRUE(Shown(button->effectReward.get()));
    button->Setup(nullptr);
    EXPECT_FALSE(Shown(button->root.get()));
    EXPECT_FALSE(button->Interact());
}

// A value set while the widget is inactive waits for its enable; a fill calls back once at its
// end, and at once when the widget is inactive.
TEST_F(SeasonViewsTest, TheDeferredBarWaitsForItsWidgetAndAFillCallsBackOnce) {
    auto* widget = Made<GUIBarSeasonEvent>("BarSeason");
    auto* bar = Vantor::SceneObject::Create<Vantor::RectTransform>("Bar", widget->sceneObject()->transform())->AddComponent<GUIBar>();
    bar->fill = Vantor::Ref<Vantor::RectTransform>(
        Vantor::SceneObject::Create<Vantor::RectTransform>("Fill", bar->sceneObject()->transform())->GetComponent<Vantor::RectTransform>());
    widget->bar = Vantor::Ref<GUIBar>(bar);
    Frames(2);
    widget->sceneObject()->SetActive(false);
    widget->Set(4.0f, 10.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    widget->sceneObject()->SetActive(true);
    EXPECT_FLOAT_EQ(bar->Value(), 4.0f);
    EXPECT_FLOAT_EQ(bar->Max(), 10.0f);
    int done = 0;
    widget->Play(8.0f, 10.0f, [&] { ++done; });
    Frames(240, [&] { return done > 0; });
    Frames(10);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(bar->Value(), 8.0f);
    widget->sceneObject()->SetActive(false);
    widget->Play(2.0f, 10.0f, [&] { ++done; });
    EXPECT_EQ(done, 2);
}

// The counter flies one particle a point, each begin and arrival told once; put away midway it
// still calls back once; nothing to fly calls back at once.
TEST_F(SeasonViewsTest, TheCounterCallsBackOnceEvenWhenPutAwayMidway) {
    GUIScreenMap* map = Map();
    GUISeasonCounter* counter = map->seasonEffectCounter.get();
    counter->sceneObject()->SetActive(true);
    Frames(2);
    int begins = 0, ends = 0, done = 0;
    const auto prepare = [&] {
        counter->CallbackParticleBegin([&] { ++begins; });
        counter->CallbackParticleEnd([&] { ++ends; });
    };
    counter->Play(3, prepare, [&] { ++done; });
    Frames(120, [&] { return done > 0; });
    EXPECT_EQ(begins, 3);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(done, 1);
    counter->Play(50, prepare, [&] { ++done; });
    Frames(3);
    counter->sceneObject()->SetActive(false);
    EXPECT_EQ(done, 2);
    Frames(60);
    EXPECT_EQ(done, 2);
    counter->Play(0, nullptr, [&] { ++done; });
    EXPECT_EQ(done, 3);
}

// The counter comes in on its curve before the first point flies and goes away on it after the
// last, before its callback; a counter never shown calls back once at once; every new count
// pulses its animator once, and a bar that fills pulses its own.
TEST_F(SeasonViewsTest, TheCounterComesInBeforeThePointsAndGoesAwayBeforeItsCallback) {
    GUIScreenMap* map = Map();
    GUISeasonCounter* counter = map->seasonEffectCounter.get();
    map->seasonContent->sceneObject()->SetActive(true);
    counter->sceneObject()->SetActive(true);
    Frames(2);
    map->ActiveScreen(true);
    CurveAnimation* curve = counter->seasonCounterCurve.get();
    ASSERT_NE(curve, nullptr);
    std::vector<std::string> order;
    const auto prepare = [&] {
        order.push_back(curve->IsPlaying() ? "prepare while moving" : "prepare");
        counter->CallbackParticleBegin([&] { order.push_back("begin"); });
    };
    int done = 0;
    counter->Play(2, prepare, [&] {
        order.push_back(curve->IsPlaying() ? "done while moving" : "done");
        ++done;
    });
    EXPECT_TRUE(curve->IsPlaying());
    EXPECT_TRUE(curve->IsForward());
    EXPECT_TRUE(order.empty()) << "nothing flies while it comes in";
    Frames(240, [&] { return done > 0; });
    EXPECT_EQ(order, (std::vector<std::string>{"prepare", "begin", "begin", "done"}));

    counter->sceneObject()->SetActive(false);
    int quiet = 0;
    counter->Play(4, nullptr, [&] { ++quiet; });
    EXPECT_EQ(quiet, 1);
    Frames(60);
    EXPECT_EQ(quiet, 1);

    counter->sceneObject()->SetActive(true);
    Vantor::Animator* pulse = counter->animatorCounter.get();
    ASSERT_NE(pulse, nullptr);
    for (int32_t value : {3, 2}) {
        pulse->ResetTrigger(counter->animationAdd.ID());
        counter->UpdateTextCounter(value);
        EXPECT_TRUE(pulse->GetBool(counter->animationAdd.ID())) << value;
    }
    GUIFeatureSeasonBar* bar = map->seasonBarProgress.get();
    ASSERT_TRUE(seasons->OpenSeason(season));
    Vantor::Animator* counting = bar->animatorBar.get();
    ASSERT_NE(counting, nullptr);
    bar->UpdateProgress(1, season, false);
    EXPECT_FALSE(counting->GetBool(bar->animationCounting.ID()));
    bar->UpdateProgress(2, season, true);
    EXPECT_TRUE(counting->GetBool(bar->animationCounting.ID()));
}

// The map's victory step after a win of 2 points from 8: the counter counts them into the bar, the
// reached goal's money is presented, and once that popup has hidden the map claims it and calls
// back once; a win of no points skips the count.
TEST_F(SeasonViewsTest, TheMapCountsTheWonPointsThenPresentsAndClaimsTheReachedGoal) {
    GUIScreenMap* map = Map();
    auto* popup = Made<GUIPopupSeasonReward>("GUIPopupSeasonReward");
    GUISeasonViews::Reward(*popup);
    Frames(3);
    map->ActiveScreen(true);
    Open(8);
    map->SetupSeasonBarValues(layer);
    ASSERT_TRUE(Shown(map->seasonBarProgress.get()));
    ASSERT_TRUE(season->UpdateProgress(2));
    std::vector<std::string> counts;
    const auto handle = GUIText::OnChange().Add([&](GUIText* text) {
        if (text == map->seasonEffectCounter->seasonTextCounter.get() && !text->Text().empty()) counts.push_back(text->Text());
    });
    int done = 0;
    map->Victory(VictoryBank::NewBank(Cost({{MoneyType::Season, 8}}), Cost({{MoneyType::Season, 10}}), "test"), [&] { ++done; });
    // The season area comes in first, the whole count on show.
    Frames(1);
    ASSERT_NE(map->seasonAnimation.get(), nullptr);
    EXPECT_TRUE(map->seasonAnimation->IsPlaying());
    EXPECT_EQ(map->seasonEffectCounter->seasonTextCounter->Text(), FormatUtils::FormatMultiplier(2));
    EXPECT_FLOAT_EQ(map->seasonBarProgress->bar->Value(), 8.0f);
    Frames(240, [&] { return popup->IsOpen() && !popup->InTransition(); });
    GUIText::OnChange().Remove(handle);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(counts, (std::vector<std::string>{FormatUtils::FormatMultiplier(2), FormatUtils::FormatMultiplier(1)}));
    EXPECT_FLOAT_EQ(map->seasonBarProgress->bar->Value(), 10.0f);
    EXPECT_EQ(done, 0);
    popup->NextButton_OnClick();
    Frames(600, [&] { return done > 0; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Balance(MoneyType::Coins), 100);
    EXPECT_TRUE(season->Goals()[0].Claimed());
    map->Victory(VictoryBank::NewBank(Cost({{MoneyType::Season, 10}}), Cost({{MoneyType::Season, 10}}), "test"), [&] { ++done; });
    Frames(5);
    EXPECT_EQ(done, 2);
}

// A win of 2 points short of a goal, frame by frame: the season area comes in with the whole
// count shown, then the counter comes in, the points fly, the counter goes away, and the area
// goes away with the bar at the target; only then is the counter hidden and the step done.
// Each shown count pulses the counter once.
TEST_F(SeasonViewsTest, TheMapBringsTheSeasonAreaInBeforeTheCountAndTakesItAwayBeforeGoingOn) {
    GUIScreenMap* map = Map();
    Frames(3);
    map->ActiveScreen(true);
    Open(2);
    map->SetupSeasonBarValues(layer);
    ASSERT_TRUE(season->UpdateProgress(2));
    GUISeasonCounter* counter = map->seasonEffectCounter.get();
    AbstractAnimation* area = map->seasonAnimation.get();
    CurveAnimation* curve = counter->seasonCounterCurve.get();
    ASSERT_NE(area, nullptr);
    ASSERT_NE(curve, nullptr);
    std::vector<std::string> texts, phases;
    const auto handle = GUIText::OnChange().Add([&](GUIText* text) {
        if (text == counter->seasonTextCounter.get()) texts.push_back(text->Text());
    });
    int pulses = 0;
    const auto phase = [&] {
        if (Vantor::Animator* pulse = counter->animatorCounter.get(); pulse && pulse->GetBool(counter->animationAdd.ID())) {
            ++pulses;
            pulse->ResetTrigger(counter->animationAdd.ID());
        }
        std::string now = "idle";
        if (area->IsPlaying()) now = area->IsForward() ? "area in" : "area out";
        else if (curve->IsPlaying()) now = curve->IsForward() ? "counter in" : "counter out";
        else if (counter->Playing()) now = "flying";
        if (phases.empty() || phases.back() != now) phases.push_back(now);
    };
    int done = 0;
    bool hiddenAtEnd = false;
    float barAtEnd = 0.0f;
    map->Victory(VictoryBank::NewBank(Cost({{MoneyType::Season, 2}}), Cost({{MoneyType::Season, 4}}), "test"), [&] {
        hiddenAtEnd = !counter->sceneObject()->activeSelf() && !area->IsPlaying();
        barAtEnd = map->seasonBarProgress->bar->Value();
        ++done;
    });
    Frames(600, [&] {
        phase();
        return done > 0;
    });
    GUIText::OnChange().Remove(handle);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(phases, (std::vector<std::string>{"area in", "counter in", "flying", "counter out", "area out", "idle"}));
    // From the first count shown to the last: the whole win first, and nothing empties it midway.
    const auto shown = [](const std::string& text) { return !text.empty(); };
    const auto first = std::find_if(texts.begin(), texts.end(), shown);
    const auto last = std::find_if(texts.rbegin(), texts.rend(), shown).base();
    ASSERT_NE(first, texts.end());
    EXPECT_EQ(std::vector<std::string>(first, last), (std::vector<std::string>{FormatUtils::FormatMultiplier(2), FormatUtils::FormatMultiplier(1)}));
    EXPECT_EQ(pulses, 2);
    EXPECT_TRUE(hiddenAtEnd);
    EXPECT_FLOAT_EQ(barAtEnd, 4.0f);
    Frames(60);
    EXPECT_EQ(done, 1);

    // The screen hidden while the area comes in: the step still goes on, once.
    ASSERT_TRUE(season->UpdateProgress(2));
    map->Victory(VictoryBank::NewBank(Cost({{MoneyType::Season, 4}}), Cost({{MoneyType::Season, 6}}), "test"), [&] { ++done; });
    Frames(1);
    ASSERT_TRUE(area->IsPlaying());
    map->ActiveScreen(false);
    Frames(1);
    EXPECT_TRUE(area->IsPlaying()) << "cut short, not ended";
    EXPECT_EQ(done, 2);
    Frames(60);
    EXPECT_EQ(done, 2);
}

// A board reward of 500 coins on a bank of 1000: claimed as the popup shows, the bank widget at
// 1000 until Next counts it to 1500, then the popup closes and runs its hide step once.
TEST_F(SeasonViewsTest, TheVictoryPopupClaimsTheBoardAndCountsItIntoTheBank) {
    // Built as the scene builds it: under an inactive parent, so the row made inactive is never woken.
    auto* popup = Made<GUIPopupSeasonEventVictory>("GUIPopupSeasonEventVictory");
    popup->sceneObject()->SetActive(false);
    GUISeasonViews::Victory(*popup);
    popup->sceneObject()->SetActive(true);
    Frames(3);
    Give(MoneyType::Coins, 1000);
    Open(60);
    ASSERT_TRUE(season->Leaderboard()->CanClaim());
    int hidden = 0;
    GUIPopup::Show<GUIPopupSeasonEventVictory>([&](GUIPopupSeasonEventVictory* shown) {
        shown->OnHide([&] { ++hidden; });
        shown->Prepare(season);
    });
    Frames(60, [&] { return popup->IsOpen() && !popup->InTransition(); });
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(Balance(MoneyType::Coins), 1500);
    EXPECT_FALSE(season->Leaderboard()->CanClaim());
    EXPECT_EQ(popup->guiBankCoins->Value().Precision(), 1000);
    EXPECT_TRUE(Shown(popup->guiLeader.get()));
    popup->ButtonNext_OnClick();
    Frames(600, [&] { return hidden > 0; });
    EXPECT_EQ(popup->guiBankCoins->Value().Precision() + 0, 0) << "reset after the hide";
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Balance(MoneyType::Coins), 1500);
}

// Two currencies and a vehicle: the money step with both cards, Next, the vehicle, Next; the hide
// waits its delay and claims nothing itself.
TEST_F(SeasonViewsTest, TheRewardPopupStepsThroughMoneyThenTheVehicle) {
    auto* popup = Made<GUIPopupSeasonReward>("GUIPopupSeasonReward");
    GUISeasonViews::Reward(*popup);
    Frames(3);
    Open(60);
    int hidden = 0;
    GUIPopup::Show<GUIPopupSeasonReward>([&](GUIPopupSeasonReward* shown) {
        shown->OnHide([&] { ++hidden; });
        shown->Prepare(season);
    });
    Frames(60, [&] { return popup->IsOpen() && !popup->InTransition(); });
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_TRUE(Shown(popup->contentMoney.get()));
    int cards = 0;
    for (const auto& card : popup->guiMoney) cards += Shown(card.get());
    EXPECT_EQ(cards, 2);
    popup->NextButton_OnClick();
    EXPECT_TRUE(Shown(popup->contentVehicle.get()));
    EXPECT_FALSE(Shown(popup->contentMoney.get()));
    popup->NextButton_OnClick();
    Frames(30);
    EXPECT_EQ(hidden, 0) << "the hide waits its delay";
    Frames(600, [&] { return hidden > 0; });
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(season->HasAvailableRewards());
    EXPECT_EQ(Balance(MoneyType::Coins), 0);
}

// A goal's claim closes the popup first, then claims it; the info detour keeps the caller's
// hide step for the popup's last close, once.
TEST_F(SeasonViewsTest, TheSeasonPopupClaimsAfterClosingAndKeepsItsHideStepAcrossTheInfo) {
    auto* popup = Made<GUIPopupSeasonEvent>("GUIPopupSeasonEvent");
    GUISeasonViews::Popup(*popup);
    auto* info = Made<GUIPopupInfoSeasonEvent>("GUIPopupInfoSeasonEvent");
    GUISeasonViews::Info(*info);
    Frames(3);
    Open(12);
    int hidden = 0;
    GUIPopup::Show<GUIPopupSeasonEvent>([&](GUIPopupSeasonEvent* shown) { shown->OnHide([&] { ++hidden; }); });
    Frames(60, [&] { return popup->IsOpen() && !popup->InTransition(); });
    ASSERT_TRUE(popup->IsOpen());
    popup->ButtonInfo_OnClick();
    Frames(60, [&] { return info->IsOpen() && !info->InTransition(); });
    ASSERT_TRUE(info->IsOpen());
    EXPECT_EQ(hidden, 0);
    info->ClosePopup(nullptr);
    Frames(120, [&] { return popup->IsOpen() && !popup->InTransition(); });
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(hidden, 0);
    popup->OpenTabGoals(seasons);
    GUISeasonEventItem* row = nullptr;
    for (const auto& [index, item] : popup->scrollGoals->ActiveItems<GUISeasonEventItem>())
        if (item->profileGoal != nullptr && item->profileGoal->Number() == 1) row = item;
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->Claimable());
    int claimedWhileOpen = -1;
    const auto handle = ProfileSeason::OnGoalClaim.Add([&](ProfileSeason*, ProfileSeasonGoal*) { claimedWhileOpen = popup->IsOpen(); });
    GUISeasonEventItem::OnClaim.Raise(row, row->profileGoal);
    Frames(120, [&] { return hidden > 0 && Balance(MoneyType::Coins) > 0; });
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Balance(MoneyType::Coins), 100);
    EXPECT_TRUE(season->Goals()[0].Claimed());
    ProfileSeason::OnGoalClaim.Remove(handle);
    EXPECT_EQ(claimedWhileOpen, 0) << "the claim comes after the close";
    Frames(60);
    EXPECT_EQ(hidden, 1);
}

// Past the end day a reached goal's row offers no claim, yet the map's claim still takes it
// while the season stays open.
TEST_F(SeasonViewsTest, PastTheEndDayRowsOfferNoClaimButTheMapStillClaims) {
    auto* popup = Made<GUIPopupSeasonEvent>("GUIPopupSeasonEvent");
    GUISeasonViews::Popup(*popup);
    Frames(3);
    Open(12);
    DateGlobal::SetDeviceClock([] { return DateGlobal::Clock::time_point(std::chrono::seconds(2300000000)); });
    ASSERT_FALSE(season->IsAvailable());
    GUIPopup::Show<GUIPopupSeasonEvent>();
    Frames(60, [&] { return popup->IsOpen() && !popup->InTransition(); });
    popup->OpenTabGoals(seasons);
    int rows = 0;
    for (const auto& [index, item] : popup->scrollGoals->ActiveItems<GUISeasonEventItem>()) {
        ++rows;
        EXPECT_FALSE(item->Claimable()) << index;
        EXPECT_FALSE(item->buttonClaim->Interact()) << index;
    }
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(layer->ClaimSeasonAvailableReward(false));
    EXPECT_EQ(Balance(MoneyType::Coins), 100);
}

}  // namespace

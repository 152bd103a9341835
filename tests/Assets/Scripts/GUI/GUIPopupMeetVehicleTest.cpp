/*
 * Runs the vehicle meet popup against a real profile garage: tests add vehicles, present them, tap
 * buttons and check ownership, balance and the bought callback. Models come from a pool that
 * builds vehicle templates on demand and is installed for the whole life of a fixture. Two clocks
 * are in play: player steps carry transitions and taps, while Tick raises the launcher's update
 * for the popup's timed parts. A derived fixture puts the progress-vehicle proposal over the same
 * garage, where saved preferences decide what may still be proposed.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "tests/Assets/Scripts/Features/LeagueBoards.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIGarageViews.h"
#include "Assets/Scripts/GUI/GUIPopupMeetVehicle.h"
#include "Assets/Scripts/GUI/GUIPopupVehicleUnlock.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Assets/Scripts/GUI/GUIVehicleModelTemplates.h"
#include "Assets/Scripts/GUI/Proposals/NewProgressVehicleProposal.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/UI/EventSystem.h"

namespace {

using namespace Quorvik::Engine;

// The pool service's lease: a fresh copy of the matching template.
class ModelPool : public IPool {
public:
    // Replaces the current pool and remembers it, so the destructor can put it back. Nested
    // instances therefore have to end in reverse order of their creation.
    ModelPool() : previous(standInPool) { standInPool = this; }
    ~ModelPool() override { standInPool = previous; }
    // A copy would restore the previous pool from its own destructor while the first instance
    // still counts as installed.
    ModelPool(const ModelPool&) = delete;
    ModelPool& operator=(const ModelPool&) = delete;
    // Builds the vehicle templates one by one until the matcher accepts one. The accepted object
    // goes to the caller, who hands it back through DestroyObject; a rejected one is destroyed at
    // once, so the search leaves nothing in the scene. When nothing matches, the instance is null
    // and the result false.
    bool CreateObject(const Match& match, Vantor::SceneObject*& instance) override {
        instance = nullptr;
        for (const auto& member : EnumNames<VehicleType>::Members) {
            Vantor::SceneObject* made = GUIVehicleModelTemplates::Build(member.value);
            if (match(made)) return instance = made, true;
            Vantor::Object::DestroyImmediate(made);
        }
        return false;
    }
    bool DestroyObject(Vantor::SceneObject* instance) override {
        Vantor::Object::Destroy(instance);
        return instance != nullptr;
    }
    // No shared template is lent out, so a model is available only as a fresh copy from
    // CreateObject.
    bool TryTemplateObject(const Match&, Vantor::SceneObject*& templateObject) override {
        templateObject = nullptr;
        return false;
    }

private:
    IPool* previous;
};

// The meet popup as the scene lays it out, with the shop layer, over garage vehicles the test adds.
class MeetTest : public FlowTests::FlowFixture {
protected:
    // Leaves a known start: no coins, a garage holding only an opened white sedan, and both layers
    // stepped through their first frames. Item list and collection are cleared separately because
    // Add also writes to both.
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
        Take(MoneyType::Coins);
        garage = Root()->Segment<ProfileGarage>();
        garage->ClearItems<ProfileGarageVehicle>();
        garage->collection.clear();
        Add(VehicleType::WhiteSedan, AccessCondition::None, "", 0, true);
        // With a progression of 4, Progress conditions "2" and "3" count as reached and "9" does
        // not, which the proposal tests depend on.
        Statistics()->LevelsProgression(4);
        meet = View("GUIPopupMeetVehicle")->AddComponent<GUIPopupMeetVehicle>();
        GUIGarageViews::Meet(*meet);
        shop = View("GUIShopLayer")->AddComponent<GUIShopLayer>();
        // Starts the shop hidden, so a shop found open later was opened by a tap on the popup.
        shop->behaviourOnAwake = GUILayer::Behaviour::Hide;
        Vantor::Player::Step(3);
    }
    void TearDown() override {
        FlowFixture::TearDown();
        ResetViews();
    }
    // Zero coins gives the cost type None, which is how the tests make a vehicle free or
    // claimable; a positive amount gives a coin price. The garage's item list keeps the vehicle
    // alive, so the returned pointer must not be used after ClearItems.
    ProfileGarageVehicle* Add(VehicleType type, AccessCondition condition, const std::string& value, int32_t coins,
                              bool opened = false) {
        GarageSettings::Vehicle setup;
        setup.type = type;
        setup.conditionType = condition;
        setup.conditionValue = value;
        setup.costType = coins > 0 ? MoneyType::Coins : MoneyType::None;
        setup.costValue = coins;
        auto vehicle = ProfileGarageVehicle::New(setup, opened, opened);
        garage->AppendItems<ProfileGarageVehicle>({vehicle});
        if (opened) garage->collection.push_back(type);
        return vehicle.get();
    }
    // Shows the popup prepared with the vehicles; `bought` counts the callback's runs.
    void Present(const std::vector<ProfileGarageVehicle*>& vehicles) {
        // Waits, for at most 240 steps, until the popup has finished its opening transition. The
        // counter is not reset here, so it adds up over repeated presentations in one test.
        GUIPopup::Show<GUIPopupMeetVehicle>([this, vehicles](GUIPopupMeetVehicle* popup) {
            popup->Prepare(vehicles);
            popup->OnVehicleBought([this] { ++bought; });
        });
        StepUntil([this] { return meet->IsOpen() && !meet->InTransition(); }, 240);
    }
    // Raises the update in steps of 1/60 s, rounding up and adding one frame, so at least the
    // requested time passes: 0.5 s gives 30 + 1 = 31 raises.
    static void Tick(float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds * 60.0f)) + 1;
        for (int i = 0; i < frames; ++i) GUILauncher::OnUpdate().Raise(1.0f / 60.0f, 1.0f / 60.0f);
    }
    void Tap(const Vantor::Ref<GUIButton>& button) {
        // A fatal assertion in a helper leaves only the helper; the calling test goes on.
        ASSERT_NE(button.get(), nullptr);
        Vantor::EventSystem::Tap(button->sceneObject(), pointer);
        Vantor::Player::Step(2);
    }
    // An unassigned button counts as not shown instead of being dereferenced.
    static bool On(const Vantor::Ref<GUIButton>& button) { return button.get() != nullptr && button->sceneObject()->activeSelf(); }
    // Comparing the whole set makes a button shown by mistake fail just as a missing one does.
    std::vector<bool> Buttons() const { return {On(meet->freeButton), On(meet->buyButton), On(meet->claimButton), On(meet->notNowButton)}; }
    // Gives the closing up to 240 steps and returns false if the popup is still open after them.
    bool Closed() {
        StepUntil([this] { return !meet->IsOpen() && !meet->InTransition(); }, 240);
        return !meet->IsOpen();
    }

    ProfileGarage* garage = nullptr;
    GUIPopupMeetVehicle* meet = nullptr;
    GUIShopLayer* shop = nullptr;
    // As a member it is installed before SetUp and removed after TearDown, so the views can
    // request models during both.
    ModelPool pool;
    Vantor::PointerEventData pointer;
    int bought = 0;
};

TEST_F(MeetTest, APricedVehicleIsBoughtEquippedAndThePopupClosesAfterItsTime) {
    ProfileGarageVehicle* yellow = Add(VehicleType::YellowSedan, AccessCondition::Progress, "3", 100);
    ProfileGarageVehicle* blue = Add(VehicleType::BlueSedan, AccessCondition::Progress, "3", 150);
    Present({yellow, blue});
    EXPECT_EQ(meet->Vehicle(), blue);  // the last of the list
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(meet->buyButtonText->Text(), blue->CostOpen().Format(GUISettings::TextSpriteAsset(), false, false, false));
    ASSERT_NE(meet->vehicleModel->Vehicle(), nullptr);
    EXPECT_EQ(meet->vehicleModel->Vehicle()->Type(), VehicleType::BlueSedan);
    EXPECT_TRUE(meet->vehicleModel->Vehicle()->Shadow());
    // Stops 0.1 s, or 6 frames, early. Tick's rounding adds at most 2 frames, so the button's time
    // is not reached; the next 0.2 s then passes it with frames to spare.
    Tick(GUISettings::NotNowTime() - 0.1f);
    EXPECT_FALSE(On(meet->notNowButton));
    Tick(0.2f);
    EXPECT_TRUE(On(meet->notNowButton));

    // Short of coins: the shop layer opens over it, nothing is bought.
    Tap(meet->buyButton);
    EXPECT_TRUE(shop->IsOpen());
    ASSERT_TRUE(shop->OpenEvent().has_value());
    EXPECT_EQ(shop->OpenEvent()->Source, ShopOpenSource::MeetVehiclePurchaseAttempt);
    EXPECT_EQ(shop->OpenEvent()->Trigger, ShopOpenTrigger::InsufficientCurrency);
    EXPECT_TRUE(meet->IsOpen());
    EXPECT_FALSE(blue->IsOpen());
    EXPECT_EQ(bought, 0);
    GUILayer::Hide<GUIShopLayer>();
    Vantor::Player::Step(2);

    // Exactly the blue sedan's price, so a balance of 0 afterwards shows that it was paid once and
    // in full.
    Give(MoneyType::Coins, 150);
    Tap(meet->buyButton);
    EXPECT_TRUE(blue->IsOpen());
    EXPECT_TRUE(blue->IsEquipped());
    EXPECT_EQ(Balance(MoneyType::Coins), 0);
    EXPECT_EQ(bought, 1);
    // The popup stays open for a while after the purchase; with its buttons inert, a further tap
    // in that time cannot buy again.
    EXPECT_FALSE(meet->buyButton->Interact());
    EXPECT_FALSE(meet->notNowButton->Interact());
    EXPECT_EQ(bus.Lines(::AnalyticsManager::EventGarageBuy).back(), "garage_buy BlueSedan");
    Tick(GUISettings::PopupCloseTimeOnComplete() - 0.1f);
    EXPECT_TRUE(meet->IsOpen());
    Tick(0.2f);
    EXPECT_TRUE(Closed());
    // Closing must not run the callback a second time.
    EXPECT_EQ(bought, 1);
}

TEST_F(MeetTest, TheButtonsFollowTheVehiclesConditionAndPrice) {
    struct Case {
        AccessCondition condition;
        int32_t coins;
        std::vector<bool> buttons;  // free, buy, claim, not now
    };
    // A price decides first: Progress with 100 coins shows buy. At no cost, Progress shows the
    // free button, while Leaderboard and DailyBonus show claim. Not-now is off in each row because
    // no Tick has run yet.
    const Case cases[] = {
        {AccessCondition::Progress, 0, {true, false, false, false}},
        {AccessCondition::Leaderboard, 0, {false, false, true, false}},
        {AccessCondition::DailyBonus, 0, {false, false, true, false}},
        {AccessCondition::Progress, 100, {false, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumUtils::Name(c.condition) + " " + std::to_string(c.coins));
        ProfileGarageVehicle* car = Add(VehicleType::RedSedan, c.condition, "3", c.coins);
        Present({car});
        EXPECT_EQ(Buttons(), c.buttons);
        GUIPopup::Hide();
        EXPECT_TRUE(Closed());
        // Done only after the popup has closed, since it was prepared with a raw pointer to this
        // vehicle.
        garage->ClearItems<ProfileGarageVehicle>();
    }
}

TEST_F(MeetTest, AFreeVehicleIsTakenAndEquipped) {
    ProfileGarageVehicle* free = Add(VehicleType::RedSedan, AccessCondition::Progress, "3", 0);
    Present({free});
    Tap(meet->freeButton);
    EXPECT_TRUE(free->IsOpen());
    EXPECT_TRUE(free->IsEquipped());
    EXPECT_EQ(bought, 1);
    Tick(GUISettings::PopupCloseTimeOnComplete() + 0.1f);
    EXPECT_TRUE(Closed());
}

TEST_F(MeetTest, ALeagueVehicleIsClaimedEquippedAndThePopupCloses) {
    ProfileGarageVehicle* car = Add(VehicleType::RedSedan, AccessCondition::Leaderboard, "", 0);
    // A finished Bronze board with the player first: the league's vehicle is to be won.
    auto* league = Root()->Segment<ProfileLeaderboard>();
    league->currentLeague = LeagueType::Bronze;
    // The player's 50 against 10 for "b1" gives the first place that the claim requires.
    league->leaderBoard = LeagueTests::Board(Root()->UserId(), {{Root()->UserId(), 50}, {"b1", 10}});
    VehicleType offered{};
    // Confirms that the league offers the very vehicle added above; otherwise the claim tap would
    // be tested against a different prize.
    ASSERT_TRUE(league->CanClaimVehicle(offered));
    ASSERT_EQ(offered, VehicleType::RedSedan);
    Present({car});
    Tap(meet->claimButton);
    EXPECT_TRUE(car->IsOpen());
    EXPECT_TRUE(car->IsEquipped());
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(meet->claimButton->Interact());
    Tick(GUISettings::PopupCloseTimeOnComplete() + 0.1f);
    EXPECT_TRUE(Closed());
}

// Closed by not-now or back, nothing is paid and the callback never runs.
TEST_F(MeetTest, ClosingWithoutTakingPaysNothing) {
    // More than the price of 100, so an unchanged balance means nothing was bought, not that the
    // coins were short.
    Give(MoneyType::Coins, 500);
    for (const bool notNow : {true, false}) {
        SCOPED_TRACE(notNow);
        ProfileGarageVehicle* car = Add(VehicleType::RedSedan, AccessCondition::Progress, "3", 100);
        Present({car});
        // The not-now button appears only after its delay, so without this wait the tap in the
        // first round would find it inactive.
        Tick(GUISettings::NotNowTime() + 0.1f);
        Tap(notNow ? meet->notNowButton : meet->backButton);
        EXPECT_TRUE(Closed());
        EXPECT_FALSE(car->IsOpen());
        EXPECT_EQ(Balance(MoneyType::Coins), 500);
        EXPECT_EQ(bought, 0);
        garage->ClearItems<ProfileGarageVehicle>();
    }
}

TEST_F(MeetTest, TheUnlockPopupShowsTheVehiclesModel) {
    auto* unlock = View("GUIPopupVehicleUnlock")->AddComponent<GUIPopupVehicleUnlock>();
    // The list's order fixes the indices used below: 0 is the red sedan's model, 1 the blue one's.
    GUIGarageViews::Unlock(*unlock, {VehicleType::RedSedan, VehicleType::BlueSedan});
    ProfileGarageVehicle* blue = Add(VehicleType::BlueSedan, AccessCondition::Progress, "3", 100);
    unlock->Setup(blue);
    EXPECT_FALSE(unlock->vehicleModels[0]->sceneObject()->activeSelf());
    EXPECT_TRUE(unlock->vehicleModels[1]->sceneObject()->activeSelf());
    EXPECT_TRUE(unlock->vehicleModels[1]->Shadow());
}

// The progress-vehicle proposal over the same garage.
class ProposalOfVehiclesTest : public MeetTest {
protected:
    // Makes a proposal possible: the garage feature is seen, no vehicle is marked as presented and
    // the counter is 0. Preferences are stored outside the profile, so marks from an earlier test
    // have to be deleted here.
    void SetUp() override {
        MeetTest::SetUp();
        Statistics()->SeenFeature(FeatureType::Garage);
        for (const auto& member : EnumNames<VehicleType>::Members)
            Vantor::Prefs::DeleteKey("proposals.presentation.vehicle." + std::string(member.name));
        PlayerPrefsUtils::SetInt(NewProgressVehicleProposal::PrefsCounter, 0);
    }
    void TearDown() override {
        PlayerPrefsUtils::SetInt(NewProgressVehicleProposal::PrefsCounter, 0);
        MeetTest::TearDown();
    }
    // The key has to be built as in SetUp's deletion, or old marks would survive; a missing key
    // reads as not presented.
    static bool Presented(VehicleType type) {
        return PlayerPrefsUtils::GetBool("proposals.presentation.vehicle." + EnumUtils::Name(type), false);
    }
};

TEST_F(ProposalOfVehiclesTest, TwoNewVehiclesMakeOnePresentationMarkedAtOnce) {
    ProfileGarageVehicle* yellow = Add(VehicleType::YellowSedan, AccessCondition::Progress, "3", 100);
    ProfileGarageVehicle* blue = Add(VehicleType::BlueSedan, AccessCondition::Progress, "2", 150);
    Add(VehicleType::RedSedan, AccessCondition::Progress, "9", 150);  // not reached
    NewProgressVehicleProposal proposal;
    NewProgressVehicleProcess process;
    ASSERT_TRUE(proposal.TryPropose(Root(), process));
    // The order is that in which the vehicles were added, not that of their conditions: yellow
    // with "3" stands before blue with "2".
    EXPECT_EQ(process.Profiles, (std::vector<ProfileGarageVehicle*>{yellow, blue}));
    ASSERT_TRUE(process.Action);
    process.Action(process.Profiles);
    EXPECT_TRUE(Presented(VehicleType::YellowSedan));
    EXPECT_TRUE(Presented(VehicleType::BlueSedan));
    EXPECT_FALSE(Presented(VehicleType::RedSedan));
    // Presenting also restarts the wait, so the next proposal is held back until the counter is
    // down to 0 again.
    EXPECT_EQ(PlayerPrefsUtils::GetInt(NewProgressVehicleProposal::PrefsCounter, 0), AdsSettings::PresentationVehiclePerVictory());
    // Once presented they are not proposed again, whatever the counter.
    PlayerPrefsUtils::SetInt(NewProgressVehicleProposal::PrefsCounter, 0);
    EXPECT_FALSE(proposal.TryPropose(Root(), process));
}

TEST_F(ProposalOfVehiclesTest, NoProposalBeforeItsTimeOrForVehiclesEarnedElsewhere) {
    NewProgressVehicleProposal proposal;
    NewProgressVehicleProcess process;
    for (const AccessCondition condition : {AccessCondition::Season, AccessCondition::Monthly, AccessCondition::Bundle,
                                            AccessCondition::HardmodeBasic, AccessCondition::HardmodeSuper}) {
        SCOPED_TRACE(EnumUtils::Name(condition));
        // Monthly gets a value in its own format with a separator; the other four conditions share
        // one plain value.
        Add(VehicleType::RedSedan, condition, condition == AccessCondition::Monthly ? "2026|1" : "Starter", 0);
        EXPECT_FALSE(proposal.TryPropose(Root(), process));
        garage->ClearItems<ProfileGarageVehicle>();
    }
    // One obstacle at a time is set on a vehicle that qualifies: first a counter of 1, then the
    // unseen garage. The last check removes both and succeeds, which proves that the refusals came
    // from them and not from the vehicle.
    Add(VehicleType::YellowSedan, AccessCondition::Progress, "3", 100);
    PlayerPrefsUtils::SetInt(NewProgressVehicleProposal::PrefsCounter, 1);
    EXPECT_FALSE(proposal.TryPropose(Root(), process));
    PlayerPrefsUtils::SetInt(NewProgressVehicleProposal::PrefsCounter, 0);
    Statistics()->SeenFeature(FeatureType::None);
    EXPECT_FALSE(proposal.TryPropose(Root(), process));
    Statistics()->SeenFeature(FeatureType::Garage);
    EXPECT_TRUE(proposal.TryPropose(Root(), process));
}

}  // namespace

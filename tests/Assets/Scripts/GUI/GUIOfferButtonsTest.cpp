// The flow fixture first: its profile kit is read before the game's profile manager.
#include "tests/Assets/Scripts/GUI/ShopViewsFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/GUI/GUIFeatureOfferNoAdsButton.h"
#include "Assets/Scripts/GUI/GUIFeatureOfferStarterButton.h"
#include "Assets/Scripts/GUI/GUIFeatureProposalButton.h"
#include "Assets/Scripts/GUI/GUIPopupBundleNoAds.h"
#include "Assets/Scripts/GUI/GUIPopupBundleStarterDiscounted.h"
#include "Assets/Scripts/GUI/GUIPopupProposal.h"
#include "Assets/Scripts/GUI/GUIUniversalOfferBundle.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"
#include "Assets/Scripts/Profile/ProfileStoreProposal.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/GUI/HeldAnimation.h"

namespace {

using namespace Quorvik::Engine;
using namespace std::chrono_literals;

// The lobby's offer and proposal buttons and the popups they open, over the fixture's store
// section (both starter bundles, the no-ads bundle, a speed and a season-reward proposal).
class GUIOfferButtonsTest : public FlowTests::ShopViewsFixture {
protected:
    void TearDown() override {
        // The store switches go back to the fixture's.
        if (auto* asset = GameTests::GameScene::Asset<StoreSettings>())
            asset->ImportBundle(Switches(false));
        ShopViewsFixture::TearDown();
    }

    // The store's switches with the starter pack's discount on or off.
    static GameTests::Bundle Switches(bool discount) {
        return GameTests::Bundle(std::vector<std::pair<std::string, std::string>>{
            {StoreSettings::StoreConfig, discount ? R"({"starterPackDiscount":true})" : R"({"starterPackDiscount":false})"}});
    }
    // One interface frame: the engine's, then the launcher's updates the views count on.
    static void Frame() {
        Vantor::Player::Step(1);
        GUILauncher::OnUpdate().Raise(0.0f, 0.0f);
        GUILauncher::OnPostUpdate().Raise(0.0f, 0.0f);
        GUILauncher::OnLateUpdate().Raise(0.0f, 0.0f);
    }
    template <class T>
    T* Feature(const std::string& name) {
        auto* object = Make(name);
        object->SetActive(false);
        auto* feature = object->AddComponent<T>();
        feature->button = Vantor::Ref<GUIButton>(Make("Button", object)->AddComponent<GUIButton>());
        return feature;
    }
    // A popup of its bundle item, registered and waiting to be shown.
    template <class T>
    T* Popup(BundleType type) {
        auto* object = View(std::string(EnumUtils::Name(type)) + "Popup");
        made.push_back(object);
        object->SetActive(false);
        auto* popup = object->AddComponent<T>();
        popup->popupAnimation = object->AddComponent<HeldAnimation>();
        auto* item = Make("Bundle", object)->AddComponent<GUIUniversalOfferBundle>();
        item->bundleType = type;
        item->textCost = Text("TextCost", item->sceneObject());
        item->buttonBuy = Vantor::Ref<GUIButton>(Make("Buy", item->sceneObject())->AddComponent<GUIButton>());
        popup->offerItem = Vantor::Ref<GUIShopOfferBundle>(item);
        object->SetActive(true);
        Vantor::Player::Step(2);
        return popup;
    }
    static void Finish(GUIPopup* popup) { static_cast<HeldAnimation*>(popup->popupAnimation.get())->Finish(); }
    static void Discount(bool on) {
        auto* asset = GameTests::GameScene::Asset<StoreSettings>();
        ASSERT_NE(asset, nullptr);
        asset->ImportBundle(Switches(on));
    }
    static bool Shown(const Vantor::SceneObject* object) { return object->activeSelf(); }
    static ProfileStore* Store() { return Root()->Segment<ProfileStore>(); }
};

// The starter button's badge tells the discounted bundle, and a click opens the popup of the
// bundle that is on sale, bound to that bundle's offer.
TEST_F(GUIOfferButtonsTest, TheStarterButtonShowsItsSaleBadgeAndOpensThePopupOfTheBundleOnSale) {
    auto* plain = Popup<GUIPopupBundleStarter>(BundleType::Starter);
    auto* discounted = Popup<GUIPopupBundleStarterDiscounted>(BundleType::StarterDiscounted);
    for (const bool sale : {true, false}) {
        SCOPED_TRACE(sale ? "discounted" : "plain");
        Discount(sale);
        ASSERT_EQ(ProfileStore::GetStarterBundleType(), sale ? BundleType::StarterDiscounted : BundleType::Starter);
        auto* button = Feature<GUIFeatureOfferStarterButton>("Starter");
        button->saleBadge = Vantor::Ref<Vantor::SceneObject>(Make("SaleBadge", button->sceneObject()));
        button->saleBadge->SetActive(!sale);
        button->sceneObject()->SetActive(true);
        Frame();
        EXPECT_EQ(Shown(button->saleBadge.get()), sale);

        button->button->PressClick(nullptr);
        GUIPopupBundleStarter* shown = sale ? static_cast<GUIPopupBundleStarter*>(discounted) : plain;
        GUIPopupBundleStarter* other = sale ? plain : static_cast<GUIPopupBundleStarter*>(discounted);
        Finish(shown);
        EXPECT_TRUE(shown->IsOpen());
        EXPECT_FALSE(other->IsOpen());
        ProfileStoreOfferBundle* offer = nullptr;
        ASSERT_TRUE(shown->TryProfile(offer));
        EXPECT_EQ(offer->TypeBundle(), sale ? BundleType::StarterDiscounted : BundleType::Starter);
        EXPECT_TRUE(Shown(shown->offerItem->sceneObject()));
        shown->ClosePopup(nullptr);
        Finish(shown);
        EXPECT_FALSE(shown->IsOpen());
    }
}

// The no-ads button and popup show the time left only while the no-ads boost runs, and write
// it again every frame, the button's with the time sprite and the popup's without. The fixture
// has no texts, so each frame's text is checked as written, not as read.
TEST_F(GUIOfferButtonsTest, TheNoAdsTimerShowsOnlyWhileTheBoostRunsAndCountsDown) {
    ProfileBoost* boost = ::ProfileManager::GetNoAdsBoost();
    ASSERT_NE(boost, nullptr);
    ASSERT_FALSE(boost->IsActive());
    auto* button = Feature<GUIFeatureOfferNoAdsButton>("NoAds");
    button->timerContainer = Vantor::Ref<Vantor::SceneObject>(Make("Timer", button->sceneObject()));
    button->timerText = Text("TimerText", button->timerContainer.get());
    button->sceneObject()->SetActive(true);
    auto* popup = Popup<GUIPopupBundleNoAds>(BundleType::NoAds);
    popup->timerContainer = Vantor::Ref<Vantor::SceneObject>(Make("Timer", popup->sceneObject()));
    popup->timerText = Text("TimerText", popup->timerContainer.get());
    GUIPopup::Show<GUIPopupBundleNoAds>();
    Finish(popup);
    ASSERT_TRUE(popup->IsOpen());
    Frame();
    EXPECT_FALSE(Shown(button->timerContainer.get()));
    EXPECT_FALSE(Shown(popup->timerContainer.get()));

    boost->Activate(2h);
    for (const auto spent : {0s, 90s, 3600s}) {
        SCOPED_TRACE(std::to_string(spent.count()) + " s spent");
        boost->Update(TimeSpan{}, spent, false);
        button->timerText->Text("");
        popup->timerText->Text("");
        Frame();
        ASSERT_TRUE(boost->IsActive());
        const TimeSpan left = boost->Timer().Left();
        EXPECT_TRUE(Shown(button->timerContainer.get()));
        EXPECT_TRUE(Shown(popup->timerContainer.get()));
        EXPECT_EQ(button->timerText->Text(), FormatUtils::FormatTime(left, false, true));
        EXPECT_EQ(popup->timerText->Text(), FormatUtils::FormatTime(left, false, false));
    }

    boost->Update(TimeSpan{}, 2h, false);
    Frame();
    EXPECT_FALSE(boost->IsActive());
    EXPECT_FALSE(Shown(button->timerContainer.get()));
    EXPECT_FALSE(Shown(popup->timerContainer.get()));
}

// A season-reward proposal goes straight to the rewarded ad: with no ad loaded and no tickets
// for the skip, a tap alerts, reports the ad not shown at its placement and grants nothing;
// with an ad loaded the watched ad starts the boost.
TEST_F(GUIOfferButtonsTest, TheSeasonRewardProposalWithoutAnAdOrMoneyAlertsAndGrantsNothing) {
    ProfileStoreProposal* proposal = nullptr;
    ASSERT_TRUE(Store()->TryProposal(BoostType::SeasonReward, proposal));
    ASSERT_TRUE(proposal->IsAvailable());
    ProfileBoost* boost = nullptr;
    ASSERT_TRUE(proposal->TryBoost(boost));
    auto* speed = Make("GUIPopupProposal");
    speed->AddComponent<GUIPopupProposal>()->popupAnimation = speed->AddComponent<HeldAnimation>();
    auto* button = Feature<GUIFeatureProposalButton>("SeasonReward");
    button->identifier = proposal->Identifier();
    button->sceneObject()->SetActive(true);
    Frame();
    ASSERT_EQ(button->Proposal(), proposal);
    ASSERT_TRUE(button->button->Interact());
    Take(MoneyType::Tickets);
    const int32_t tickets = Balance(MoneyType::Tickets);
    bus.Clear();

    button->button->PressClick(nullptr);
    EXPECT_EQ(alerts->shown, std::vector<std::string>{LocalisationSettings::AlertAdsNotLoaded()});
    EXPECT_EQ(NotShown(), std::vector<std::string>{"reward_boost_season_reward"});
    EXPECT_TRUE(layer->watched.empty());
    EXPECT_FALSE(boost->IsActive());
    EXPECT_EQ(Balance(MoneyType::Tickets), tickets);
    EXPECT_EQ(GUIPopup::ActiveSlot().get(), nullptr);
    EXPECT_TRUE(bus.Named("boost_season_reward").empty());

    layer->rewardAllowed = layer->rewardLoaded = true;
    button->button->PressClick(nullptr);
    EXPECT_EQ(layer->watched, std::vector<std::string>{"reward_boost_season_reward"});
    layer->AnswerReward(true);
    EXPECT_TRUE(boost->IsActive());
    EXPECT_EQ(bus.Named("boost_season_reward").size(), 1u);
    EXPECT_EQ(alerts->shown.size(), 1u);
    EXPECT_EQ(GUIPopup::ActiveSlot().get(), nullptr);
}

}  // namespace

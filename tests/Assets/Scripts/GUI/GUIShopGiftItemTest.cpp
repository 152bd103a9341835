#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIShopGiftItem.h"
#include "Assets/Scripts/Profile/ProfileStoreGift.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/Assets/Scripts/GUI/ShopViewsFixture.h"

namespace {

using namespace Quorvik::Engine;
using namespace std::chrono_literals;

// A shop gift item over a gift of its own, beside the scripted flow controller.
class GUIShopGiftItemTest : public FlowTests::ShopViewsFixture {
protected:
    GUIShopGiftItem* Item() {
        auto* object = Make("Gift");
        object->SetActive(false);
        auto* item = object->AddComponent<GUIShopGiftItem>();
        item->buttonAd = Vantor::Ref<GUIButton>(Make("ButtonAd", object)->AddComponent<GUIButton>());
        item->textTimer = Text("TextTimer", object);
        item->rectTimer = Part("Timer", object);
        item->rectReach = Part("Reach", object);
        item->rootAvailableVideo = Part("Video", object);
        item->rootUnavailableVideo = Part("NoVideo", object);
        object->SetActive(true);
        Vantor::Player::Step(2);
        return item;
    }
    // A gift of 50 coins whose cooldown of an hour has `left` to go.
    static std::shared_ptr<ProfileStoreGift> Gift(TimeSpan left) {
        StoreSettings::StoreGift setup;
        setup.identifier = "gift_test";
        setup.rewards.push_back({1, MoneyType::Coins, 50, 3600.0f});
        return std::make_shared<ProfileStoreGift>(setup, 1, TimeTable(0s, 1h, 1h - left));
    }
    static bool Shown(const Vantor::Ref<Vantor::RectTransform>& part) { return part->sceneObject()->activeSelf(); }
};

TEST_F(GUIShopGiftItemTest, ACountingGiftShowsItsTimerASecondLongAndRefusesTheButton) {
    GUIShopGiftItem* item = Item();
    layer->rewardAllowed = layer->rewardLoaded = true;
    const auto gift = Gift(90s);
    item->Setup(gift);
    EXPECT_FALSE(item->buttonAd->Interact());
    EXPECT_TRUE(Shown(item->rectTimer));
    EXPECT_FALSE(Shown(item->rectReach));
    EXPECT_EQ(item->textTimer->Text(), FormatUtils::Format4DigitTimer(gift->Timer().Left() + 1s, true, false));
    EXPECT_FALSE(item->textTimer->Text().empty());
}

// The timer follows its own gift's ticks, each written a second long; another gift's tick
// leaves it as it was. The text is marked between ticks: without the locale every span reads alike.
TEST_F(GUIShopGiftItemTest, TheTimerFollowsTheTicksOfItsGiftOnly) {
    GUIShopGiftItem* item = Item();
    const auto gift = Gift(90s);
    item->Setup(gift);
    item->textTimer->Text("before the tick");
    gift->Update(TimeSpan::zero(), 30s, false);
    ASSERT_EQ(gift->Timer().Left(), 60s);
    EXPECT_EQ(item->textTimer->Text(), FormatUtils::Format4DigitTimer(61s, true, false));

    item->textTimer->Text("before the tick");
    const auto other = Gift(20s);
    other->Update(TimeSpan::zero(), 10s, false);
    EXPECT_EQ(item->textTimer->Text(), "before the tick");
}

TEST_F(GUIShopGiftItemTest, AReadyGiftShowsItsReadyContentAndTheVideoLookOfAdReadiness) {
    GUIShopGiftItem* item = Item();
    const auto gift = Gift(0s);
    ASSERT_TRUE(gift->IsReached());
    for (const bool loaded : {true, false}) {
        layer->rewardAllowed = layer->rewardLoaded = loaded;
        item->Setup(gift);
        EXPECT_TRUE(Shown(item->rectReach)) << loaded;
        EXPECT_FALSE(Shown(item->rectTimer)) << loaded;
        EXPECT_EQ(item->textTimer->Text(), "") << loaded;
        EXPECT_EQ(Shown(item->rootAvailableVideo), loaded);
        EXPECT_EQ(Shown(item->rootUnavailableVideo), !loaded);
        EXPECT_EQ(item->buttonAd->Interact(), loaded);
    }
}

// A refused click on a ready gift: with an ad loaded nothing happens; without one the alert
// shows and the ad is reported not shown at the store gift's placement.
TEST_F(GUIShopGiftItemTest, ARefusedClickOnAReadyGiftAlertsOnlyWithoutAnAd) {
    GUIShopGiftItem* item = Item();
    const auto gift = Gift(0s);
    layer->rewardAllowed = layer->rewardLoaded = true;
    item->Setup(gift);
    item->buttonAd->Interact(false);  // refused although an ad is loaded
    item->buttonAd->PressClick(nullptr);
    EXPECT_TRUE(alerts->shown.empty());
    EXPECT_TRUE(NotShown().empty());
    EXPECT_TRUE(layer->watched.empty());

    layer->rewardLoaded = false;
    item->Setup(gift);
    ASSERT_FALSE(item->buttonAd->Interact());
    item->buttonAd->PressClick(nullptr);
    EXPECT_EQ(alerts->shown.size(), 1u);
    EXPECT_EQ(NotShown(), std::vector<std::string>{AnalyticsSettings::PlacementRewardStoreGift()});
    EXPECT_TRUE(layer->watched.empty());
}

}  // namespace

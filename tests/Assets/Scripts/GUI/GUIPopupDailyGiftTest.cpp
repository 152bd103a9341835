#include "Assets/Scripts/GUI/GUIPopupDailyGift.h"

#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <functional>
#include <optional>
#include <string>

#include "Assets/Scripts/Features/GiftsSettings.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIPopupOpenGift.h"
#include "Assets/Scripts/GUI/GUIPopupRewardMoney.h"
#include "Assets/Scripts/GUI/GUIRewardMoneyCard.h"
#include "Assets/Scripts/GUI/GUITransitPopupLayer.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/RichText.h"

namespace {

using namespace Quorvik::Engine;

// Day 1 of the week is `day`; the month track's one gift (40 coins) opens on month day `gift`.
struct Calendar {
    std::string day;
    int32_t gift;
};
inline std::optional<Calendar> calendar;

void ImportCalendar(Vantor::Transform*) {
    GiftsSettings* asset = nullptr;
    if (!calendar || !SettingGlobal::Is<GiftsSettings>(asset)) return;
    const std::string sheet = "GIFTS\nSETUP\n86400,28,8\nGIFTS-MONTH\n" + std::to_string(calendar->gift) +
                              ",40,0,0,0\nCUSTOM-GIFTS-DAILY\n1\n1,Currency," + calendar->day +
                              "\n2,Currency,Coins,5,false,c\n3,Currency,Coins,5,false,c\n4,Currency,Coins,5,false,c\n"
                              "5,Currency,Coins,5,false,c\n6,Currency,Coins,5,false,c\n7,Currency,Coins,5,false,c\n"
                              "CUSTOM-GIFTS-DAILY\nGIFTS\n";
    asset->ImportSheet(*SheetTable::New("Gifts", 11, std::nullopt,
                                        TableArray::New(sheet, TableType::Separator::Comma, TableType::Warp::Line,
                                                        TableType::Version::PlusMinus)));
}

// The popup as the scene lays it out over the flow fixtures: a claim button and one month gift
// item, with the gift box and its money cards; the calendar is imported before the profile is
// made, so its first day is claimable at once.
class GUIPopupDailyGiftTest : public FlowTests::FlowFixture {
protected:
    void Start(const std::string& day, int32_t gift) {
        calendar = Calendar{day, gift};
        beforeManagers = ImportCalendar;
        ResetViews();
        FlowFixture::SetUp();
        started = true;
        daily = Root()->Segment<ProfileDaily>();
        // The flow fixture runs no profile load, which builds the week from the calendar.
        daily->Load(nullptr);
        // The popup's close delay counts the frames' time as the game's clock reads it.
        Vantor::SceneObject::Create("DateGlobal")->AddComponent<DateGlobal>();
        Vantor::Player::Step(2);
        ASSERT_NE(daily, nullptr);
        ASSERT_EQ(daily->GiftsDaily().size(), 7u) << "the calendar was not imported before the profile";
        ASSERT_EQ(daily->GiftsMonth().size(), 1u);
        ASSERT_TRUE(daily->IsCurrentGiftAvailable());

        auto* object = View("GUIPopupDailyGift");
        popup = object->AddComponent<GUIPopupDailyGift>();
        popup->buttonReward = Vantor::Ref<GUIButton>(Child("Claim", object)->AddComponent<GUIButton>());
        auto* item = Child("Gift", object)->AddComponent<GUIGiftReward>();
        item->buttonClaim = Vantor::Ref<GUIButton>(Child("GiftClaim", item->sceneObject())->AddComponent<GUIButton>());
        popup->giftsItems.emplace_back(item);

        View("GUITransitPopupLayer")->AddComponent<GUITransitPopupLayer>();
        auto* boxObject = View("GUIPopupOpenGift");
        boxObject->AddComponent<GUIPopupOpenGift>()->skipButton = Vantor::Ref<GUIButton>(Child("Skip", boxObject)->AddComponent<GUIButton>());
        auto* cardsObject = View("GUIPopupRewardMoney");
        cards = cardsObject->AddComponent<GUIPopupRewardMoney>();
        cards->rootGrid = Vantor::Ref<Vantor::RectTransform>(Child("Grid", cardsObject)->GetComponent<Vantor::RectTransform>());
        auto* card = Child("Card", cards->rootGrid->sceneObject())->AddComponent<GUIRewardMoneyCard>();
        card->type = MoneyType::Coins;
        auto* value = Child("Value", card->sceneObject());
        value->AddComponent<Vantor::RichText>();
        auto* money = value->AddComponent<GUIMoney>();
        money->text = Vantor::Ref<GUIText>(value->AddComponent<GUIText>());
        card->textValue = Vantor::Ref<GUIMoney>(money);
        cards->nextButton = Vantor::Ref<GUIButton>(Child("Next", cardsObject)->AddComponent<GUIButton>());
        cards->OnEditorBeforeSerialize();
        Vantor::Player::Step(3);
    }
    void SetUp() override {}
    void TearDown() override {
        if (started) FlowFixture::TearDown();
        ResetViews();
        ProfileDaily::dailyGifts.clear();
        calendar.reset();
    }

    static Vantor::SceneObject* Child(const std::string& name, Vantor::SceneObject* parent) {
        return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform());
    }
    void Show(std::function<void()> hide) {
        GUIPopup::Show<GUIPopupDailyGift>([hide](GUIPopupDailyGift* shown) { shown->OnHide(hide); });
        Settle();
    }
    bool Settled() const { return popup->IsOpen() && !popup->InTransition(); }
    void Settle() {
        StepUntil([this] { return !popup->InTransition(); }, 240);
        Vantor::Player::Step(2);
    }
    // Frames of `seconds` each; the interface's launcher raises its update events.
    static void Frames(int n, double seconds) {
        Vantor::Player::virtualClock()->SetFrameSeconds(seconds);
        Vantor::Player::Step(n);
        Vantor::Player::virtualClock()->SetFrameSeconds(0.0);
    }
    // Plays the gift box out and presses the cards' Next; then lets the popups settle.
    void Present() {
        for (int i = 0; i < 40 && !(GUIPopup::Active<GUIPopupRewardMoney>() && cards->IsOpen() && !cards->InTransition()); ++i)
            Frames(1, 0.5);
        ASSERT_TRUE(GUIPopup::Active<GUIPopupRewardMoney>());
        cards->nextButton->PressClick(nullptr);
        for (int i = 0; i < 20 && (cards->IsOpen() || cards->InTransition() || popup->InTransition()); ++i) Frames(1, 0.5);
    }

    bool started = false;
    ProfileDaily* daily = nullptr;
    GUIPopupDailyGift* popup = nullptr;
    GUIPopupRewardMoney* cards = nullptr;
};

// Plain money with nothing else to claim is granted at once; the popup stays open until the
// close delay has passed, then closes and runs the caller's action once.
TEST_F(GUIPopupDailyGiftTest, APlainClaimWithNothingLeftClosesAfterTheDelay) {
    Start("Coins,50,false,icon_coins", 28);
    const int32_t coins = Balance(MoneyType::Coins);
    int hidden = 0;
    Show([&] { ++hidden; });
    ASSERT_TRUE(Settled());
    popup->buttonReward->PressClick(nullptr);
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 50);
    EXPECT_TRUE(popup->AutoHide());
    ASSERT_TRUE(popup->ClosePending());
    const float delay = GUISettings::PopupDelayCloseGift();
    ASSERT_GT(delay, 0.2f);
    const int before = static_cast<int>((delay - 0.1f) / 0.05f);
    Frames(before, 0.05);
    EXPECT_TRUE(Settled()) << "closed before its delay";
    EXPECT_EQ(hidden, 0);
    Frames(4, 0.05);
    Settle();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 50);
}

// A gift-box day closes the popup for its presentation and brings it back while the month gift
// it opened waits; the month gift's claim leaves nothing, so the popup stays closed. The caller's
// action runs once, at that last close, and each gift is banked once.
TEST_F(GUIPopupDailyGiftTest, TheHideActionRunsOnceThroughABoxDayAndTheLastMonthGift) {
    Start("Coins,100,true,icon_gift", 1);
    const int32_t coins = Balance(MoneyType::Coins);
    int hidden = 0;
    Show([&] { ++hidden; });
    ASSERT_TRUE(Settled());
    ASSERT_FALSE(daily->HasGiftMonthAvailable());
    popup->buttonReward->PressClick(nullptr);
    ASSERT_TRUE(popup->ClosePending());
    EXPECT_EQ(Balance(MoneyType::Coins), coins) << "a box is banked after its presentation";
    Frames(10, 0.25);
    ASSERT_TRUE(GUIPopup::Active<GUIPopupOpenGift>() || GUIPopup::Active<GUIPopupRewardMoney>());
    EXPECT_EQ(hidden, 0);
    Present();
    Settle();
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 100);
    ASSERT_TRUE(Settled()) << "the popup comes back for the month gift";
    EXPECT_EQ(hidden, 0);
    ASSERT_TRUE(daily->HasGiftMonthAvailable());

    popup->giftsItems[0]->buttonClaim->PressClick(nullptr);
    Settle();
    EXPECT_EQ(hidden, 0) << "not before the month gift's presentation";
    Present();
    Frames(10, 0.25);
    Settle();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->InTransition());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 140);
    EXPECT_FALSE(daily->HasGiftMonthAvailable());
    EXPECT_FALSE(daily->IsCurrentGiftAvailable());
}

}  // namespace

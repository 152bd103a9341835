/*
 * Checks how a gift item, a calendar day and the daily gift countdown present a reward. The gift
 * tests feed a reward with settable flags through UpdateValue and read which parts are switched
 * on. The calendar test fixes the device clock, parses a small gift table, loads the daily profile
 * from it and prepares one calendar item with three days in turn. The clock and the gift table are
 * static, so that test sets them before use and resets them at its end.
 */
#include "Assets/Scripts/GUI/GUIGiftReward.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUICalendarItem.h"
#include "Assets/Scripts/GUI/GUIPopupDailyGift.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Vantor/UI/RichText.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

using namespace Quorvik::Engine;

namespace {

// A reward whose state the test sets.
class Reward : public IRewardValue {
public:
    // A fixed number, which the item shows as its requirement text, "7".
    int32_t Number() const override { return 7; }
    CostValue Value() const override { return value; }
    bool IsAvailable() const override { return available; }
    bool IsClaimed() const override { return claimed; }
    // The reward holds something by default; setting this to CostValue::None gives the look of an
    // empty reward.
    CostValue value = CostValue::New({MoneyValue::New(MoneyType::Coins, 100)});
    bool available = false;
    bool claimed = false;
};

// Takes a null part as not shown, and looks only at the object's own flag, not at its parents.
bool Shown(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeSelf(); }

class GUIGiftRewardTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        MoneyTypeExtension::Currencies();
        auto* owner = UI("Gift");
        item = owner->AddComponent<GUIGiftReward>();
        item->buttonClaim = Vantor::Ref<GUIButton>(UI("Claim", owner)->AddComponent<GUIButton>());
        item->bubbleShow = Vantor::Ref<GUIButton>(UI("Bubble", owner)->AddComponent<GUIButton>());
        auto* text = UI("Requirement", owner);
        text->AddComponent<Vantor::RichText>();
        item->textRequirement = Vantor::Ref<GUIText>(text->AddComponent<GUIText>());
        item->contentAvailable = Vantor::Ref<Vantor::RectTransform>(UI("Available", owner)->GetComponent<Vantor::RectTransform>());
        item->contentClaimed = Vantor::Ref<Vantor::RectTransform>(UI("Claimed", owner)->GetComponent<Vantor::RectTransform>());
        item->colorizeInteractable = Vantor::Ref<GUIInteractable>(UI("Colour", owner)->AddComponent<GUIInteractable>());
        // Switched off and on again so that the item is enabled with all its references in place.
        owner->SetActive(false);
        owner->SetActive(true);
        Vantor::Player::Step(1);
    }
    GUIGiftReward* item = nullptr;
};

}  // namespace

// The three looks and a reward that holds nothing; an item without a claim button keeps its
// bubble button for a ready reward.
TEST_F(GUIGiftRewardTest, TheItemShowsLockedReadyAndClaimedLooks) {
    auto reward = std::make_shared<Reward>();
    item->UpdateValue(reward);
    EXPECT_FALSE(Shown(item->buttonClaim.get()));
    EXPECT_TRUE(Shown(item->bubbleShow.get()));
    EXPECT_FALSE(Shown(item->contentAvailable.get()));
    EXPECT_FALSE(Shown(item->contentClaimed.get()));
    EXPECT_EQ(item->textRequirement->Text(), "7");
    reward->available = true;
    item->UpdateValue(reward);
    EXPECT_TRUE(Shown(item->buttonClaim.get()));
    EXPECT_FALSE(Shown(item->bubbleShow.get()));
    EXPECT_TRUE(Shown(item->contentAvailable.get()));
    EXPECT_TRUE(item->colorizeInteractable->Interact());
    reward->claimed = true;
    item->UpdateValue(reward);
    EXPECT_TRUE(Shown(item->contentClaimed.get()));
    EXPECT_FALSE(Shown(item->contentAvailable.get()));
    // Either button will do for a claimed reward; the test does not fix which one.
    EXPECT_TRUE(Shown(item->bubbleShow.get()) || Shown(item->buttonClaim.get()));
    EXPECT_FALSE(item->colorizeInteractable->Interact());
    // Both flags are still true here, so an empty value must override the ready and the claimed
    // look alike.
    reward->value = CostValue::None;
    item->UpdateValue(reward);
    // The casts bring the pointers to one type, which a braced list in a range loop requires.
    for (const Vantor::Component* part : {static_cast<const Vantor::Component*>(item->buttonClaim.get()),
                                          static_cast<const Vantor::Component*>(item->bubbleShow.get()),
                                          static_cast<const Vantor::Component*>(item->contentAvailable.get()),
                                          static_cast<const Vantor::Component*>(item->contentClaimed.get())})
        EXPECT_FALSE(Shown(part)) << part->sceneObject()->name();
    EXPECT_EQ(item->textRequirement->Text(), "");

    // A new reward is needed, as the first is now claimed and empty.
    auto ready = std::make_shared<Reward>();
    ready->available = true;
    item->buttonClaim = nullptr;
    item->UpdateValue(ready);
    EXPECT_TRUE(Shown(item->bubbleShow.get()));
}

// Two taps before the owner redraws: its handler runs for the first only.
TEST_F(GUIGiftRewardTest, TheClaimHandlerRunsOncePerRegistration) {
    auto reward = std::make_shared<Reward>();
    reward->available = true;
    item->UpdateValue(reward);
    int claims = 0;
    item->OnClickClaim([&](GUIGiftReward* claimed) {
        EXPECT_EQ(claimed, item);
        ++claims;
    });
    item->buttonClaim->OnClick.Raise(nullptr);
    // No new registration comes between the two raises, so this one finds no handler. An owner
    // that wants another claim has to call OnClickClaim again.
    item->buttonClaim->OnClick.Raise(nullptr);
    EXPECT_EQ(claims, 1);
}

// A calendar day of week 2 heads its day of the week; a box to come hides its amount; the
// countdown adds a second, so half a second left shows one.
TEST_F(GUIGiftRewardTest, TheCalendarDayHeadsItsWeekdayAndABoxKeepsItsSecret) {
    // A fixed moment keeps the day and the countdown independent of the machine's clock.
    const DateTime now = DateUtils::ExtUnixTimestamp(int64_t{1767258000});
    DateGlobal::SetDeviceClock([now] {
        // The device clock has its own time point type, so the span since the epoch is converted
        // to its tick length.
        return DateGlobal::Clock::time_point(std::chrono::duration_cast<DateGlobal::Clock::duration>(now.time_since_epoch()));
    });
    StackLog log;
    auto daily = ProfileDaily::New(log, std::make_shared<DataDaily>(9, 9, false, now, DataList<DataGiftMonth>()));
    Settings::Gifts::GiftDaily week;
    // The rows are days 8, 9 and 10. Only the last has "true" in its fifth column, and it is the
    // one whose amount must stay hidden below.
    ASSERT_TRUE(week.TryParse({{"8", "Currency", "Coins", "5", "false", "c"},
                               {"9", "Currency", "Hints", "3", "false", "h"},
                               {"10", "Currency", "Coins", "100", "true", "g"}},
                              "2"));
    // The static list has to be filled before Load, after which the profile offers the three gifts
    // of the second entry.
    ProfileDaily::dailyGifts = {Settings::Gifts::GiftDaily(), week};
    daily->Load(nullptr);
    ASSERT_EQ(daily->GiftsDaily().size(), 3u);
    auto* owner = UI("Day");
    auto* calendar = owner->AddComponent<GUICalendarItem>();
    const auto text = [this, owner](const std::string& name) {
        auto* object = UI(name, owner);
        object->AddComponent<Vantor::RichText>();
        return Vantor::Ref<GUIText>(object->AddComponent<GUIText>());
    };
    calendar->textHeader = text("Header");
    calendar->textReward = text("Reward");
    calendar->backgroundCurrent = Vantor::Ref<Vantor::RectTransform>(UI("Current", owner)->GetComponent<Vantor::RectTransform>());
    calendar->backgroundPassed = Vantor::Ref<Vantor::RectTransform>(UI("Passed", owner)->GetComponent<Vantor::RectTransform>());
    Vantor::Player::Step(1);
    calendar->Prepare(daily->GiftsDaily()[1]);
    // Day 9 of the calendar is day 9 - 7 = 2 of its week, and the header shows that 2.
    EXPECT_EQ(calendar->textHeader->Text(), FormatUtils::FormatDay(2));
    EXPECT_TRUE(Shown(calendar->backgroundCurrent.get()));
    EXPECT_EQ(calendar->textReward->Text(), "x3");
    // Day 8 lies before the current day 9, so the same item now takes the passed background.
    calendar->Prepare(daily->GiftsDaily()[0]);
    EXPECT_TRUE(Shown(calendar->backgroundPassed.get()));
    calendar->Prepare(daily->GiftsDaily()[2]);
    // The row holds 100 coins, but the reward text is switched off instead of showing the amount.
    EXPECT_FALSE(Shown(calendar->textReward.get()));
    EXPECT_FALSE(Shown(calendar->backgroundCurrent.get()));

    // The interval is 0 here: half a second before the claim time is half a second left.
    daily->DateBegin(now + std::chrono::milliseconds(500));
    // 0.5 s left plus the added second is 1.5 s, which is shown as 1. Without the addition the
    // timer would already read zero while the claim is still closed.
    EXPECT_EQ(GUIPopupDailyGift::FormatTimer(daily.get()), FormatUtils::Format4DigitTimer(std::chrono::seconds(1), true, false));
    // A missing profile gives an empty text, so the popup can ask before one exists.
    EXPECT_EQ(GUIPopupDailyGift::FormatTimer(nullptr), "");
    // The clock and the gift list would otherwise stay set for the tests that run later in the
    // same process.
    DateGlobal::SetDeviceClock(nullptr);
    ProfileDaily::dailyGifts.clear();
}

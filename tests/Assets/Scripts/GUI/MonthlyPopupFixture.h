/*
 * Sets up a month of ten levels with the popups around it, and gives tests short ways to win
 * levels, open the monthly popup, pass time and read which parts are shown. Profile data comes
 * before the views: the month is created from the imported levels, then the popups are built. A
 * test can pass levels, call `Show` and compare `Area` with a string; for rewards, `Present` takes
 * the gift box and cards through until the monthly popup is back. `Settle` waits for a condition,
 * while `Frames` moves time by a set amount.
 */
#pragma once

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIMonthlyViews.h"
#include "Assets/Scripts/GUI/GUIPopupInfoMonthly.h"
#include "Assets/Scripts/GUI/GUIPopupMonthly.h"
#include "Assets/Scripts/GUI/GUIPopupOpenGift.h"
#include "Assets/Scripts/GUI/GUIPopupRewardMoney.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/GUI/GUIRewardMoneyCard.h"
#include "Assets/Scripts/GUI/GUITransitPopupLayer.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/RichText.h"
#include "tests/Assets/Scripts/Features/MonthlyFixture.h"

namespace MonthlyPopupTests {

using namespace Quorvik::Engine;
namespace Monthly = GameTests::Monthly;

// The popup as the scene lays it out over the flow fixtures, with the gift box and its money
// cards, on a month of ten levels.
class GUIPopupMonthlyTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
        Monthly::Import();
        Monthly::Levels(10);
        monthly = Root()->Segment<ProfileMonthly>();
        // A failed assertion here ends SetUp early, and gtest then skips the test body, so the
        // view pointers left null are not used by it.
        ASSERT_TRUE(monthly->TryCreateNewMonth());
        popup = View("GUIPopupMonthly")->AddComponent<GUIPopupMonthly>();
        GUIMonthlyViews::Monthly(*popup);
        info = View("GUIPopupInfoMonthly")->AddComponent<GUIPopupInfoMonthly>();
        GUIMonthlyViews::Info(*info, {});
        View("GUITransitPopupLayer")->AddComponent<GUITransitPopupLayer>();
        auto* boxObject = View("GUIPopupOpenGift");
        box = boxObject->AddComponent<GUIPopupOpenGift>();
        box->skipButton = Vantor::Ref<GUIButton>(Vantor::SceneObject::Create<Vantor::RectTransform>("Skip", boxObject->transform())->AddComponent<GUIButton>());
        auto* cardsObject = View("GUIPopupRewardMoney");
        cards = cardsObject->AddComponent<GUIPopupRewardMoney>();
        cards->rootGrid = Vantor::Ref<Vantor::RectTransform>(
            Vantor::SceneObject::Create<Vantor::RectTransform>("Grid", cardsObject->transform())->GetComponent<Vantor::RectTransform>());
        for (MoneyType type : {MoneyType::Coins, MoneyType::Hints}) {
            auto* card = Vantor::SceneObject::Create<Vantor::RectTransform>("Card", cards->rootGrid->transform())->AddComponent<GUIRewardMoneyCard>();
            card->type = type;
            auto* value = Vantor::SceneObject::Create<Vantor::RectTransform>("Value", card->transform());
            value->AddComponent<Vantor::RichText>();
            auto* money = value->AddComponent<GUIMoney>();
            money->text = Vantor::Ref<GUIText>(value->AddComponent<GUIText>());
            card->textValue = Vantor::Ref<GUIMoney>(money);
        }
        cards->nextButton = Vantor::Ref<GUIButton>(
            Vantor::SceneObject::Create<Vantor::RectTransform>("Next", cardsObject->transform())->AddComponent<GUIButton>());
        cards->OnEditorBeforeSerialize();
        Vantor::Player::Step(3);
    }
    void TearDown() override {
        FlowFixture::TearDown();
        ResetViews();
    }
    // `hide` is copied into the callback and handed to OnHide as the popup is shown; without an
    // argument an empty function is passed on.
    void Show(std::function<void()> hide = nullptr) {
        GUIPopup::Show<GUIPopupMonthly>([hide](GUIPopupMonthly* shown) { shown->OnHide(hide); });
        Settle();
    }
    void Settle() {
        // Watches just the monthly and info popups; the gift box and cards are waited for in
        // Present. The limit of 240 keeps a stuck transition from hanging the test.
        StepUntil([this] { return !popup->InTransition() && !info->InTransition(); }, 240);
        Vantor::Player::Step(2);
    }
    // A part counts as shown only if its parents are active too; a null part counts as off.
    static bool On(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeInHierarchy(); }
    template <typename T>
    static bool On(const Vantor::Ref<T>& part) {
        return On(static_cast<const Vantor::Component*>(part.get()));
    }
    // The level area: buttons root, play, buy, ads, claim, refill timer.
    std::string Area() const {
        // Gives one string such as "buttons buy ads" or "timer", so a comparison checks what is
        // shown and what is not in one go. Buttons are looked at only when their root is on.
        std::string area;
        if (On(popup->rootLevelButtons)) {
            area += "buttons";
            for (auto [button, name] : {std::pair{&popup->buttonPlay, " play"}, std::pair{&popup->buttonBuy, " buy"},
                                        std::pair{&popup->buttonAds, " ads"}, std::pair{&popup->buttonClaim, " claim"}})
                if (On(*button)) area += name;
        }
        if (On(popup->rootLevelTimer)) area += area.empty() ? "timer" : " timer";
        return area.empty() ? "hidden" : area;
    }
    // An unknown number fails the test without stopping it, and the result is then null unless
    // TryLevel set it.
    ProfileMonthly::Level* Level(int32_t number) const {
        ProfileMonthly::Level* level = nullptr;
        EXPECT_TRUE(monthly->TryLevel(number, level));
        return level;
    }
    // Passes levels up to `count`, claiming the rewards on the way but not one after the last.
    void Pass(int32_t count) {
        // Starts at level 1, so it suits a new month. With a count of 3, a reward that is current
        // after level 1 or 2 is claimed before the next win, but one after level 3 is left for the
        // test.
        for (int32_t n = 1; n <= count; ++n) {
            monthly->VictoryLevel(n);
            if (auto* reward = dynamic_cast<ProfileMonthly::Reward*>(monthly->CurrentMonthProgressItem()); reward && n < count)
                reward->ClaimReward();
        }
    }
    // Frames of `seconds` each, with the interface's update events.
    static void Frames(int n, double seconds) {
        Vantor::Player::virtualClock()->SetFrameSeconds(seconds);
        for (int i = 0; i < n; ++i) {
            // The player steps first, then update, post-update and late update are raised in that
            // order, with the same value as scaled and unscaled time.
            Vantor::Player::Step(1);
            GUILauncher::OnUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
            GUILauncher::OnPostUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
            GUILauncher::OnLateUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
        }
        // Goes back to 1/60 s, whatever length was set before the call.
        Vantor::Player::virtualClock()->SetFrameSeconds(1.0 / 60.0);
    }
    // Plays the gift box out and presses the cards' Next.
    void Present() {
        // Waits up to 20 frames of 0.5 s, so 10 s at most, until the cards are active, open and at
        // rest; Next is pressed only then.
        for (int i = 0; i < 20 && !(GUIPopup::Active<GUIPopupRewardMoney>() && cards->IsOpen() && !cards->InTransition()); ++i)
            Frames(1, 0.5);
        ASSERT_TRUE(GUIPopup::Active<GUIPopupRewardMoney>());
        cards->nextButton->PressClick(nullptr);
        for (int i = 0; i < 20 && !(popup->IsOpen() && !popup->InTransition()); ++i) Frames(1, 0.5);
    }

    // Raw pointers filled in by SetUp; the fixture does not delete through them.
    ProfileMonthly* monthly = nullptr;
    GUIPopupMonthly* popup = nullptr;
    GUIPopupInfoMonthly* info = nullptr;
    GUIPopupOpenGift* box = nullptr;
    GUIPopupRewardMoney* cards = nullptr;
};

}  // namespace MonthlyPopupTests

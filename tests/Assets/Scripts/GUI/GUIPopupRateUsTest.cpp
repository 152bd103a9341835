/*
 * Drives a popup built by hand through simulated presses and frame steps, then checks what leaves
 * it: the static OnRate event, the callback given to Setup, and the analytics lines. Event values
 * are collected in ratings and callback values in answers, so the two routes are checked apart.
 * Tapping a star changes the pending value and the lit icons; the value is reported when the popup
 * closes. The popup list, the active slot and the popup events are static, so they are emptied
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIPopupRateUs.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/EventSystem.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "tests/Assets/Scripts/Analytics/AnalyticsStage.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace {

using namespace Quorvik::Engine;

// The rate-us popup with its back button and five stars, each with a button and a lit icon.
class GUIPopupRateUsTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        user.Init(StackLog::Empty(), "user", "name", "1.0.0", 1700000000, "", {});
        analytics = std::make_unique<GameTests::AnalyticsStage>(&user);
        // Emptied before the popup is built, so the clearing can't drop the one under test.
        Clear();
        auto* object = UI("GUIPopupRateUs");
        object->AddComponent<Vantor::Canvas>();
        object->AddComponent<Vantor::CanvasGroup>();
        object->SetActive(false);
        popup = object->AddComponent<GUIPopupRateUs>();
        popup->backButton = UI("ButtonBack", object)->AddComponent<GUIButton>();
        // Pointers to the five separate fields let the loop assign them by index; stars keeps the
        // same order, so stars[0] is popupRate1.
        Vantor::Ref<GUIRateStar>* slots[] = {&popup->popupRate1, &popup->popupRate2, &popup->popupRate3,
                                             &popup->popupRate4, &popup->popupRate5};
        for (int i = 0; i < 5; ++i) {
            auto* starObject = UI("Star" + std::to_string(i + 1), object);
            auto* star = starObject->AddComponent<GUIRateStar>();
            star->button = starObject->AddComponent<GUIButton>();
            star->icon = UI("Icon", starObject)->GetComponent<Vantor::RectTransform>();
            *slots[i] = star;
            stars.push_back(star);
        }
        object->SetActive(true);
        rated = GUIPopupRateUs::OnRate.Add([this](int32_t value) { ratings.push_back(value); });
        Frame();
    }
    void TearDown() override {
        // The handler captures this fixture while OnRate is static, so a handler left behind would
        // be called on a destroyed test.
        GUIPopupRateUs::OnRate.Remove(rated);
        Clear();
        analytics.reset();
        GUIFixture::TearDown();
    }
    static void Clear() {
        GUIPopup::GamePopups().Clear();
        GUIPopup::ActiveSlot() = nullptr;
        GUIPopup::Events().Clear();
    }
    std::vector<std::string> Sent() const { return analytics->bus.Lines(); }
    void Show() {
        GUIPopup::Show<GUIPopupRateUs>([this](GUIPopupRateUs* shown) {
            if (shown) shown->Setup([this](int32_t value) { answers.push_back(value); });
        });
        for (int i = 0; i < 3; ++i) Frame();
        ASSERT_TRUE(popup->IsOpen());
    }
    // Stars count from 1 here: Tap(4) presses stars[3].
    void Tap(int star) {
        Vantor::EventSystem::Down(stars[static_cast<size_t>(star - 1)]->sceneObject(), pointer);
        Vantor::EventSystem::Up(pointer);
    }
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (auto* star : stars) lit.push_back(star->Icon()->sceneObject()->activeSelf());
        return lit;
    }

    ProfileUser<> user;
    std::unique_ptr<GameTests::AnalyticsStage> analytics;
    GUIPopupRateUs* popup = nullptr;
    std::vector<GUIRateStar*> stars;
    std::vector<int32_t> ratings, answers;
    Vantor::EventHandle rated;
    Vantor::PointerEventData pointer;
};

TEST_F(GUIPopupRateUsTest, TheLastStarTappedCountsAndLightsTheStarsUpToIt) {
    Show();
    EXPECT_EQ(Sent(), std::vector<std::string>{"gui_popup_rate_us_show"});
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false, false, false}));
    Tap(4);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, true, false}));
    // Going from 4 down to 2 must also darken stars 3 and 4, not just light the lower ones.
    Tap(2);
    EXPECT_EQ(popup->RateValue(), 2);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false, false, false}));
    popup->ClosePopup(nullptr);
    EXPECT_EQ(ratings, (std::vector<int32_t>{2}));
    EXPECT_EQ(answers, (std::vector<int32_t>{2}));
    // Closing sends its own line ahead of the rating, so only the last line is compared here.
    EXPECT_EQ(Sent().back(), "rate_us 2");
}

TEST_F(GUIPopupRateUsTest, BackWithoutAStarReportsNoneOnceAndTheNextShowingStartsDark) {
    Show();
    analytics->bus.Clear();
    Vantor::EventSystem::Tap(popup->backButton->sceneObject(), pointer);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"gui_popup_rate_us_close", "rate_us 0"}));
    EXPECT_EQ(ratings, (std::vector<int32_t>{0}));
    EXPECT_EQ(answers, (std::vector<int32_t>{0}));
    // A close asked while it closes reports nothing more.
    popup->ClosePopup(nullptr);
    for (int i = 0; i < 3; ++i) Frame();
    // Unlike the call above, this one comes after the frames, when the popup is fully closed.
    popup->ClosePopup(nullptr);
    EXPECT_EQ(ratings.size(), 1u);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(popup->IsOpen());

    Show();
    // Both showings use the same popup object, so the dark start comes from a reset and not from
    // fresh fields.
    EXPECT_EQ(popup->RateValue(), 0);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false, false, false}));
    Tap(5);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, true, true}));
    popup->ClosePopup(nullptr);
    // Both lists run across the two showings: 0 from the back button, then 5. A callback kept from
    // the first Setup and called again would make answers longer.
    EXPECT_EQ(ratings, (std::vector<int32_t>{0, 5}));
    EXPECT_EQ(answers, (std::vector<int32_t>{0, 5}));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(popup->RateValue(), 0);
}

TEST_F(GUIPopupRateUsTest, ShownWithoutSetupItReportsToTheEventOnly) {
    GUIPopup::Show<GUIPopupRateUs>();
    for (int i = 0; i < 3; ++i) Frame();
    Tap(3);
    popup->ClosePopup(nullptr);
    EXPECT_EQ(ratings, (std::vector<int32_t>{3}));
    // The fixture's Show helper is bypassed, so no callback was given and the close has to cope
    // without one.
    EXPECT_TRUE(answers.empty());
}

}  // namespace

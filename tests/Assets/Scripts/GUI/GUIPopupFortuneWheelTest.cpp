/*
 * Plays the fortune wheel's free spin to its end with the won segment's widget switched off, and
 * checks that the popup unlocks and the prize is paid once. ImportWheel supplies an eight-segment
 * sheet while the base fixture sets up, so the profile's wheel section is built from it. SetUp
 * then assembles the popup and its wheel, and Frames moves the clock and raises the interface
 * events that carry the spin to its timeout.
 */
#include "Assets/Scripts/GUI/GUIPopupFortuneWheel.h"

#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <optional>
#include <string>

#include "Assets/Scripts/Features/ProfileWheel.h"
#include "Assets/Scripts/Features/WheelSettings.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "Vantor/Frame/Loop/Player.h"

namespace {

using namespace Quorvik::Engine;

// One free spin, landing on segment 5 (200 coins).
void ImportWheel(Vantor::Transform*) {
    WheelSettings* asset = nullptr;
    // Without the settings asset nothing is imported and nothing fails here; the segment count
    // asserted in SetUp reveals it.
    if (!SettingGlobal::Is<WheelSettings>(asset)) return;
    // The four coin rewards differ (50, 100, 200, 150), so a gain of exactly 200 identifies
    // segment 5.
    asset->ImportSheet(*SheetTable::New(
        "Wheel", 11, std::nullopt,
        TableArray::New("WHEEL\nSETUP\n1,3600\nREWARDS\n1,Coins,50,\n2,Tickets,1,\n3,Coins,100,\n4,Hints,1,\n5,Coins,200,\n"
                        "6,Sirens,1,\n7,Coins,150,\n8,Tickets,2,\nSEQUENCE-FREE\n1,5\nSEQUENCE-ADS\n1,3\nWHEEL\n",
                        TableType::Separator::Comma, TableType::Warp::Line, TableType::Version::PlusMinus)));
}

// The wheel's popup as the scene lays it out over the flow fixtures: the wheel with a widget
// per segment and the free spin's button; the wheel has no animator, so a spin ends on its
// clip timeout.
class GUIPopupFortuneWheelTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        // Has to be assigned before the base SetUp, because the wheel must be imported before the
        // profile is made.
        extraManagers = ImportWheel;
        ResetViews();
        FlowFixture::SetUp();
        section = Root()->Segment<ProfileWheel>();
        ASSERT_NE(section, nullptr);
        ASSERT_EQ(section->Segments(), 8) << "the wheel was not imported before the profile";
        ASSERT_TRUE(section->AvailableFree());

        auto* object = View("GUIPopupFortuneWheel");
        popup = object->AddComponent<GUIPopupFortuneWheel>();
        popup->buttonFree = Vantor::Ref<GUIButton>(Child("Free", object)->AddComponent<GUIButton>());
        auto* wheelObject = Child("Wheel", object);
        wheel = wheelObject->AddComponent<GUIWheel>();
        auto* ring = Child("Rewards", wheelObject);
        wheel->wheelTransformRewards = Vantor::Ref<Vantor::RectTransform>(ring->GetComponent<Vantor::RectTransform>());
        for (int32_t segment = 1; segment <= 8; ++segment) {
            auto* reward = Child("Segment" + std::to_string(segment), ring)->AddComponent<GUIWheelReward>();
            // Segments count from 1 while the list counts from 0, so segment 5 is wheelRewards[4].
            reward->segment = segment;
            wheel->wheelRewards.emplace_back(reward);
        }
        popup->wheel = Vantor::Ref<GUIWheel>(wheel);
        Vantor::Player::Step(3);
    }
    void TearDown() override {
        FlowFixture::TearDown();
        ResetViews();
    }

    static Vantor::SceneObject* Child(const std::string& name, Vantor::SceneObject* parent) {
        return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform());
    }
    // Frames of `seconds` each, with the interface's update events.
    static void Frames(int n, double seconds) {
        // The frame length is fixed only for this run and put back to 0.0 at the end, so it does
        // not carry over into later steps.
        Vantor::Player::virtualClock()->SetFrameSeconds(seconds);
        for (int i = 0; i < n; ++i) {
            Vantor::Player::Step(1);
            // The launcher's events are raised by hand after each engine step, in the order
            // update, post-update, late update.
            GUILauncher::OnUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
            GUILauncher::OnPostUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
            GUILauncher::OnLateUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
        }
        Vantor::Player::virtualClock()->SetFrameSeconds(0.0);
    }

    ProfileWheel* section = nullptr;
    GUIPopupFortuneWheel* popup = nullptr;
    GUIWheel* wheel = nullptr;
};

// The won segment's widget is hidden when the spin ends, so the wheel hands back none: the popup
// still unlocks, and the segment's money is banked once, at the spin.
TEST_F(GUIPopupFortuneWheelTest, AWonSegmentWhoseWidgetIsInactiveUnlocksThePopupAndBanksOnce) {
    GUIPopup::Show<GUIPopupFortuneWheel>();
    StepUntil([this] { return popup->IsOpen() && !popup->InTransition(); }, 240);
    // The wait is limited to 240, so the open state is asserted before anything relies on it.
    ASSERT_TRUE(popup->IsOpen());
    const int32_t coins = Balance(MoneyType::Coins);
    // Index 4 is segment 5, the one the free spin lands on. It is hidden before the spin starts,
    // so it is already inactive when the wheel looks for the winner.
    wheel->wheelRewards[4]->sceneObject()->SetActive(false);

    popup->ButtonFree_OnDown();
    ASSERT_TRUE(popup->Staging());
    EXPECT_TRUE(wheel->Spinning());
    // No frame has run since the press, so the 200 coins are banked at the start of the spin and
    // not when the wheel stops.
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 200);
    EXPECT_FALSE(popup->buttonFree->sceneObject()->activeSelf());
    // Enough quarter-second frames to cover the clip timeout, plus 8 more, which leaves 2 seconds
    // of margin.
    Frames(static_cast<int>(GUIWheel::ClipTimeout / 0.25f) + 8, 0.25);

    EXPECT_FALSE(wheel->Spinning());
    // The winning number is kept even though its widget is inactive.
    EXPECT_EQ(wheel->SegmentWin(), 5);
    EXPECT_FALSE(popup->Staging());
    EXPECT_TRUE(popup->buttonFree->sceneObject()->activeSelf());
    EXPECT_FALSE(popup->buttonFree->Interact()) << "the one free spin is spent";
    // The same total as during the spin: ending it must not pay the prize a second time.
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 200);
    EXPECT_FALSE(section->AvailableFree());
    EXPECT_TRUE(popup->IsOpen());
}

}  // namespace

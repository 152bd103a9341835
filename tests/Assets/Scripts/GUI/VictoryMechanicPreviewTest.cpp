/*
 * Checks the popup that previews a coming mechanic: its percent text, the tween sequence that
 * moves the bar and then brings in the buttons, and what hiding does to that sequence. The fixture
 * builds this popup beside the board popup and sets the virtual clock to sixty frames a second,
 * because the tweens advance with Player::Step while the claim's delays advance with Pass. Several
 * tests call AnimateFeaturePreviewProgress directly and watch for the next button; others go
 * through a real show of the popup.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/VictoryFixture.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Assets/Scripts/GUI/GUIPopupVictoryMechanicPreview.h"
#include "Assets/Scripts/Profile/ProfileFeaturePreview.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Tween/Tweens.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RichText.h"

namespace {

using namespace Quorvik::Engine;
using Strings = std::vector<std::string>;
using VictoryTests::VictoryTest;

// The mechanic preview with every element of its progress and unlock; frames of a sixtieth of
// a second run its tween sequence.
class MechanicPreviewTest : public VictoryTest {
protected:
    void SetUp() override {
        VictoryTest::SetUp();
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("GUIPopupVictoryMechanicPreview");
        object->AddComponent<Vantor::CanvasGroup>();
        object->SetActive(false);
        preview = object->AddComponent<GUIPopupVictoryMechanicPreview>();
        held = object->AddComponent<HeldAnimation>();
        preview->popupAnimation = held;
        // Without a parent the part hangs directly under the popup; the buttons and the bar's fill
        // name their own parent.
        auto part = [object](const std::string& name, Vantor::Transform* parent = nullptr) {
            auto* at = Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent ? parent : object->transform());
            return Vantor::Ref<Vantor::RectTransform>(at->GetComponent<Vantor::RectTransform>());
        };
        preview->rewardRoot = part("RewardRoot");
        preview->nextButtonRoot = part("NextButtonRoot");
        preview->adsButtonRoot = part("AdsButtonRoot");
        // Each tuple carries the address of a button field for the loop to fill. The holders must
        // exist by now, as the buttons become their children: next has its own, while ads and skip
        // share one.
        for (auto [button, root, name] : {std::tuple{&preview->buttonNext, preview->nextButtonRoot.get(), "ButtonNext"},
                                          std::tuple{&preview->buttonAds, preview->adsButtonRoot.get(), "ButtonAds"},
                                          std::tuple{&preview->buttonSkip, preview->adsButtonRoot.get(), "ButtonSkip"}})
            *button = Vantor::Ref<GUIButton>(part(name, root->sceneObject()->transform())->sceneObject()->AddComponent<GUIButton>());
        preview->nextFeatureText = part("NextFeatureText");
        preview->unlockedFeatureText = part("UnlockedFeatureText");
        preview->progressBarRect = part("ProgressBar");
        preview->progressBarFill = Vantor::Ref<Vantor::Image>(
            part("Fill", preview->progressBarRect->sceneObject()->transform())->sceneObject()->AddComponent<Vantor::Image>());
        preview->progressText = Vantor::Ref<Vantor::RichText>(part("ProgressText")->sceneObject()->AddComponent<Vantor::RichText>());
        preview->raysEffect = part("Rays");
        preview->sparklesEffect = part("Sparkles");
        object->SetActive(true);
        Vantor::Player::Step(3);
        // The clock is reached through the static Player, so its frame length is kept here for
        // TearDown to put back; otherwise later tests would run with this one.
        frameSeconds = Vantor::Player::virtualClock()->frameSeconds();
        Vantor::Player::virtualClock()->SetFrameSeconds(1.0 / 60.0);
    }
    void TearDown() override {
        Vantor::Player::virtualClock()->SetFrameSeconds(frameSeconds);
        if (preview) Vantor::Object::DestroyImmediate(preview->sceneObject());
        preview = nullptr;
        // The tweens are dropped after the popup is destroyed and before the base fixture goes, so
        // no sequence runs on into the next test.
        Vantor::Tweens::Reset();
        VictoryTest::TearDown();
    }
    // Frames until the next button shows, at most `limit` seconds; the seconds it took.
    float UntilButtons(float limit) {
        // Returns 0 when the button already shows, so hide it first. A result at or just over the
        // limit means that it did not appear in time.
        float passed = 0.0f;
        while (!Shown(preview->buttonNext.get()) && passed < limit) {
            Vantor::Player::Step(1);
            passed += Vantor::Time::unscaledDeltaTime();
        }
        return passed;
    }
    // The fixture puts no CanvasGroup on the text parts and the result is not checked for null, so
    // call this after an animation has started.
    static float Alpha(Vantor::RectTransform* rect) { return rect->sceneObject()->GetComponent<Vantor::CanvasGroup>()->alpha(); }
    static bool Active(Vantor::RectTransform* rect) { return rect->sceneObject()->activeSelf(); }

    GUIPopupVictoryMechanicPreview* preview = nullptr;
    HeldAnimation* held = nullptr;
    double frameSeconds = 0.0;
};

TEST_F(MechanicPreviewTest, ThePercentRoundsHalvesToEvenAndCapsAtAHundred) {
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: one goes down to 12,
    // the other up to 38. The values 1.7 and -0.2 show that both ends are clamped.
    for (auto [progress, text] : {std::pair{0.125f, "12"}, std::pair{0.375f, "38"}, std::pair{1.7f, "100"},
                                  std::pair{-0.2f, "0"}, std::pair{0.5f, "50"}})
        EXPECT_EQ(GUIPopupVictoryMechanicPreview::FormatFeatureProgressText(progress),
                  std::string("<mspace=0.6em>") + text + "%</mspace>")
            << progress;
}

// With the defaults: 0.3 + 0.5 + 0.2 + 2 x 0.22 short of the mechanic; the unlock adds 0.59.
TEST_F(MechanicPreviewTest, TheButtonsGoLiveWhenThePreviewHasPlayed) {
    for (auto [reached, seconds] : {std::pair{false, 1.44f}, std::pair{true, 2.03f}}) {
        SCOPED_TRACE(reached);
        // Both passes use the same popup, so what the first one showed is hidden again; otherwise
        // UntilButtons would return 0 in the second.
        for (auto* button : {preview->buttonNext.get(), preview->buttonAds.get()}) GUIExtensions::GuiSetActive(button, false);
        GUIExtensions::GuiSetActive(preview->rewardRoot.get(), false);
        // The first two arguments are the start and end of the bar's fill, which here runs down
        // from 0.75 to 0.5. The other two, 0.25 and 0.5, are their complements to 1.
        preview->AnimateFeaturePreviewProgress(0.75f, 0.5f, 0.25f, 0.5f, reached);
        EXPECT_TRUE(preview->PreviewRunning());
        EXPECT_EQ(Active(preview->raysEffect.get()), reached);
        EXPECT_EQ(Active(preview->unlockedFeatureText.get()), reached);
        EXPECT_FLOAT_EQ(preview->progressBarFill->fillAmount(), 0.75f);
        Vantor::Player::Step(1);
        EXPECT_FALSE(Active(preview->rewardRoot.get()));
        const float took = UntilButtons(4.0f);
        // The frame stepped above is not part of the measured time, and the button can only appear
        // on a frame. One and a half frames, 0.025 s, cover both.
        EXPECT_NEAR(took, seconds, 1.5f / 60.0f);
        EXPECT_TRUE(Active(preview->rewardRoot.get()));
        EXPECT_TRUE(Active(preview->nextButtonRoot.get()));
        EXPECT_NEAR(preview->nextButtonRoot->localScale().x, 1.0f, 1e-4f);
        // The base fixture has left the offer off, so the next button is the one chosen and the
        // ads button stays out.
        EXPECT_FALSE(Shown(preview->buttonAds.get()));
        EXPECT_FLOAT_EQ(preview->progressBarFill->fillAmount(), 0.5f);
        EXPECT_EQ(preview->progressText->text(), GUIPopupVictoryMechanicPreview::FormatFeatureProgressText(0.5f));
        // The unlock leaves the unlocked text in and the next-mechanic text and the percent out.
        EXPECT_FLOAT_EQ(Alpha(preview->nextFeatureText.get()), reached ? 0.0f : 1.0f);
        EXPECT_FLOAT_EQ(Alpha(preview->unlockedFeatureText.get()), 1.0f);
        EXPECT_FLOAT_EQ(preview->progressText->color().a, reached ? 0.0f : 1.0f);
        EXPECT_NEAR(preview->raysEffect->localScale().x, 1.0f, 1e-4f);
        // The end of the sequence is checked one frame after the buttons show, since both need not
        // fall in the same frame.
        Vantor::Player::Step(1);
        EXPECT_FALSE(preview->PreviewRunning());
    }
}

// A victory that reaches the mechanic keeps both holders out until the unlock and the pop-in.
TEST_F(MechanicPreviewTest, AReachedMechanicHidesTheHoldersUntilTheUnlockHasPlayed) {
    GUIExtensions::GuiSetActive(preview->buttonNext.get(), false);
    preview->AnimateFeaturePreviewProgress(0.5f, 0.0f, 0.5f, 1.0f, true);
    EXPECT_FALSE(Active(preview->adsButtonRoot.get()));
    // The chosen holder is built at zero width; the other stays out.
    EXPECT_TRUE(Active(preview->nextButtonRoot.get()));
    EXPECT_FLOAT_EQ(preview->nextButtonRoot->localScale().x, 0.0f);
    // The pop-in starts at 0.3 + 0.5 + 0.59 + 0.2 s.
    for (int frame = 0; frame < 90; ++frame) Vantor::Player::Step(1);
    // Ninety frames are 1.5 s, just short of the 1.59 s at which the pop-in starts, so the holder
    // is still at zero width.
    EXPECT_FLOAT_EQ(preview->nextButtonRoot->localScale().x, 0.0f);
    EXPECT_FALSE(Shown(preview->buttonNext.get()));
    // The two pop-in steps of 0.22 s end at about 2.03 s, well inside the second allowed from 1.5
    // s on.
    UntilButtons(1.0f);
    EXPECT_TRUE(Shown(preview->buttonNext.get()));
    EXPECT_FALSE(Active(preview->adsButtonRoot.get()));
}

TEST_F(MechanicPreviewTest, EqualProgressShowsTheRewardAreaAndTheButtonsAtOnce) {
    GUIExtensions::GuiSetActive(preview->buttonNext.get(), false);
    GUIExtensions::GuiSetActive(preview->rewardRoot.get(), false);
    preview->AnimateFeaturePreviewProgress(0.5f, 0.5f + 1e-8f, 0.5f, 0.5f, false);
    // No frame is stepped in this test: with nothing for the bar to move, the buttons and the
    // reward area must be out by the time the call returns.
    EXPECT_FALSE(preview->PreviewRunning());
    EXPECT_TRUE(Shown(preview->buttonNext.get()));
    EXPECT_TRUE(Active(preview->rewardRoot.get()));
    EXPECT_EQ(preview->progressText->text(), GUIPopupVictoryMechanicPreview::FormatFeatureProgressText(0.5f));
}

// Hiding stops the preview for good; the next one starts afresh from the rest scales first seen.
TEST_F(MechanicPreviewTest, HidingMidPreviewStopsItAndTheNextStartsFromTheRestScales) {
    // A scale of 2 tells a remembered rest scale from a plain reset to 1. It has to be set before
    // the first animation, which is when the rest scales are taken.
    preview->nextFeatureText->SetLocalScale({2.0f, 2.0f, 1.0f});
    GUIPopup::Show<GUIPopupVictoryMechanicPreview>();
    held->Finish();
    ASSERT_TRUE(preview->IsOpen());
    GUIExtensions::GuiSetActive(preview->buttonNext.get(), false);
    preview->AnimateFeaturePreviewProgress(0.75f, 0.5f, 0.25f, 0.5f, true);
    // One second is past the opening 0.3 + 0.5 s and inside the 0.59 s of the unlock, so the
    // next-mechanic text has begun to fade when the popup is hidden.
    for (int frame = 0; frame < 60; ++frame) Vantor::Player::Step(1);
    EXPECT_LT(Alpha(preview->nextFeatureText.get()), 1.0f);
    preview->HidePopup(nullptr);
    EXPECT_FALSE(preview->PreviewRunning());
    const float alpha = Alpha(preview->nextFeatureText.get());
    // Three seconds are longer than the whole 2.03 s sequence, so anything still running would
    // have brought the button out and changed the alpha.
    for (int frame = 0; frame < 60 * 3; ++frame) Vantor::Player::Step(1);
    EXPECT_FALSE(Shown(preview->buttonNext.get()));
    EXPECT_FLOAT_EQ(Alpha(preview->nextFeatureText.get()), alpha);
    preview->AnimateFeaturePreviewProgress(0.75f, 0.5f, 0.25f, 0.5f, true);
    EXPECT_FLOAT_EQ(preview->nextFeatureText->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(Alpha(preview->nextFeatureText.get()), 1.0f);
    // The rays grow from nothing, so zero right after the call shows that the new run began at its
    // start and did not pick up where the old one stopped.
    EXPECT_FLOAT_EQ(preview->raysEffect->localScale().x, 0.0f);
}

// Without preview data the popup is a board popup without a league: the buttons come at the end
// of the show, and a claim reports, counts and moves on once each.
TEST_F(MechanicPreviewTest, WithoutPreviewDataTheButtonsComeAtTheEndOfTheShowAndTheClaimRunsOnce) {
    MechanicPreviewProgressData data;
    // Pins the premise of the test: with a feature to preview, the buttons would wait for the
    // sequence and not for the end of the show.
    ASSERT_FALSE(::ProfileManager::Segment<::Profile::Segment::ProfileFeaturePreview>()->HasPreviewFeature(data));
    Strings steps;
    // The first cost is the money before the victory, the second the reward; the 9 is what the
    // reward callback must receive.
    const VictoryBank bank = VictoryBank::NewReward(Cost({{MoneyType::Coins, 1}}), Cost({{MoneyType::Coins, 9}}), "test");
    // The callbacks are attached while the popup is being shown, and each adds to one list, so the
    // comparison below checks their order as well as their number.
    GUIPopup::Show<GUIPopupVictoryMechanicPreview>([&](GUIPopupVictoryMechanicPreview* shown) {
        shown->Prepare(bank);
        shown->OnReadyReward([&](const VictoryBank& claimed) { steps.push_back("reward " + claimed.ValueReward().Format(false)); });
        shown->WaitPrepare([&](const VictoryBank&) { steps.push_back("prepare"); });
        shown->WaitSequence([&](const VictoryBank&) { steps.push_back("sequence"); });
    });
    EXPECT_FALSE(Shown(preview->buttonNext.get()));
    held->Finish();
    // The end of the show fires the prepare callback alone; the reward waits for a press and the
    // sequence for the claim's delays.
    EXPECT_EQ(steps, (Strings{"prepare"}));
    ASSERT_TRUE(Shown(preview->buttonNext.get()));
    Press(preview->buttonNext.get());
    Press(preview->buttonNext.get());
    Claim();
    EXPECT_EQ(steps, (Strings{"prepare", "reward " + Cost({{MoneyType::Coins, 9}}).Format(false), "sequence"}));
}

// A monthly or hard-mode victory never shows the mechanic preview; the shipped settings keep it off.
TEST_F(VictoryTest, OnlyAProgressLevelMayShowTheMechanicPreview) {
    ASSERT_NE(::ProfileManager::Segment<::Profile::Segment::ProfileFeaturePreview>(), nullptr);
    EXPECT_FALSE(::ProfileManager::Segment<::Profile::Segment::ProfileFeaturePreview>()->IsMechanicPreviewActive());
    Level()->type = LevelType::Monthly;
    ASSERT_TRUE(Start());
    // The active popup is compared by address with the fixture's board popup, so another popup
    // taking the slot would fail the test.
    GUIPopup* active = nullptr;
    ASSERT_TRUE(GUIPopup::Active(active));
    EXPECT_EQ(active, popup);
}

}  // namespace

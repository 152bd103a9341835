/*
 * Steps a hint system frame by frame and checks when a requested hint becomes visible, how it ends
 * and who is called back. The fixture wakes the system with its preset already assigned and runs
 * three frames, so a test begins with an empty showHints list. Tests then call Show or Hide, step
 * the player and read the list through Shown(), because a request becomes a visible hint only when
 * a frame runs. Step counts are chosen against the 0.5 s curve: a handful of frames lands inside
 * the run, thirty or more go past it.
 */
#include "Runtime/Engine/Effects/EffectHintSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Effects/System/EffectExtension.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/RichText.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

// A hint system whose preset plays a 0.5 s hint curve that lifts its root by 2 and tints it red.
class EffectHintSystemTest : public SceneFixture {
protected:
    // The owner stays inactive while curve, preset and references are wired, so that
    // SetActive(true) wakes the system with its preset in place.
    void SetUp() override {
        SceneFixture::SetUp();
        auto curve = std::make_shared<HintCurve>();
        curve->forwardTime = 0.5f;
        curve->backwardTime = 0.5f;
        curve->endPosition = Vantor::Vector3(0, 2, 0);
        // With a single colour key the gradient is the same red wherever on the curve a test
        // samples it.
        curve->color = Vantor::Gradient({{Vantor::Color::red, 0.0f}}, {{1.0f, 0.0f}});
        owner = Make("hints");
        owner->SetActive(false);
        auto* presetObject = Make("hint", owner);
        auto* root = Make("root", presetObject);
        text = Make("text", root)->AddComponent<Vantor::RichText>();
        auto* animation = presetObject->AddComponent<TargetAnimation>();
        animation->curve = curve;
        preset = presetObject->AddComponent<EffectHintText>();
        preset->hintCurve = animation;
        preset->hintText = text;
        preset->hintRoot = root->transform();
        system = owner->AddComponent<EffectHintSystem>();
        system->preset = preset;
        owner->SetActive(true);
        Vantor::Player::Step(3);  // start: the preset is put away, the pool prewarmed
    }
    // Copies raw pointers out of the current entries. The result is a snapshot: call it again
    // after a step, since hints leave the list when they finish.
    std::vector<EffectHintText*> Shown() const {
        std::vector<EffectHintText*> shown;
        for (const auto& entry : system->showHints) shown.push_back(entry.get());
        return shown;
    }

    Vantor::SceneObject* owner = nullptr;
    Vantor::RichText* text = nullptr;
    EffectHintText* preset = nullptr;
    EffectHintSystem* system = nullptr;
};

TEST_F(EffectHintSystemTest, AShowWaitsForTheLateUpdatePlaysOnceAndReturnsItself) {
    EXPECT_FALSE(preset->sceneObject()->activeSelf());
    EXPECT_TRUE(Shown().empty());  // the placed preset was hidden at start
    std::vector<EffectHintText*> done;
    system->Show(Vantor::Vector3(1, 0, 0), "+5", [&](EffectHintText* hint) { done.push_back(hint); });
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(system->HasValue("+5"));  // a pending request does not count
    Vantor::Player::Step();
    ASSERT_EQ(Shown().size(), 1u);
    EffectHintText* hint = Shown()[0];
    EXPECT_EQ(hint->Text(), "+5");
    EXPECT_EQ(hint->HintText()->text(), "+5");
    EXPECT_TRUE(system->IsPlaying());
    Vantor::Player::Step(15);
    EXPECT_TRUE(system->HasValue("+5"));
    // "+5" is the beginning of "+50", so this rules out a match on a shared prefix.
    EXPECT_FALSE(system->HasValue("+50"));
    // The root is on its way to y = 2; a loose bound of 0.5 proves the lift without fixing the
    // exact easing.
    EXPECT_GT(hint->HintRoot()->localPosition().y, 0.5f);
    // Reads the vertex colours of the text mesh, so the tint is checked where it is drawn and not
    // only where it is set.
    EXPECT_EQ(hint->HintText()->meshInfo()[0].colors[0], Vantor::Color::red);
    // By now 46 frames have run and the 0.5 s curve is over. The single entry in done shows that
    // the callback ran once, with the same hint that was on show.
    Vantor::Player::Step(30);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(system->HasValue("+5"));
    EXPECT_EQ(done, (std::vector<EffectHintText*>{hint}));
    EXPECT_FALSE(hint->sceneObject()->activeSelf());
}

// The Show is still a pending request when Hide arrives. Hide drops it and, with nothing to play
// out, runs its own callback inside the call. The 60 steps then show that the dropped request does
// not surface later and that its callback stays silent.
TEST_F(EffectHintSystemTest, AHideInTheSameFrameDropsTheShowAndCallsBackAtOnce) {
    int shows = 0, hides = 0;
    system->Show("+1", [&](EffectHintText*) { ++shows; });
    system->Hide([&](EffectHintText*) { ++hides; });
    EXPECT_EQ(hides, 1);
    Vantor::Player::Step(60);
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(Shown().empty());
}

// The callback belongs to the Hide call and not to the single hints: 0 calls after 10 frames while
// the hints still run backwards, then 1 after 40, not 3. Show accepts a null callback.
TEST_F(EffectHintSystemTest, HidingThreeCallsBackOnceAfterTheThird) {
    for (const char* value : {"a", "b", "c"}) system->Show(value, nullptr);
    // Five frames are well short of the 0.5 s curve, so the hide meets three hints that are still
    // running.
    Vantor::Player::Step(5);
    ASSERT_EQ(Shown().size(), 3u);
    int hides = 0;
    system->Hide([&](EffectHintText*) { ++hides; });
    Vantor::Player::Step(10);
    EXPECT_EQ(hides, 0);
    Vantor::Player::Step(30);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(Shown().empty());
}

// A hint from ShowImmediate is not entered in showHints. The second half switches the system off
// and on within one frame, with one hint on show and another request still pending; neither is
// there 40 frames later.
TEST_F(EffectHintSystemTest, ShowImmediateLeavesNoneOnShowAndDisablingHidesAll) {
    system->ShowImmediate(Vantor::Vector3(0, 1, 0), "now");
    EXPECT_TRUE(Shown().empty());
    system->Show("x", nullptr);
    Vantor::Player::Step();
    ASSERT_EQ(Shown().size(), 1u);
    system->Show("pending", nullptr);
    system->SetEnabled(false);
    system->SetEnabled(true);
    Vantor::Player::Step(40);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(system->HasValue("pending"));
}

// A hint is a child of the system's object, so moving the owner by 9 along z would carry it along.
// The pin is checked after a step, which leaves the hint at (3, 0, 0) again.
TEST_F(EffectHintSystemTest, APinnedHintKeepsItsWorldPositionWhenItsParentMoves) {
    system->Show(Vantor::Vector3(3, 0, 0), "pin", nullptr);
    Vantor::Player::Step();
    EffectHintText* hint = Shown().at(0);
    owner->transform()->SetPosition(Vantor::Vector3(0, 0, 9));
    Vantor::Player::Step();
    EXPECT_EQ(hint->transform()->position(), Vantor::Vector3(3, 0, 0));
    // Without the constraint the hint travels with its parent, so the move from z = 9 to z = 20
    // takes it away from the pinned point.
    hint->constraintMode = EffectHintText::ConstraintMode::None;
    owner->transform()->SetPosition(Vantor::Vector3(0, 0, 20));
    Vantor::Player::Step();
    EXPECT_NE(hint->transform()->position(), Vantor::Vector3(3, 0, 0));
}

TEST_F(EffectHintSystemTest, AnEmptyPoolShowsNothingAndTheHelpersAreNullSafe) {
    // Must exist before the request is made, so that the message logged during the steps is
    // captured.
    DevCapture capture;
    PoolReferTemplate::Release(system->pool.get());
    Vantor::Player::Step();
    int shows = 0;
    system->Show("lost", [&](EffectHintText*) { ++shows; });
    Vantor::Player::Step(40);
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(Shown().empty());
    bool logged = false;
    for (const auto& text : capture.Texts()) logged = logged || text.find("pool gave no hint") != std::string::npos;
    EXPECT_TRUE(logged);
    // With a null system the helper does nothing at all: the callback is not run either, so shows
    // stays 0.
    EffectExtension::ExtShow(nullptr, Vantor::Vector3(), "x", [&](EffectHintText*) { ++shows; });
    EffectExtension::ExtHideImmediate(nullptr);
    EXPECT_EQ(shows, 0);
}

TEST_F(EffectHintSystemTest, TheExtensionHelpersReachALiveSystem) {
    EffectExtension::ExtShow(system, Vantor::Vector3(2, 0, 0), "+2", nullptr);
    Vantor::Player::Step();
    ASSERT_EQ(Shown().size(), 1u);
    // Empties the list within the call, with no step needed, whereas Hide lets running hints play
    // backwards first.
    EffectExtension::ExtHideImmediate(system);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(EffectHintSystemTest, AHintWithoutACurveCompletesAtOnce) {
    EffectHintText* hint = Make("bare")->AddComponent<EffectHintText>();
    int done = 0;
    // Adds 1 only when the hint passes itself and 100 otherwise, so the final 2 (1 from Show, 1
    // from Hide) also proves which pointer was handed over.
    hint->Show("x", [&](EffectHintText* self) { done += self == hint ? 1 : 100; });
    hint->Hide([&](EffectHintText*) { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(hint->IsPlaying());
}

// A copy of a system (a pooled template's) shows hints from its own preset, below its own object;
// the preset put away at start is copied before it ever woke, and its hints still animate.
TEST_F(EffectHintSystemTest, ACopyShowsHintsFromItsOwnPreset) {
    auto* copy = Vantor::Object::Instantiate(owner);
    auto* copied = copy->GetComponent<EffectHintSystem>();
    ASSERT_NE(copied, nullptr);
    // Gives the copy the same three frames the original had in SetUp before its preset is
    // examined.
    Vantor::Player::Step(3);
    ASSERT_NE(copied->preset.get(), nullptr);
    EXPECT_NE(copied->preset.get(), preset);
    EXPECT_TRUE(copied->preset->transform()->IsChildOf(copy->transform()));
    copied->Show(Vantor::Vector3(1, 0, 0), "+1", {});
    Vantor::Player::Step();
    ASSERT_EQ(copied->showHints.size(), 1u);
    EXPECT_TRUE(copied->showHints[0]->transform()->IsChildOf(copy->transform()));
    EXPECT_TRUE(copied->IsPlaying());
    // Shown() reads the original system, so an empty result means that the copy keeps a list of
    // its own.
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace Quorvik::Engine

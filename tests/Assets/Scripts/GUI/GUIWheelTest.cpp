/*
 * Checks a wheel of reward segments in three respects: its angles, the widgets it shows, and a
 * spin that ends by clip events or by timeout. The fixture builds the wheel in code and keeps a
 * pointer to its event proxy, so that a test plays the animator's part by sending named events. A
 * spin prepares the wheel first and names the winner second; the result callback then appends to a
 * list which the tests read after stepping the player. A null entry in that list is a spin that
 * ended on a segment no widget shows.
 */
#include "Assets/Scripts/GUI/GUIWheel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Vantor/Core/SceneObject.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

using namespace Quorvik::Engine;
using Vantor::Quaternion;

namespace {

bool Shown(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeSelf(); }

// Compares by the angle between the two rotations, so float rounding passes while a slip of one
// segment, 45 degrees on a wheel of eight, does not.
bool Near(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b) < 0.05f; }

// A wheel of eight segment widgets and one that shows none, its clips relayed by hand.
class GUIWheelTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        MoneyTypeExtension::Currencies();
        // The ring turns by the game clock's unscaled frame time.
        Vantor::SceneObject::Create("DateGlobal")->AddComponent<DateGlobal>();
        auto* owner = UI("Wheel");
        wheel = owner->AddComponent<GUIWheel>();
        auto* root = UI("Root", owner);
        auto* spin = UI("Spin", root);
        auto* ring = UI("Rewards", spin);
        wheel->wheelTransformRoot = Vantor::Ref<Vantor::RectTransform>(root->GetComponent<Vantor::RectTransform>());
        wheel->wheelTransformWheel = Vantor::Ref<Vantor::RectTransform>(spin->GetComponent<Vantor::RectTransform>());
        wheel->wheelTransformRewards = Vantor::Ref<Vantor::RectTransform>(ring->GetComponent<Vantor::RectTransform>());
        proxy = spin->AddComponent<AnimationEventProxy>();
        wheel->wheelEvent = Vantor::Ref<AnimationEventProxy>(proxy);
        for (int32_t segment : {1, 2, 3, 4, 5, 6, 7, 8, 0}) {
            auto* reward = UI("Segment" + std::to_string(segment), ring)->AddComponent<GUIWheelReward>();
            reward->segment = segment;
            wheel->wheelRewards.emplace_back(reward);
        }
        // The root is tilted so that world and local rotations differ; with an untilted root, a
        // target that left the root's rotation out would still match.
        root->transform()->SetLocalRotation(Quaternion::AngleAxis(30.0f, Vantor::Vector3(0.0f, 0.0f, 1.0f)));
        // Switched off and on once the parts are assigned, so that what the wheel does on being
        // enabled finds them; the component was added before they were set.
        owner->SetActive(false);
        owner->SetActive(true);
        Vantor::Player::Step(1);
    }
    void TearDown() override {
        GUIFixture::TearDown();
        DateGlobal::ResetFrameReadings();
    }
    void Clip(const std::string& name) { proxy->SendEvent(Vantor::AnimationEvent{"SendEvent", name, 0.0f, 0}); }
    // Searches by the widget's present segment number, not by its place in the list, so a test
    // that renumbers a widget must ask for it by the new number.
    GUIWheelReward* Reward(int32_t segment) const {
        for (const auto& ref : wheel->wheelRewards)
            if (ref->Segment() == segment) return ref.get();
        return nullptr;
    }
    // Prepares the wheel and spins it to `segment`, recording what the result step receives.
    void Spin(int32_t segments, int32_t segment) {
        wheel->Prepare(segments, [this](GUIWheelReward& reward) { prepared.push_back(reward.Segment()); });
        wheel->Win(segment, [this](GUIWheelReward* won) { results.push_back(won); });
    }

    GUIWheel* wheel = nullptr;
    AnimationEventProxy* proxy = nullptr;
    // Both lists grow over a whole test and are not cleared between spins, so a second spin is
    // read at index 1.
    std::vector<int32_t> prepared;
    std::vector<GUIWheelReward*> results;
};

}  // namespace

TEST_F(GUIWheelTest, SegmentsTurnByTheirShareOfAWheelAndTheWinnerEndsUnderThePointer) {
    wheel->Prepare(8, nullptr);
    const Vantor::Vector3 axis(0.0f, 0.0f, -1.0f);
    // On a wheel of eight, an index is worth 45 degrees: 2 gives 90 and 4 gives 180. Index 9 is
    // one past a full turn, 405 degrees, and lands on 45.
    for (auto [index, degrees] : {std::pair{0, 0.0f}, std::pair{2, 90.0f}, std::pair{4, 180.0f}, std::pair{9, 45.0f}})
        EXPECT_TRUE(Near(wheel->ValueRotationIndex(index), Quaternion::AngleAxis(degrees, axis))) << "index " << index;
    EXPECT_FLOAT_EQ(wheel->ValueAngleIndex(2), 0.25f);
    wheel->Win(3, nullptr);
    const Quaternion root = wheel->wheelTransformRoot->rotation();
    // Segments count from 1, so segment 3 has index 2 and lies 90 degrees round. The target turns
    // the opposite way, about +z instead of -z, to bring it back.
    EXPECT_TRUE(Near(wheel->TargetWin(), root * Quaternion::AngleAxis(90.0f, Vantor::Vector3(0.0f, 0.0f, 1.0f))));
    // A wheel without segments divides by nothing.
    wheel->Prepare(0, nullptr);
    EXPECT_FLOAT_EQ(wheel->ValueAngle(), 0.0f);
    EXPECT_TRUE(Near(wheel->ValueRotationIndex(3), Quaternion::identity));
}

TEST_F(GUIWheelTest, PrepareShowsOnlyTheSegmentsOfTheWheel) {
    wheel->Prepare(6, [this](GUIWheelReward& reward) { prepared.push_back(reward.Segment()); });
    EXPECT_EQ(prepared, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    for (int32_t segment : {7, 8, 0}) EXPECT_FALSE(Shown(Reward(segment))) << segment;
    EXPECT_TRUE(Shown(Reward(6)));
}

// The clips turn the ring to the winner and end in the result; a segment no widget shows gives
// none, and a second clip event while a routine runs changes nothing.
TEST_F(GUIWheelTest, TheClipsStageTheSpinAndASegmentNotShownWinsNoWidget) {
    // No widget shows segment 5.
    Reward(5)->segment = 9;
    Spin(6, 5);
    // The target is not the starting rotation, so the comparison after the steps cannot pass on a
    // ring that never moved.
    EXPECT_FALSE(Near(wheel->LocalWin(), Quaternion::identity));
    EXPECT_TRUE(wheel->Spinning());
    Clip("IDLE");
    Clip("IDLE");
    Vantor::Player::Step(300);
    EXPECT_TRUE(Near(wheel->wheelTransformRewards->localRotation(), wheel->LocalWin()));
    EXPECT_TRUE(results.empty());
    Clip("WIN");
    Clip("WIN");
    Vantor::Player::Step(60);
    ASSERT_EQ(results.size(), 1u);
    // The result step still runs, once for two WIN events, and receives null in place of a widget.
    EXPECT_EQ(results[0], nullptr);
    EXPECT_FALSE(wheel->Spinning());

    Reward(9)->segment = 5;
    Spin(8, 3);
    // WIN comes without an IDLE before it, and the spin still ends in its result.
    Clip("WIN");
    Vantor::Player::Step(60);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1], Reward(3));
}

TEST_F(GUIWheelTest, ASpinWithoutClipEventsEndsAfterItsTimeout) {
    Spin(8, 5);
    // The two frames bracket the timeout: after 9.0 nothing has ended, and a further 1.5 brings
    // the result.
    Frame(1.0f / 60.0f, 9.0f);
    Vantor::Player::Step(60);
    EXPECT_TRUE(results.empty());
    Frame(1.0f / 60.0f, 1.5f);
    Vantor::Player::Step(60);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], Reward(5));
    // The timeout also leaves the ring on the winner's rotation, just as a spin led by clips does.
    EXPECT_TRUE(Near(wheel->wheelTransformRewards->localRotation(), wheel->LocalWin()));
    bool warned = false;
    for (const auto& line : capture->Texts()) warned = warned || line.find("no event in time") != std::string::npos;
    EXPECT_TRUE(warned);
}

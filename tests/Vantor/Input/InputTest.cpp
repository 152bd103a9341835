/*
 * Feeds touches, mouse, keys and gyro into Input through its setters and reads them back through
 * the script-side getters. Player::Step() is the frame boundary between the two: it ages phases,
 * drops finished touches and clears one-frame edges. Input is static, so what one line sets stays
 * visible to the following lines until a Step or Player::Reset() changes it.
 */
#include <gtest/gtest.h>

#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Input/Input.h"
#include "tests/Vantor/Core/PlayerFixture.h"

using namespace Vantor;

using InputTest = PlayerFixture;

TEST_F(InputTest, TouchPhasesFollowTheScriptFrameByFrame) {
    Input::BeginTouch(3, {10, 20});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::MoveTouch(3, {12, 20});  // moving in the frame it began keeps Began
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(12, 20));

    // The new frame turns Began into Stationary, since the finger is still down and has not moved
    // in this frame.
    Player::Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::MoveTouch(3, {15, 24});
    // The delta adds up over both moves: from (12, 20) at the frame's start to (16, 25) gives (4,
    // 5), not the (1, 1) of the last move.
    Input::MoveTouch(3, {16, 25});
    const Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.deltaPosition, Vector2(4, 5));  // since the frame began

    Player::Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
    // An ended touch stays listed for the rest of its frame so scripts can see Ended; the next
    // Step removes it.
    Input::EndTouch(3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Player::Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersKeepTheirOrderAndCancelledOnesGoNextFrame) {
    Input::BeginTouch(1, {1, 1});
    Input::BeginTouch(2, {2, 2});
    Input::BeginTouch(2, {9, 9});  // refused: still down
    ASSERT_EQ(Input::touchCount(), 2);
    // The old position shows that the refused begin did not overwrite the finger already held.
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(2, 2));
    Player::Step();
    Input::CancelTouch(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // Finger 2 slides from index 1 to index 0 once finger 1 is gone, so code that follows a finger
    // across frames must go by fingerId and not by index.
    Player::Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a zero touch
}

TEST_F(InputTest, MouseEdgesAndWheelLastOneFrame) {
    Input::SetMousePosition({5, 6});
    Input::SetMouseButton(0, true);
    Input::SetMouseScroll({0, 1});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 1));
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 6, 0));
    Player::Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero);
    // Releasing raises the up edge at once, in the same frame and with no Step between.
    Input::SetMouseButton(0, false);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, KeysGyroAndResetToDefaults) {
    Input::SetKey(KeyCode::W, true);
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    Player::Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    // The attitude is stored even while the gyro is off; reads give identity until it is enabled,
    // then the stored value appears without a second set.
    Input::gyro().SetAttitude(Quaternion(0, 0, 1, 0));
    EXPECT_EQ(Input::gyro().attitude(), Quaternion::identity);  // off
    Input::gyro().SetEnabled(true);
    EXPECT_EQ(Input::gyro().attitude(), Quaternion(0, 0, 1, 0));
    Input::SetTouchSupported(true);
    // Reset also drops held input: W was still down here and reads as up afterwards.
    Player::Reset();
    EXPECT_FALSE(Input::touchSupported());
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::gyro().enabled());
}

/*
 * Checks a trail that keeps its own buffer of points and draws it through a line renderer. A trail
 * renderer on the same object only lends its settings and is switched off on waking. Points are
 * taken, aged and written to the line when a frame runs, so the tests move the object first and
 * step afterwards. The later tests cover what pause, the two kinds of stop, EmitParts, ShiftParts
 * and SetPositions do to the buffer and the line.
 */
#include "Runtime/Engine/Effects/EffectTrailSystem.h"

#include <gtest/gtest.h>

#include "Runtime/Engine/Effects/System/EffectExtension.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

// A trail on a moving object: points live 0.5 s and need 0.25 of distance from the oldest.
class EffectTrailSystemTest : public SceneFixture {
protected:
    // Built inactive, because waking reads the timing from trailRenderer and the reference must be
    // set by then.
    void SetUp() override {
        SceneFixture::SetUp();
        object = Make("trail");
        object->SetActive(false);
        auto* trailRenderer = object->AddComponent<Vantor::TrailRenderer>();
        trailRenderer->time = 0.5f;
        trailRenderer->minVertexDistance = 0.25f;
        line = object->AddComponent<Vantor::LineRenderer>();
        trail = object->AddComponent<EffectTrailSystem>();
        trail->trailRenderer = trailRenderer;
        object->SetActive(true);  // wakes: plays by default
    }
    // Movement is along x only, so distances between points can be read straight from the x
    // values.
    void Move(float x) { object->transform()->SetPosition(Vantor::Vector3(x, 0, 0)); }

    Vantor::SceneObject* object = nullptr;
    Vantor::LineRenderer* line = nullptr;
    EffectTrailSystem* trail = nullptr;
};

TEST_F(EffectTrailSystemTest, WakingTakesTheTrailTimingAndPlays) {
    EXPECT_FLOAT_EQ(trail->lineVertexTime, 0.5f);
    EXPECT_FLOAT_EQ(trail->lineVertexDistance, 0.25f);
    EXPECT_FALSE(trail->trailRenderer->enabled());
    // One slot more than the 1000 points a full trail ends up holding.
    EXPECT_EQ(trail->BufferPositions().size(), 1001u);
    EXPECT_TRUE(trail->IsPlaying());
    EXPECT_FLOAT_EQ(trail->Duration(), 0.5f);
    EXPECT_EQ(trail->Time(), 0.0f);
}

TEST_F(EffectTrailSystemTest, AMovingTrailTakesAPointEachFramePastTheOldestAndAtRestStops) {
    for (int i = 0; i < 5; ++i) {
        Move(0.1f * static_cast<float>(i));
        Vantor::Player::Step();
    }
    // 0, then 0.1 and 0.2 are too close to the oldest (0), 0.3 and 0.4 are far enough.
    EXPECT_EQ(trail->bufferSize, 3);
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(0), Vantor::Vector3(0.4f, 0, 0));  // newest first
    EXPECT_EQ(line->GetPosition(2), Vantor::Vector3(0, 0, 0));
    for (int i = 0; i < 60; ++i) Vantor::Player::Step();  // at rest: the old points expire
    EXPECT_EQ(trail->bufferSize, 1);  // the one left is within reach of the rest position
}

// A lifetime of 1000 s rules out expiry and a distance of 0 accepts a point in every frame, so
// only the buffer's capacity limits the trail. The object visits x = 0 to 1000; the point at 0 is
// lost and index i holds x = 1000 - i, hence 1 at index 999.
TEST_F(EffectTrailSystemTest, TheThousandAndFirstPointDropsTheOldest) {
    trail->lineVertexTime = 1000.0f;
    trail->lineVertexDistance = 0.0f;
    for (int i = 0; i < 1001; ++i) {
        Move(static_cast<float>(i));
        Vantor::Player::Step();
    }
    EXPECT_EQ(trail->bufferSize, 1000);
    EXPECT_EQ(trail->GetPositions()[0], Vantor::Vector3(1000, 0, 0));
    EXPECT_EQ(trail->GetPositions()[999], Vantor::Vector3(1, 0, 0));
}

TEST_F(EffectTrailSystemTest, PausedPointsExpireAndStopKindsKeepOrEmptyTheLine) {
    for (int i = 0; i < 4; ++i) {
        Move(static_cast<float>(i));
        Vantor::Player::Step();
    }
    trail->Pause();
    EXPECT_TRUE(trail->IsAlive());
    Move(10);
    Vantor::Player::Step();
    EXPECT_EQ(trail->bufferSize, 4);  // no point taken while paused
    // Pausing stops new points but not ageing, so the line runs empty by itself. The limit of 40
    // frames turns a trail that never expires into a failed check instead of an endless loop.
    for (int i = 0; i < 40 && trail->IsAlive(); ++i) Vantor::Player::Step();
    EXPECT_FALSE(trail->IsAlive());
    EXPECT_EQ(line->positionCount(), 0);

    for (auto behavior : {EffectStopBehavior::StopEmitting, EffectStopBehavior::StopAndClear}) {
        trail->Play();
        for (int i = 0; i < 3; ++i) {
            Move(static_cast<float>(20 + i));
            Vantor::Player::Step();
        }
        trail->Stop(behavior);
        const bool clear = behavior == EffectStopBehavior::StopAndClear;
        // StopEmitting leaves the three points and their line as they are, while StopAndClear
        // empties both within the call.
        EXPECT_EQ(trail->bufferSize, clear ? 0 : 3);
        EXPECT_EQ(line->positionCount(), clear ? 0 : 3);
        // Removes what StopEmitting left behind, so that the next round counts its three points
        // from an empty buffer.
        trail->Clear();
    }
}

// With parts switched off the trail still counts as playing; it merely takes no points, so the
// move to x = 5 leaves the size at 1.
TEST_F(EffectTrailSystemTest, EmitPartsSwitchesPointsAndShiftMovesOnlyWorldSpaceLines) {
    Move(0);
    Vantor::Player::Step();
    trail->EmitParts(false);
    Move(5);
    Vantor::Player::Step();
    EXPECT_EQ(trail->bufferSize, 1);
    EXPECT_TRUE(trail->IsPlaying());
    trail->ShiftParts(Vantor::Vector3(1, 2, 3));
    EXPECT_EQ(trail->BufferPositions()[0], Vantor::Vector3(1, 2, 3));
    // In local space the line's points are relative to the object, so the same shift must leave
    // the buffer as it was.
    line->SetUseWorldSpace(false);
    trail->ShiftParts(Vantor::Vector3(1, 2, 3));
    EXPECT_EQ(trail->BufferPositions()[0], Vantor::Vector3(1, 2, 3));
    trail->EmitParts(true);
    Vantor::Player::Step();
    // The object at (5, 0, 0) is about 5.4 away from the shifted point (1, 2, 3), far beyond 0.25,
    // so the first frame with parts on takes a point.
    EXPECT_EQ(trail->bufferSize, 2);
}

// One position is given for a buffer of 1001. The mismatch is reported with both sizes, and the
// value is taken over regardless.
TEST_F(EffectTrailSystemTest, SetPositionsOfAnotherLengthLogsAndStillCopies) {
    DevCapture capture;
    Move(0);
    Vantor::Player::Step();
    trail->SetPositions({Vantor::Vector3(7, 7, 7)});
    EXPECT_EQ(trail->BufferPositions()[0], Vantor::Vector3(7, 7, 7));
    bool logged = false;
    for (const auto& text : capture.Texts())
        logged = logged || text.find("Don't change size positions <old=1001,new=1>") != std::string::npos;
    EXPECT_TRUE(logged);
    // Otherwise the next frame could take a point at the object's place and push the given one
    // away from index 0.
    trail->EmitParts(false);
    Vantor::Player::Step();
    EXPECT_EQ(line->GetPosition(0), Vantor::Vector3(7, 7, 7));
}

}  // namespace
}  // namespace Quorvik::Engine

/*
 * Runs a parent and a child particle system frame by frame and checks their play state, emission
 * and particle counts. The fixture turns off automatic play and sets short, round timings, so a
 * test starts a system itself and then advances it with Player::Step. A step is a sixtieth of a
 * second, which turns the frame counts in the tests into seconds.
 */
#include "Vantor/Render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <array>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"

namespace Vantor {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("Particles"));
        root = SceneObject::Create("root")->AddComponent<ParticleSystem>();
        child = SceneObject::Create("child", root->transform())->AddComponent<ParticleSystem>();
        for (ParticleSystem* s : {root, child}) {
            s->main().playOnAwake = false;
            // Half a second is 30 frames, so waits of 40 frames outlast the particles.
            s->main().startLifetime = 0.5f;
            s->main().duration = 1.0f;
            s->emission().rateOverTime.constant = 60.0f;  // one a frame
        }
    }
    void TearDown() override { Player::Reset(); }
    ParticleSystem* root = nullptr;
    ParticleSystem* child = nullptr;
};

TEST_F(ParticleSystemTest, PlayStopPauseAndClearReachTheChildren) {
    root->Play();
    Player::Step(10);
    EXPECT_TRUE(root->isPlaying() && child->isPlaying());
    EXPECT_GT(child->particleCount(), 5);
    root->Pause();
    const int32_t held = child->particleCount();
    Player::Step(60);
    EXPECT_TRUE(child->isPaused());
    EXPECT_EQ(child->particleCount(), held);  // paused particles neither age nor emit
    root->Play();
    // Stops emission but lets existing particles live out their time, so the system is still alive
    // right after the call and becomes stopped once the last one is gone.
    root->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_TRUE(root->IsAlive());
    Player::Step(40);  // past the particles' life
    EXPECT_FALSE(root->IsAlive());
    EXPECT_TRUE(root->isStopped() && child->isStopped());
    root->Play();
    Player::Step(5);
    // Clear removes the particles of parent and child but leaves the play state alone.
    root->Clear();
    EXPECT_EQ(root->particleCount() + child->particleCount(), 0);
    EXPECT_TRUE(root->isPlaying());
    // The false limits the stop to the root, so the child goes on playing.
    root->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(root->isStopped());
    EXPECT_TRUE(child->isPlaying());
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEndsAfterItsDurationAndALoopingOneWraps) {
    root->main().loop = false;
    root->Play(false);
    // 61 frames is just past the one-second duration, so emission has ended while the latest
    // particles are still under half a second old.
    Player::Step(61);
    EXPECT_FALSE(root->isEmitting());
    EXPECT_TRUE(root->isPlaying());  // its particles still live
    Player::Step(40);
    EXPECT_FALSE(root->isPlaying());
    child->main().loop = true;
    child->Play(false);
    Player::Step(90);
    EXPECT_TRUE(child->isEmitting());
    // 90 frames is 1.5 s, which wraps at the duration of 1 s to 0.5. The tolerance is a little
    // over one frame.
    EXPECT_NEAR(child->time(), 0.5f, 0.02f);
}

TEST_F(ParticleSystemTest, EmissionSwitchDistanceRateMaximumAndParticleAccess) {
    root->emission().rateOverTime.constant = 0.0f;
    root->emission().rateOverDistance.constant = 2.0f;
    root->main().simulationSpace = ParticleSystemSimulationSpace::World;
    // Long enough that no particle expires, so the counts below change through emission and the
    // cap alone.
    root->main().startLifetime = 100.0f;
    root->main().maxParticles = 7;
    root->Play(false);
    // Runs a frame before any movement, so the four particles below come from the move of 2 units.
    Player::Step();
    root->transform()->SetPosition(Vector3(2, 0, 0));
    Player::Step();
    EXPECT_EQ(root->particleCount(), 4);  // two per unit travelled
    root->emission().enabled = false;
    // Another 2 units would add four particles if emission were on.
    root->transform()->SetPosition(Vector3(4, 0, 0));
    Player::Step();
    EXPECT_EQ(root->particleCount(), 4);
    root->emission().enabled = true;
    // Moving 4 units asks for 8 more, and 4 + 8 = 12 is cut to the maximum of 7.
    root->transform()->SetPosition(Vector3(8, 0, 0));
    Player::Step();
    EXPECT_EQ(root->particleCount(), 7);  // capped by the maximum
    std::array<Particle, 10> buffer;
    // The buffer has room for 10, and the return value tells how many entries were filled.
    const int32_t n = root->GetParticles(buffer);
    ASSERT_EQ(n, 7);
    buffer[0].position = Vector3(0, 9, 0);
    // Replaces the whole set with the first three entries, edited position included, rather than
    // adding to the seven.
    root->SetParticles(buffer, 3);
    EXPECT_EQ(root->particleCount(), 3);
    EXPECT_EQ(root->GetParticles(buffer), 3);
    EXPECT_EQ(buffer[0].position, Vector3(0, 9, 0));
}

TEST_F(ParticleSystemTest, PlayOnWakePlaysAtStart) {
    auto* object = SceneObject::Create("wake");
    auto* system = object->AddComponent<ParticleSystem>();
    // Adding the component does not start it, even with automatic play left at its default. The
    // first frame does.
    EXPECT_FALSE(system->isPlaying());
    Player::Step();
    EXPECT_TRUE(system->isPlaying());
}

}  // namespace
}  // namespace Vantor

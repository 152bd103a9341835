/*
 * Checks when ParticleSystemEvents reports the first particle, by emitting particles by hand,
 * stepping frames and counting the callbacks. The component watches the system frame by frame, so
 * frames must run after each Emit before the count is read.
 */
#include "Runtime/Engine/Components/ParticleSystemEvents.h"

#include <gtest/gtest.h>

#include "Vantor/Frame/Loop/Player.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

using ParticleSystemEventsTest = SceneFixture;

TEST_F(ParticleSystemEventsTest, FiresAtTheFirstParticleOncePerEnablingOrAfterEachDrySpellWhenLooping) {
    for (bool loop : {false, true}) {
        SetUp();
        auto* object = Make("fx");
        object->SetActive(false);
        auto* system = object->AddComponent<Vantor::ParticleSystem>();
        system->main().playOnAwake = false;
        system->main().loop = loop;
        system->main().startLifetime = 0.1f;
        // With a zero rate, Emit alone creates particles, so Play by itself must not raise the
        // event.
        system->emission().rateOverTime.constant = 0.0f;
        auto* events = object->AddComponent<ParticleSystemEvents>();
        int begun = 0;
        events->OnBeginEmitting += [&] { ++begun; };
        object->SetActive(true);
        system->Play();
        Vantor::Player::Step(3);
        EXPECT_EQ(begun, 0);
        for (int burst = 0; burst < 2; ++burst) {
            system->Emit(1);
            Vantor::Player::Step(2);
            EXPECT_TRUE(events->waitLoop);
            Vantor::Player::Step(20);  // the particle dies
        }
        // Two bursts with a dry spell between them count twice when looping and once when not.
        EXPECT_EQ(begun, loop ? 2 : 1) << loop;
        // Switching off and on arms the event again in both modes, adding one more: 3 or 2.
        object->SetActive(false);
        object->SetActive(true);
        system->Play();
        system->Emit(1);
        Vantor::Player::Step(2);
        EXPECT_EQ(begun, loop ? 3 : 2) << loop;
    }
}

TEST_F(ParticleSystemEventsTest, WithoutAParticleSystemItArmsNothing) {
    auto* events = Make("empty")->AddComponent<ParticleSystemEvents>();
    int begun = 0;
    events->OnBeginEmitting += [&] { ++begun; };
    Vantor::Player::Step(5);
    EXPECT_EQ(begun, 0);
    EXPECT_FALSE(events->waitLoop);
}

}  // namespace
}  // namespace Quorvik::Engine

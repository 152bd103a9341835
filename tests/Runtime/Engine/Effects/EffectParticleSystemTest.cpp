/*
 * Checks an effect that drives a tree of particle systems through one root, and a line effect that
 * draws lists of points with pooled copies of its templates. Both rely on OnEditorSerialize,
 * called here by hand, to fill the lists that later calls go through. The particle tests use two
 * emitters that differ in simulation space and in how they emit, because EmitParts and ShiftParts
 * treat those kinds differently.
 */
#include "Runtime/Engine/Effects/EffectParticleSystem.h"

#include <gtest/gtest.h>

#include <array>

#include "Runtime/Engine/Effects/System/EffectExtension.h"
#include "Runtime/Engine/Effects/EffectLineSystem.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

// An effect over a root system (world space, emitting by distance) and a child (by time).
class EffectParticleSystemTest : public SceneFixture {
protected:
    // OnEditorSerialize has to run after both particle systems exist, since it collects them, and
    // before SetActive(true), since waking acts on the collected systems.
    void SetUp() override {
        SceneFixture::SetUp();
        object = Make("fx");
        object->SetActive(false);
        root = Make("root", object)->AddComponent<Vantor::ParticleSystem>();
        root->main().simulationSpace = Vantor::ParticleSystemSimulationSpace::World;
        root->main().maxParticles = 50;
        // Long enough that no root particle dies during a test, so the count changes only through
        // emission or clearing.
        root->main().startLifetime = 100.0f;
        // With no emission over time, the root gives particles only when it moves or when a test
        // calls Emit.
        root->emission().rateOverTime.constant = 0.0f;
        root->emission().rateOverDistance.constant = 1.0f;
        child = Make("child", root->sceneObject())->AddComponent<Vantor::ParticleSystem>();
        child->main().maxParticles = 20;
        child->emission().rateOverTime.constant = 60.0f;
        effect = object->AddComponent<EffectParticleSystem>();
        effect->OnEditorSerialize();
        object->SetActive(true);
    }
    Vantor::SceneObject* object = nullptr;
    Vantor::ParticleSystem* root = nullptr;
    Vantor::ParticleSystem* child = nullptr;
    EffectParticleSystem* effect = nullptr;
};

TEST_F(EffectParticleSystemTest, TheAuthoringStepSortsTheSystemsAndWakingStopsThem) {
    EXPECT_EQ(effect->rootSystem.get(), root);
    ASSERT_EQ(effect->allSystems.size(), 2u);
    ASSERT_EQ(effect->worldSystems.size(), 1u);
    EXPECT_EQ(effect->worldSystems[0].get(), root);
    ASSERT_EQ(effect->distanceSystems.size(), 1u);
    EXPECT_EQ(effect->distanceSystems[0].get(), root);
    // The limit is 50, not the sum 50 + 20 = 70.
    EXPECT_EQ(effect->maxParticles, 50);
    EXPECT_FALSE(root->main().playOnAwake);
    EXPECT_FALSE(child->main().loop);  // `loop` written at wake-up
    Vantor::Player::Step(3);
    EXPECT_FALSE(effect->IsPlaying());  // StopAndClear on wake
    IEffectSystemParts* parts = nullptr;
    EXPECT_TRUE(effect->TryGetExtension(parts));
}

TEST_F(EffectParticleSystemTest, PlayStopAndReadingsGoThroughTheRoot) {
    effect->Play();
    Vantor::Player::Step(5);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(effect->IsAlive());
    // The fixture sets no duration, so 5 s is the root system's default.
    EXPECT_FLOAT_EQ(effect->Duration(), 5.0f);
    EXPECT_GT(effect->Time(), 0.0f);
    // At 60 particles per second the child has emitted within five frames, although only the
    // effect was told to play.
    EXPECT_GT(child->particleCount(), 0);
    effect->Stop(EffectStopBehavior::StopAndClear);
    EXPECT_FALSE(effect->IsAlive());
    effect->Layer(4);
    EXPECT_EQ(effect->Layer(), 4);
    // The layer reaches the objects of nested systems, not just the effect's own.
    EXPECT_EQ(child->sceneObject()->layer(), 4);
}

// Switching parts off takes two forms: the distance emitter is paused, while the time emitter goes
// on playing with its emission disabled. Switching them on again has to undo both.
TEST_F(EffectParticleSystemTest, EmitPartsPausesAndPlaysTheDistanceEmitters) {
    effect->Play();
    Vantor::Player::Step();
    effect->EmitParts(false);
    EXPECT_TRUE(root->isPaused());
    EXPECT_FALSE(child->emission().enabled);
    EXPECT_TRUE(child->isPlaying());  // emits by time: only switched off
    // A move of 5 units at a rate of 1 per unit would leave particles behind if the root still
    // emitted.
    root->transform()->SetPosition(Vantor::Vector3(5, 0, 0));
    Vantor::Player::Step();
    EXPECT_EQ(root->particleCount(), 0);
    effect->EmitParts(true);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_TRUE(root->emission().enabled);
}

// Both systems emit at the origin. A shift of 3 along y must move the root's particles, which live
// in world space, and leave the child's where they are, since those already follow their
// transform.
TEST_F(EffectParticleSystemTest, ShiftPartsMovesTheWorldSpaceParticlesOnly) {
    effect->Play();
    root->Emit(2);
    child->Emit(1);
    effect->ShiftParts(Vantor::Vector3(0, 3, 0));
    std::array<Vantor::Particle, 4> buffer;
    ASSERT_EQ(root->GetParticles(buffer), 2);
    EXPECT_EQ(buffer[1].position, Vantor::Vector3(0, 3, 0));
    // A lower bound, because the child also emits by time and may hold more than the one particle
    // emitted by hand.
    ASSERT_GE(child->GetParticles(buffer), 1);
    EXPECT_EQ(buffer[0].position, Vantor::Vector3(0, 0, 0));
}

// This effect never had its authoring step and has no root. Commands must do nothing and readings
// fall back to false or 0, while IsActive still answers true.
TEST_F(EffectParticleSystemTest, WithoutARootEverythingIsNeutral) {
    auto* bare = Make("bare")->AddComponent<EffectParticleSystem>();
    bare->Play();
    bare->EmitParts(true);
    bare->ShiftParts(Vantor::Vector3(1, 1, 1));
    EXPECT_FALSE(bare->IsAlive());
    EXPECT_FALSE(bare->IsPlaying());
    EXPECT_EQ(bare->Duration(), 0.0f);
    EXPECT_TRUE(bare->IsActive());
}

TEST_F(EffectParticleSystemTest, ALineSystemDrawsEveryListWithEveryTemplate) {
    auto* lines = Make("lines");
    for (const char* name : {"outline", "fill"}) Make(name, lines)->AddComponent<Vantor::LineRenderer>();
    auto* system = lines->AddComponent<EffectLineSystem>();
    // Set against what SetLocalPositions needs, so the check below proves that the call switches
    // the flag on the instances.
    system->useWorldSpace = true;  // the templates draw in world space
    system->OnEditorSerialize();
    ASSERT_EQ(system->allSystems.size(), 2u);
    // Lists of 2, 1 and 3 points; the different lengths show that the instances keep the order of
    // the lists.
    const EffectLineSystem::Lines three = {{{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}}, {{0, 2, 0}, {1, 2, 0}, {2, 2, 0}}};
    system->SetLocalPositions(three);
    ASSERT_EQ(system->PoolSystems().size(), 2u);
    int shown = 0;
    for (const auto& pool : system->PoolSystems()) {
        shown += pool->Active();
        auto instances = pool->ActiveInstances<Vantor::LineRenderer>();
        ASSERT_EQ(instances.size(), 3u);
        // Index 2 is the third list, the one with three points ending at (2, 2, 0).
        EXPECT_EQ(instances[2]->positionCount(), 3);
        EXPECT_EQ(instances[2]->GetPosition(2), Vantor::Vector3(2, 2, 0));
        for (auto* line : instances) EXPECT_FALSE(line->useWorldSpace());  // even those made by this call
    }
    // Two templates with three lists each: 3 + 3 = 6 active lines.
    EXPECT_EQ(shown, 6);
    EXPECT_FALSE(system->allSystems[0]->sceneObject()->activeSelf());  // templates put away
    // A single list now: each pool must drop from three active lines to one, and the line kept
    // must turn back to world space.
    system->SetWorldPositions({{{5, 5, 5}}});
    for (const auto& pool : system->PoolSystems()) {
        ASSERT_EQ(pool->Active(), 1);
        EXPECT_TRUE(pool->ActiveInstances<Vantor::LineRenderer>()[0]->useWorldSpace());
    }
    system->Layer(6);
    EXPECT_EQ(system->PoolSystems()[0]->ActiveInstances<Vantor::LineRenderer>()[0]->sceneObject()->layer(), 6);
}

}  // namespace
}  // namespace Quorvik::Engine

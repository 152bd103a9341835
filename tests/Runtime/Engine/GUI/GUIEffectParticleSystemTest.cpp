/*
 * Checks that GUIEffectParticleSystem draws a tree of particle systems through one CanvasRenderer,
 * with a material and a submesh for each live part. SetUp builds the interface camera, the canvas
 * and the effect with its two systems, and activates the effect last. Tests emit particles by
 * hand, call Frame to rebuild the mesh and then read the renderer. Player::Step is used where
 * simulated time has to pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUICamera.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Vantor/Render/ParticleSystemRenderer.h"
#include "Vantor/UI/Mask.h"
#include "tests/Runtime/Engine/GUI/GUICameraKit.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

// A canvas effect over two particle systems: "Burst" draws particles, "Sparks" below it draws
// particles and trails; the interface camera exists.
class GUIEffectParticleSystemTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        auto* cameraObject = Make("UICamera");
        MakeCamera(cameraObject);
        cameraObject->AddComponent<GUICamera>();
        canvas = UI("Canvas");
        canvas->AddComponent<Vantor::Canvas>();
        object = UI("Effect", canvas);
        // Inactive while the systems are added below it, so the effect finds the whole tree when
        // it comes up.
        object->SetActive(false);
        renderer = object->AddComponent<Vantor::CanvasRenderer>();
        auto* burstObject = UI("Burst", object);
        burst = System(burstObject, false);
        auto* sparksObject = UI("Sparks", burstObject);
        sparks = System(sparksObject, true);
        auto* wrapped = burstObject->AddComponent<EffectParticleSystem>();
        // Keeps the wrapper from starting the system by itself; playing is left to the canvas
        // effect.
        wrapped->onAwake = IEffectSystemBehaviour::Behaviour::None;
        wrapped->OnEditorSerialize();
        effect = object->AddComponent<GUIEffectParticleSystem>();
        object->SetActive(true);
    }
    // Builds a system that emits nothing on its own, so particle counts come only from the tests'
    // Emit calls. Materials are named after the object, with " trail" added for the trail, which
    // lets a test tell from the name which part fills a slot.
    Vantor::ParticleSystem* System(Vantor::SceneObject* at, bool trails) {
        auto* system = at->AddComponent<Vantor::ParticleSystem>();
        system->emission().rateOverTime.constant = 0.0f;
        // Short enough for the particles to die within the 30 steps of the stop test.
        system->main().startLifetime = 0.1f;
        system->main().playOnAwake = false;
        system->trails().enabled = trails;
        auto* draw = at->AddComponent<Vantor::ParticleSystemRenderer>();
        draw->SetSharedMaterial(std::make_shared<Vantor::Material>(at->name(), nullptr));
        if (trails) draw->trailMaterial = std::make_shared<Vantor::Material>(at->name() + " trail", nullptr);
        return system;
    }
    // A renderer without a mesh counts as having no submeshes, so callers need no null check.
    int SubMeshes() const { return renderer->GetMesh() != nullptr ? renderer->GetMesh()->subMeshCount() : 0; }

    Vantor::SceneObject* canvas = nullptr;
    Vantor::SceneObject* object = nullptr;
    Vantor::CanvasRenderer* renderer = nullptr;
    Vantor::ParticleSystem* burst = nullptr;
    Vantor::ParticleSystem* sparks = nullptr;
    GUIEffectParticleSystem* effect = nullptr;
};

// Slots are reserved for every part: Burst, Sparks and the Sparks trail make 3. Materials and
// submeshes are handed over only for systems with live particles, so the count is 1 until Sparks
// emits and 3 afterwards.
TEST_F(GUIEffectParticleSystemTest, TwoSystemsOneWithTrailsTakeThreeSlotsAndOnlyTheLiveOneIsDrawn) {
    ASSERT_EQ(effect->ParticlesSystems().size(), 2u);
    EXPECT_EQ(effect->TempCount(), 3);
    // Their own renderers are off: only the canvas draws them.
    EXPECT_FALSE(burst->GetComponent<Vantor::ParticleSystemRenderer>()->enabled());
    EXPECT_TRUE(effect->IsPlaying());  // the default enable behaviour plays
    burst->Emit(3);
    Frame();
    EXPECT_EQ(renderer->materialCount(), 1);
    EXPECT_EQ(renderer->GetMaterial(0)->name(), "Burst");
    EXPECT_EQ(SubMeshes(), 1);
    // Each particle is a quad of 4 vertices, so 3 particles give 12.
    EXPECT_EQ(renderer->GetMesh()->vertexCount(), 12);
    sparks->Emit(2);
    Frame();
    EXPECT_EQ(renderer->materialCount(), 3);
    EXPECT_EQ(renderer->GetMaterial(2)->name(), "Sparks trail");
    EXPECT_EQ(SubMeshes(), 3);
    EXPECT_EQ(effect->CanvasSubMeshes().size(), 3u);
}

// StopAndClear must empty the renderer within the call, before another frame. StopEmitting leaves
// the live particles drawn and empties the renderer only in the first frame after they have died.
TEST_F(GUIEffectParticleSystemTest, StopWithClearEmptiesAtOnceStopEmittingDrawsUntilTheParticlesDie) {
    burst->Emit(3);
    Frame();
    effect->Stop(EffectStopBehavior::StopAndClear);
    EXPECT_EQ(renderer->materialCount(), 0);
    EXPECT_EQ(renderer->GetMesh(), nullptr);

    effect->Play();
    burst->Emit(3);
    Frame();
    effect->Stop(EffectStopBehavior::StopEmitting);
    Frame();
    EXPECT_EQ(renderer->materialCount(), 1);  // still live
    Vantor::Player::Step(30);  // past their lifetime
    ASSERT_FALSE(effect->IsAlive());
    Frame();
    EXPECT_EQ(renderer->materialCount(), 0);  // emptied once the effect died
    EXPECT_EQ(renderer->GetMesh(), nullptr);
    // The emptying happens once: a further frame with a dead effect must not clear the renderer
    // again.
    const int clears = renderer->clears();
    Frame();
    EXPECT_EQ(renderer->clears(), clears);
}

// No Frame call follows the disabling, so the renderer, the particles and the canvas mesh all have
// to be emptied inside SetEnabled itself.
TEST_F(GUIEffectParticleSystemTest, DisablingStopsClearsAndEmptiesTheRenderer) {
    burst->Emit(3);
    Frame();
    ASSERT_EQ(renderer->materialCount(), 1);
    effect->SetEnabled(false);
    EXPECT_EQ(renderer->materialCount(), 0);
    EXPECT_EQ(renderer->GetMesh(), nullptr);
    EXPECT_EQ(burst->particleCount(), 0);
    EXPECT_EQ(effect->CanvasMesh(), nullptr);
}

// Without the camera the frame leaves the mesh alone: it keeps the 12 vertices of the first 3
// particles, although 3 more have been emitted since.
TEST_F(GUIEffectParticleSystemTest, WithoutTheInterfaceCameraTheLastMeshStays) {
    burst->Emit(3);
    Frame();
    Vantor::Object::DestroyImmediate(Vantor::SceneObject::Find("UICamera"));
    burst->Emit(3);
    Frame();
    EXPECT_EQ(renderer->GetMesh()->vertexCount(), 12);
}

TEST_F(GUIEffectParticleSystemTest, ADestroyedSystemCountsAsSwitchedOff) {
    sparks->Emit(2);
    burst->Emit(1);
    // Destroys the component, not its scene object. The effect still has its slots for Sparks and
    // has to skip them, which leaves Burst's single material and submesh.
    Vantor::Object::DestroyImmediate(sparks);
    Frame();
    EXPECT_EQ(renderer->materialCount(), 1);
    EXPECT_EQ(SubMeshes(), 1);
}

// A material that cannot take the stencil brings a warning naming the object, but the effect goes
// on drawing with it.
TEST_F(GUIEffectParticleSystemTest, AStencilMaskAboveWarnsForMaterialsThatCannotTakeIt) {
    // Switched off while the mask is added, so the effect comes up again with the mask already
    // above it.
    object->SetActive(false);
    canvas->AddComponent<Vantor::Mask>();
    object->SetActive(true);
    burst->Emit(1);
    Frame();
    bool warned = false;
    for (const auto& line : capture->Texts()) warned |= line.find("Check object Effect") != std::string::npos;
    EXPECT_TRUE(warned);
    EXPECT_EQ(renderer->materialCount(), 1);  // still drawn
    EXPECT_FALSE(effect->RecalculateMask());
}

}  // namespace
}  // namespace Quorvik::Engine

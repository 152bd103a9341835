/*
 * Exercises the small components around an animator by building scene objects, triggering them and
 * reading back the state they leave. Input comes from direct calls on parameter and layer handles,
 * state changes through Play and Step, clip events raised with FireEvent, and switching a scene
 * object on and off. Results are read from the animator, particle system, renderer or mesh rather
 * than from the helper, so a test shows that the value really arrived. Set-up order matters:
 * parameters, layers and components go in before the trigger that needs them, except where a test
 * is about something being absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Runtime/Engine/Components/AnimationEventEffect.h"
#include "Runtime/Engine/Components/AnimationEventProxy.h"
#include "Runtime/Engine/Components/AnimationKeyword.h"
#include "Runtime/Engine/Components/AnimationStateLayer.h"
#include "Runtime/Engine/Components/AnimationStateOffset.h"
#include "Runtime/Engine/Components/AnimationStateProxy.h"
#include "Runtime/Engine/Components/AnimationStateValue.h"
#include "Runtime/Engine/Components/AnimatorLayer.h"
#include "Runtime/Engine/Components/AnimatorParameter.h"
#include "Runtime/Engine/Components/MeshAnimation.h"
#include "Runtime/Engine/Components/MeshBehaviour.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Render/MeshRenderer.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

class AnimatorHelpersTest : public SceneFixture {
protected:
    // Declares one parameter of each type. Handles find them by name, so these names must match
    // the strings used in the tests.
    Vantor::Animator* NewAnimator(const std::string& name = "animator") {
        auto* animator = Make(name)->AddComponent<Vantor::Animator>();
        animator->AddParameter("open", Vantor::Animator::ParameterType::Bool);
        animator->AddParameter("hit", Vantor::Animator::ParameterType::Trigger);
        animator->AddParameter("speed", Vantor::Animator::ParameterType::Float);
        animator->AddParameter("count", Vantor::Animator::ParameterType::Int);
        return animator;
    }
};

// Each value is first set while the animator is active; the later writes then try to change it, so
// a write that slips through would show.
TEST_F(AnimatorHelpersTest, ParametersSetOnlyOnAnActiveAnimatorWhileResetNeedsItOnlyToExist) {
    auto* animator = NewAnimator();
    // The handles are built from names alone and bound to no animator; the animator is passed with
    // each call.
    const AnimatorParameter hit("hit"), open("open"), speed("speed"), count("count");
    EXPECT_EQ(hit.ID(), Vantor::Animator::StringToHash("hit"));
    // Hashing a handle must agree with hashing its id, which keeps equal ids in the same bucket of
    // an unordered container.
    EXPECT_EQ(std::hash<AnimatorParameter>()(hit), std::hash<int32_t>()(hit.idParameter));
    hit.SetTrigger(animator);
    open.SetBool(animator, true);
    speed.SetFloat(animator, 2.0f);
    count.SetInt(animator, 4);
    // GetBool also reads triggers: a trigger that is set and not yet reset reads as true.
    EXPECT_TRUE(animator->GetBool(hit.ID()) && animator->GetBool(open.ID()));
    EXPECT_FLOAT_EQ(animator->GetFloat(speed.ID()), 2.0f);
    EXPECT_EQ(animator->GetInteger(count.ID()), 4);
    hit.ResetTrigger(animator);
    EXPECT_FALSE(animator->GetBool(hit.ID()));

    // On an inactive object both writes are dropped: hit stays false from the reset above, and
    // open keeps the true it was given earlier.
    animator->sceneObject()->SetActive(false);
    hit.SetTrigger(animator);
    open.SetBool(animator, false);
    EXPECT_FALSE(animator->GetBool(hit.ID()));
    EXPECT_TRUE(animator->GetBool(open.ID()));
    animator->sceneObject()->SetActive(true);
    // Sets the trigger again while the animator is active, so that the reset below has something
    // to clear.
    hit.SetTrigger(animator);
    animator->SetEnabled(false);
    hit.ResetTrigger(animator);  // disabled: still reset
    EXPECT_FALSE(animator->GetBool(hit.ID()));
    // A null animator is accepted by both calls; reaching the end of the test is the check.
    hit.SetTrigger(nullptr);
    hit.ResetTrigger(nullptr);
}

TEST_F(AnimatorHelpersTest, AMissingLayerLogsAndKeepsTheCache) {
    // The capture has to exist before the failing lookup, or the logged text would not be
    // recorded.
    DevCapture capture;
    auto* first = NewAnimator("first");
    const int32_t upper = first->AddLayer("Upper");
    auto* second = NewAnimator("second");
    AnimatorLayer layer("Upper");
    // Starts at -1, a value neither lookup returns, so the later checks prove that index is
    // written on success and on failure.
    int32_t index = -1;
    ASSERT_TRUE(layer.TryLayerIndex(first, index));
    EXPECT_EQ(index, upper);
    EXPECT_FALSE(layer.TryLayerIndex(second, index));
    // A failed lookup sets index to 0 instead of leaving the old value, so callers must look at
    // the returned bool before using it.
    EXPECT_EQ(index, 0);
    // The cache still points at the first animator, so the miss on the second did not replace a
    // good entry.
    EXPECT_EQ(layer.lastAnimator.get(), first);
    // The second animator has no such layer, so this weight goes nowhere; the next call shows that
    // the handle still resolves on the first.
    layer.SetWeight(second, 0.5f);
    layer.SetWeight(first, 0.75f);
    EXPECT_FLOAT_EQ(first->GetLayerWeight(upper), 0.75f);
    bool logged = false;
    for (const auto& text : capture.Texts())
        logged = logged || text.find("Can't find layer <Upper> in <second>") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(layer.TryLayerIndex(nullptr, index));
}

// Five behaviours share the state Idle, and the test walks it through enter, one update and exit,
// checking after each phase which of them has acted.
TEST_F(AnimatorHelpersTest, StateBehavioursActOnTheirChosenCallback) {
    auto* animator = NewAnimator();
    const int32_t upper = animator->AddLayer("Upper");
    auto onExit = std::make_shared<AnimationStateValueBool>();
    onExit->state = AnimationStateValue::State::Exit;
    onExit->boolParameter = AnimatorParameter("open");
    onExit->boolValue = true;
    auto onUpdate = std::make_shared<AnimationStateValueInt>();
    onUpdate->state = AnimationStateValue::State::Update;
    onUpdate->intParameter = AnimatorParameter("count");
    onUpdate->intValue = 7;
    auto weight = std::make_shared<AnimationStateLayer>();
    weight->layer = AnimatorLayer("Upper");
    weight->weight = 0.4f;
    // The offset is only known to lie between 2 and 3, so the test checks the range and not an
    // exact number.
    auto offset = std::make_shared<AnimationStateOffset>();
    offset->floatParameter = AnimatorParameter("speed");
    offset->floatOffsetMin = 2.0f;
    offset->floatOffsetMax = 3.0f;
    auto proxy = std::make_shared<AnimationStateProxy>();
    std::string seen;
    proxy->OnProxyEnter += [&](AnimationStateProxy*, Vantor::Animator*, const Vantor::AnimatorStateInfo&, int32_t) { seen += "E"; };
    proxy->OnProxyUpdate += [&](AnimationStateProxy*, Vantor::Animator*, const Vantor::AnimatorStateInfo&, int32_t) { seen += "U"; };
    proxy->OnProxyExit += [&](AnimationStateProxy*, Vantor::Animator*, const Vantor::AnimatorStateInfo&, int32_t) { seen += "X"; };
    // All behaviours sit on Idle and none on Run, so entering Run adds nothing of its own to seen.
    animator->AddState(0, "Idle", 1.0f, {onExit, onUpdate, weight, offset, proxy});
    animator->AddState(0, "Run", 1.0f);
    // Play runs the enter callbacks at once: the layer weight and speed are already readable
    // before any frame, while count is still 0.
    animator->Play("Idle");
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(upper), 0.4f);
    const float r = animator->GetFloat(AnimatorParameter("speed").ID());
    EXPECT_GE(r, 2.0f);
    EXPECT_LE(r, 3.0f);
    EXPECT_EQ(animator->GetInteger(AnimatorParameter("count").ID()), 0);
    // One frame gives one update, which writes 7 to count; open must stay false because its
    // behaviour waits for the exit.
    Vantor::Player::Step();
    EXPECT_EQ(animator->GetInteger(AnimatorParameter("count").ID()), 7);
    EXPECT_FALSE(animator->GetBool(AnimatorParameter("open").ID()));
    animator->Play("Run");
    EXPECT_TRUE(animator->GetBool(AnimatorParameter("open").ID()));  // only on leaving
    // E comes from playing Idle, U from the single frame and X from playing Run, so each callback
    // ran once and in this order.
    EXPECT_EQ(seen, "EUX");
}

// The animator and both receivers sit on the same object, and FireEvent reaches them by the
// function name in the event.
TEST_F(AnimatorHelpersTest, ClipEventsReachTheProxyAndDriveAParticleEffect) {
    auto* object = Make("clip");
    auto* animator = object->AddComponent<Vantor::Animator>();
    auto* proxy = object->AddComponent<AnimationEventProxy>();
    auto* effect = object->AddComponent<AnimationEventEffect>();
    std::string got;
    // The handler also compares the sender with the proxy, so the prefix in got tells whether the
    // right component raised the event.
    proxy->OnProxyEvent += [&](AnimationEventProxy* from, const Vantor::AnimationEvent& e) {
        got = (from == proxy ? "proxy:" : "other:") + e.stringParameter;
    };
    // The first string names the receiving method and the second travels as stringParameter, which
    // gives proxy:door.
    EXPECT_TRUE(animator->FireEvent(Vantor::AnimationEvent{"SendEvent", "door"}));
    EXPECT_EQ(got, "proxy:door");
    // The result is true although the effect has no system yet: it reports that a receiver took
    // the event, not that something played.
    EXPECT_TRUE(animator->FireEvent(Vantor::AnimationEvent{"Play", ""}));  // no system: nothing

    auto* fxObject = Make("fx");
    auto* particles = Make("ps", fxObject)->AddComponent<Vantor::ParticleSystem>();
    // A long life and a zero rate leave Emit as the only source of particles, so the counts below
    // are exact.
    particles->main().startLifetime = 10.0f;
    particles->emission().rateOverTime.constant = 0.0f;
    auto* system = fxObject->AddComponent<EffectParticleSystem>();
    system->OnEditorSerialize();
    effect->system = system;
    animator->FireEvent(Vantor::AnimationEvent{"Play", ""});
    particles->Emit(3);
    animator->FireEvent(Vantor::AnimationEvent{"Pause", ""});
    EXPECT_EQ(particles->particleCount(), 3);  // live particles kept
    EXPECT_FALSE(particles->isEmitting());
    animator->FireEvent(Vantor::AnimationEvent{"Resume", ""});
    EXPECT_TRUE(particles->isEmitting());
    // Stop removes the three live particles that Pause had kept. No frame runs between the events,
    // so ageing cannot explain the drop to 0.
    animator->FireEvent(Vantor::AnimationEvent{"Stop", ""});
    EXPECT_EQ(particles->particleCount(), 0);
}

// Covers two helpers on one object: MeshAnimation copies its fields to the mesh and material as
// the animator steps, while MeshBehaviour applies a record when the object is switched on or off.
TEST_F(AnimatorHelpersTest, MeshHelpersPushAnimatedValuesAndAuthoredRecords) {
    auto* object = Make("mesh");
    // The object stays inactive while it is being filled in, so the enable record is complete by
    // the time activation applies it.
    object->SetActive(false);
    auto* renderer = object->AddComponent<Vantor::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Vantor::Material>("base", nullptr));
    auto* filter = object->AddComponent<Vantor::MeshFilter>();
    auto mesh = std::make_shared<Vantor::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}});
    mesh->SetColors({Vantor::Color::white, Vantor::Color::white});
    filter->SetSharedMesh(mesh);
    auto* animator = object->AddComponent<Vantor::Animator>();
    auto* animation = object->AddComponent<MeshAnimation>();
    // The behaviour field is a set of flags, so several outputs can be driven together.
    animation->behaviour = MeshAnimation::Behaviour::MaterialColor | MeshAnimation::Behaviour::VertexColor |
                           MeshAnimation::Behaviour::MaterialOffset;
    animation->materialColor = Vantor::Color::green;
    animation->vertexColor = Vantor::Color::blue;
    animation->materialOffset = Vantor::Vector2(0.5f, 0);
    auto* behaviour = object->AddComponent<MeshBehaviour>();
    behaviour->onEnable.active = true;
    behaviour->onEnable.changeSorting = true;
    behaviour->onEnable.sortingLayer = SortingType(3, "Top");
    behaviour->onEnable.sortingOrder = 9;
    behaviour->onDisable.active = false;
    // Sorting is requested here but active is false. The flag on the whole record wins, so
    // switching off must leave the order at 9.
    behaviour->onDisable.changeSorting = true;
    object->SetActive(true);
    EXPECT_EQ(renderer->sortingLayerID(), 3);
    EXPECT_EQ(renderer->sortingOrder(), 9);
    object->SetActive(false);
    EXPECT_EQ(renderer->sortingOrder(), 9);  // the disable record is not active
    object->SetActive(true);
    // The animated values are pushed by the animator's step, so they are read only after it, with
    // the object active again.
    animator->Step(0.1f);
    // Checks the second vertex, so colouring just the first would not pass.
    EXPECT_EQ(filter->mesh()->colors()[1], Vantor::Color::blue);
    EXPECT_EQ(renderer->material()->mainTextureOffset(), Vantor::Vector2(0.5f, 0));
}

TEST_F(AnimatorHelpersTest, KeywordEventsSwitchOnlyTheShadersKeywordsOnTheOwnMaterial) {
    // Registers _GLOW as a keyword the shader knows. _NONE is left out on purpose, to be refused
    // later.
    const Vantor::Shader* shader = Vantor::Shader::RegisterKeywords("Glow", {}, {"_GLOW"});
    auto shared = std::make_shared<Vantor::Material>("glow", shader);
    auto* object = Make("lamp");
    auto* animator = object->AddComponent<Vantor::Animator>();
    object->AddComponent<AnimationKeyword>();
    animator->FireEvent(Vantor::AnimationEvent{"EnableKeyword", "_GLOW"});  // no renderer yet: nothing
    // The renderer arrives after AnimationKeyword and is still found by the next event, so the
    // component must not depend on having seen it when it was added.
    auto* renderer = object->AddComponent<Vantor::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    EXPECT_TRUE(animator->FireEvent(Vantor::AnimationEvent{"EnableKeyword", "_GLOW"}));
    // The shader does not list this keyword, so the request leaves it off on the material.
    animator->FireEvent(Vantor::AnimationEvent{"EnableKeyword", "_NONE"});
    EXPECT_TRUE(renderer->material()->IsKeywordEnabled("_GLOW"));
    EXPECT_FALSE(renderer->material()->IsKeywordEnabled("_NONE"));
    EXPECT_FALSE(shared->IsKeywordEnabled("_GLOW"));  // the shared material is untouched
    animator->FireEvent(Vantor::AnimationEvent{"DisableKeyword", "_GLOW"});
    EXPECT_FALSE(renderer->material()->IsKeywordEnabled("_GLOW"));
    // Shaders are registered through a static call, so the registration is cleared before other
    // tests run.
    Vantor::Shader::Clear();
}

}  // namespace
}  // namespace Quorvik::Engine

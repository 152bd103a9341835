#include <gtest/gtest.h>

#include "Runtime/Engine/Effects/EffectLineSystem.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Runtime/Engine/Effects/EffectTrailSystem.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

// Effects live on pooled templates: a copy must drive its own tree, never the original's.
using EffectCopyTest = SceneFixture;

TEST_F(EffectCopyTest, CopiesDriveTheirOwnSystemsRenderersAndTransform) {
    auto* original = Make("fx");
    auto* root = Make("ps", original)->AddComponent<Vantor::ParticleSystem>();
    auto* particles = original->AddComponent<EffectParticleSystem>();
    particles->OnEditorSerialize();
    auto* trailRenderer = original->AddComponent<Vantor::TrailRenderer>();
    original->AddComponent<Vantor::LineRenderer>();
    auto* trail = original->AddComponent<EffectTrailSystem>();
    trail->trailRenderer = trailRenderer;
    Make("line", original)->AddComponent<Vantor::LineRenderer>();
    auto* lines = original->AddComponent<EffectLineSystem>();
    lines->OnEditorSerialize();
    ASSERT_EQ(trail->Transform(), original->transform());

    auto* copy = Vantor::Object::Instantiate(original);
    auto* copiedParticles = copy->GetComponent<EffectParticleSystem>();
    ASSERT_NE(copiedParticles, nullptr);
    EXPECT_NE(copiedParticles->rootSystem.get(), root);
    EXPECT_EQ(copiedParticles->rootSystem.get(), copy->GetComponentInChildren<Vantor::ParticleSystem>(true));
    auto* copiedTrail = copy->GetComponent<EffectTrailSystem>();
    EXPECT_EQ(copiedTrail->trailRenderer.get(), copy->GetComponent<Vantor::TrailRenderer>());
    EXPECT_EQ(copiedTrail->LineRenderer(), copy->GetComponent<Vantor::LineRenderer>());
    EXPECT_EQ(copiedTrail->Transform(), copy->transform());
    auto* copiedLines = copy->GetComponent<EffectLineSystem>();
    ASSERT_EQ(copiedLines->allSystems.size(), 2u);
    for (const auto& line : copiedLines->allSystems) EXPECT_TRUE(line->transform()->IsChildOf(copy->transform()));
}

TEST_F(EffectCopyTest, TheTrailAuthoringStepCopiesTheLookOntoTheLine) {
    auto* object = Make("trail");
    auto* trailRenderer = object->AddComponent<Vantor::TrailRenderer>();
    trailRenderer->look.widthMultiplier = 0.3f;
    trailRenderer->look.endColor = Vantor::Color::red;
    trailRenderer->look.numCapVertices = 4;
    trailRenderer->SetSortingOrder(12);
    trailRenderer->SetReceiveShadows(false);
    auto material = std::make_shared<Vantor::Material>("trail", nullptr);
    trailRenderer->SetSharedMaterial(material);
    auto* line = object->AddComponent<Vantor::LineRenderer>();
    auto* trail = object->AddComponent<EffectTrailSystem>();
    trail->trailRenderer = trailRenderer;
    trail->OnEditorSerialize();
    EXPECT_FLOAT_EQ(line->look.widthMultiplier, 0.3f);
    EXPECT_EQ(line->look.endColor, Vantor::Color::red);
    EXPECT_EQ(line->look.numCapVertices, 4);
    EXPECT_EQ(line->sortingOrder(), 12);
    EXPECT_FALSE(line->receiveShadows());
    EXPECT_EQ(line->sharedMaterial(), material);
}

}  // namespace
}  // namespace Quorvik::Engine

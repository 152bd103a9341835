#pragma once

#include <optional>

#include "Assets/Scripts/Board/Element.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"
#include "Runtime/Engine/Components/AnimatorParameter.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Quaternion.h"

// A pedestrian walks back and forth over the cells its goal counts in front of its cell: wait,
// walk out, turn, wait, walk back, turn. It never blocks a route; a driving car that touches it
// while it stands on a cell of the car's path hits it, and the level is lost.
class ElementPedestrian : public Element {
public:
    static constexpr const char* ModelName = "Model";
    static constexpr const char* HitName = "Hit";
    static constexpr const char* WalkParameter = "Walk";

    // The template tree: the walking model with its animator and trigger collider, the hit effect.
    static Vantor::SceneObject* BuildTemplate(const VehicleTemplates::Kind& kind);

    ElementPedestrian() = default;
    // A copy takes the same parts of its own tree when it wakes.
    ElementPedestrian(const ElementPedestrian& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementPedestrian>(*this); }

    void Runtime(Level* level, ProfileElement* profile) override;
    void UpdateElement(float dt) override;
    void ResetElement() override;
    bool IsTemplateFor(ElementType type) const override { return type == ElementType::Pedestrian; }
    GoalType RuntimeGoal() const override { return editorOnlyGoal.value_or(Element::RuntimeGoal()); }
    bool CheckOnCollision(const Pair& own, const Pair& other) override;
    bool CheckOnCollision(const Pair& pair) override;
    void FireOnCollision(const Pair& own, const Pair& other) override;
    void BuilderUpdate() override;
    // Points the collider relays among the children at this element.
    void OnEditorSerialize();

    // The walk's far end in the element's space: its own look times the goal's cells.
    Vantor::Vector3 Distance() const;
    Vantor::Vector3 RuntimeBeginPosition() const;
    Vantor::Vector3 RuntimeEndPosition() const;
    static Vantor::Quaternion DirectionUp();
    static Vantor::Quaternion DirectionDown();
    Vantor::Quaternion RuntimeBeginRotation() const;
    Vantor::Quaternion RuntimeEndRotation() const;

    Vantor::Ref<Quorvik::Engine::EffectParticleSystem> hitSystem;
    Vantor::Ref<Vantor::Transform> rootModel;
    Vantor::Ref<Vantor::Animator> animatorModel;
    Quorvik::Engine::AnimatorParameter animatorWalk{WalkParameter};
    float progressWalk = 0.0f;
    float progressWait = 0.0f;
    float progressRotate = 0.0f;
    float runtimeWalk = 0.0f;
    float runtimeWait = 0.0f;
    float runtimeRotate = 0.0f;
    bool runtimeForward = false;
    std::optional<GoalType> editorOnlyGoal;

private:
    Vantor::Ref<Vantor::SceneObject> source;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    void Walking(bool on);
    void Place(Vantor::Vector3 position, Vantor::Quaternion rotation);
};

#pragma once

#include <string>
#include <vector>

#include "Assets/Scripts/Board/Element.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"
#include "Runtime/Engine/Effects/EffectHintSystem.h"
#include "Runtime/Engine/Grid/Direction2D.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RichText.h"

// One head of a traffic light: shown only for the light's look, its red or green lamps lit by
// phase, and its text with the phase's word and then the seconds left.
class ElementLightSpot : public Vantor::Behaviour {
public:
    ElementLightSpot() = default;
    // A copy takes the same parts of its own tree when it wakes.
    ElementLightSpot(const ElementLightSpot& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementLightSpot>(*this); }
    void Bind();

    // Shows or hides the head with its visible part.
    void Active(bool active);
    // A phase begins: its lamps and its word.
    void State(bool active, float time);
    // The countdown, once a whole second of the phase has passed.
    void Time(float time);
    Quorvik::Engine::Direction2D Direction() const { return direction; }
    // Finds the head's text among its children.
    void OnEditorSerialize();

    Quorvik::Engine::Direction2D direction = Quorvik::Engine::Direction2D::Up;
    Vantor::Ref<Vantor::Transform> root;
    std::vector<Vantor::Ref<Vantor::Transform>> reds;
    std::vector<Vantor::Ref<Vantor::Transform>> greens;
    std::string localeGo = "core_element_light_go";
    std::string localeStop = "core_element_light_stop";
    Vantor::Ref<Vantor::RichText> timeText;
    float referenceTime = 0.0f;

protected:
    void Awake() override { Bind(); }

private:
    Vantor::Ref<Vantor::SceneObject> source;
};

// The same calls on one head or on every head of a list, skipping missing heads.
struct ElementLightSpotExtension {
    static void ExtActive(ElementLightSpot* spot, bool active);
    static void ExtState(ElementLightSpot* spot, bool active, float time);
    static void ExtState(const std::vector<Vantor::Ref<ElementLightSpot>>& spots, bool active, float time);
    static void ExtTime(ElementLightSpot* spot, float time);
    static void ExtTime(const std::vector<Vantor::Ref<ElementLightSpot>>& spots, float time);
};

// A traffic light beside the road: it alternates a permitted and a forbidden phase for the whole
// level and never blocks a route. A car crossing it in the forbidden phase costs moves or lives.
class ElementLight : public Element {
public:
    static constexpr const char* ModelName = "Model";
    static constexpr const char* ColliderName = "Collider";
    static constexpr const char* HintName = "PenaltyHint";

    // The template tree: a head per direction, the crossing trigger and the penalty hint.
    static Vantor::SceneObject* BuildTemplate(const VehicleTemplates::Kind& kind);

    ElementLight() = default;
    // A copy takes the same parts of its own tree when it wakes.
    ElementLight(const ElementLight& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementLight>(*this); }

    void Runtime(Level* level, ProfileElement* profile) override;
    void UpdateElement(float dt) override;
    bool IsTemplateFor(ElementType type) const override { return type == ElementType::Light; }
    using Element::LogicRotation;
    // Turns no transform: only the head of the look shows.
    void LogicRotation(Quorvik::Engine::Direction2D value) override;
    bool CheckOnCollision(const Pair& own, const Pair& other) override;
    bool CheckOnCollision(const Pair& pair) override;
    void FireOnCollision(const Pair& own, const Pair& other) override;
    // Collects the heads and points the collider relays among the children at this element.
    void OnEditorSerialize();

    bool RuntimeActive() const { return runtimeActive; }
    float RuntimeTime() const { return runtimeTime; }

    Vantor::Ref<Quorvik::Engine::EffectHintSystem> penaltyHint;
    std::vector<Vantor::Ref<ElementLightSpot>> spots;
    bool runtimeActive = false;
    float runtimeTime = 0.0f;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    Vantor::Ref<Vantor::SceneObject> source;
};

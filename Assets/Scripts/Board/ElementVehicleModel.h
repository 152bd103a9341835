#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/Board/Settings/ElementType.h"
#include "Assets/Scripts/Board/ElementVehicleModelBonuses.h"
#include "Assets/Scripts/Board/ElementVehicleModelGoal.h"
#include "Assets/Scripts/Board/ElementVehicleModelMixer.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Components/ColliderProxy.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Vantor/Core/Ref.h"

// What a vehicle element shows: the body with its dust and idle effects, its trigger colliders,
// one arrow per goal, the hint glow and siren, and on a mixer the mixer part. Models live in
// the global object pool between uses; a vehicle takes one when it begins its run.
class ElementVehicleModel : public Quorvik::Engine::GameBehaviour {
public:
    using Effects = std::vector<Vantor::Ref<Quorvik::Engine::EffectParticleSystem>>;

    ElementType type = ElementType::None;
    VehicleType vehicle = VehicleType::WhiteSedan;
    Vantor::Ref<Vantor::Transform> forward;
    Effects dustEffects;
    Effects boostDustEffects;
    Effects idleEffects;
    std::vector<Vantor::Ref<Quorvik::Engine::ColliderProxy>> colliders;
    Vantor::Ref<ElementVehicleModelBonuses> bonuses;
    std::vector<Vantor::Ref<ElementVehicleModelGoal>> goals;
    Vantor::Ref<ElementVehicleModelMixer> mixer;

    ElementVehicleModel() = default;
    // A copy refers to the same parts of its own tree.
    ElementVehicleModel(const ElementVehicleModel& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementVehicleModel>(*this); }

    ElementType Type() const { return type; }
    VehicleType Vehicle() const;
    Vantor::Transform* Forward() const { return forward.get(); }
    const Effects& DustEffects() const { return dustEffects; }
    const Effects& BoostDustEffects() const { return boostDustEffects; }
    const Effects& IdleEffects() const { return idleEffects; }
    const std::vector<Vantor::Ref<ElementVehicleModelGoal>>& Goals() const { return goals; }
    ElementVehicleModelBonuses* Bonuses() const { return bonuses.get(); }
    const std::vector<Vantor::Ref<Quorvik::Engine::ColliderProxy>>& Colliders() const { return colliders; }
    ElementVehicleModelMixer* Mixer() const { return mixer.get(); }

    // Collects the goal arrows and collider relays among the children, and the first bonuses
    // and mixer part, inactive ones included.
    virtual void OnEditorSerialize();
    // Takes the parts of its own tree when it is a copy; called before any use.
    void Bind();

protected:
    void Awake() override;
    // The subclass's own references into the tree, from the original's tree to this one.
    virtual void BindParts(const Vantor::SceneObject* from) { (void)from; }

private:
    Vantor::Ref<Vantor::SceneObject> source;
};

#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/Board/Element.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Vantor/Frame/Routine.h"

// The burning place of a stage: it burns until the stage vehicle puts it out, and the stage is
// not completed before that. Its extinguished flag lives in its progress record, so a board
// built again from the same record shows it without fire.
class ElementStageDestinationTarget : public Element {
public:
    static constexpr float SmokeDuration = 0.5f;
    static constexpr float FireFadeDuration = 1.0f;
    static constexpr const char* FireName = "Fire";
    static constexpr const char* SmokeName = "Smoke";

    ElementStageDestinationTarget() = default;
    ElementStageDestinationTarget(const ElementStageDestinationTarget& other);
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<ElementStageDestinationTarget>(*this);
    }

    void Runtime(Level* level, ProfileElement* profile) override;
    void OnRuntimeComplete() override { RefreshFireEffect(); }
    bool IsTemplateFor(ElementType type) const override { return type == ElementType::StageDestinationTarget; }

    void RefreshFireEffect();
    // Starts putting the fire out (smoke, then the fire dies); nothing once extinguished.
    void Extinguish();
    Vantor::Routine PlayInteraction();
    void StopFireEffect();
    void PlayDustEffect();
    bool Extinguished() const { return extinguished; }

    // The template: the place with one fire and one smoke effect.
    static Vantor::SceneObject* Build(const VehicleTemplates::Kind& kind);

    std::vector<Vantor::Ref<Quorvik::Engine::EffectParticleSystem>> fireParticles;
    std::vector<Vantor::Ref<Quorvik::Engine::EffectParticleSystem>> smokeParticles;
    bool extinguished = false;

protected:
    void Awake() override;

private:
    bool copied = false;
};

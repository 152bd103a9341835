/*
 * Shows a fire that goes out in timed steps and records the result in the element's profile.
 * Runtime loads the extinguished flag, and RefreshFireEffect then turns the effects on or off to
 * match it. Extinguish starts PlayInteraction, which plays smoke, lets the fire fade, sets the
 * flag in both places and has the level check itself again.
 */
#include "Assets/Scripts/Board/ElementStageDestinationTarget.h"

#include "Assets/Scripts/Board/ElementStageTarget.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Render/ParticleSystem.h"

using Quorvik::Engine::EffectParticleSystem;
using Quorvik::Engine::EffectStopBehavior;

// A copy refers to its own tree: the effects are found again by name when it wakes.
ElementStageDestinationTarget::ElementStageDestinationTarget(const ElementStageDestinationTarget& other)
    : Element(other), extinguished(other.extinguished), copied(true) {}

void ElementStageDestinationTarget::Awake() {
    // Only a copy has to search, as its effect lists start empty; a tree made by Build has them
    // filled already.
    if (!copied) return;
    copied = false;
    fireParticles.clear();
    smokeParticles.clear();
    for (EffectParticleSystem* effect : sceneObject()->GetComponentsInChildren<EffectParticleSystem>(true)) {
        const std::string& name = effect->sceneObject()->name();
        if (name == FireName) fireParticles.emplace_back(effect);
        else if (name == SmokeName) smokeParticles.emplace_back(effect);
    }
}

void ElementStageDestinationTarget::Runtime(Level* level, ProfileElement* profile) {
    Element::Runtime(level, profile);
    RuntimeCollide(false);
    // Without a profile the place counts as burning.
    extinguished = profile != nullptr && profile->Extinguished();
}

void ElementStageDestinationTarget::RefreshFireEffect() {
    for (const auto& entry : fireParticles) {
        EffectParticleSystem* fire = entry.get();
        if (fire == nullptr) continue;
        // Clearing first removes particles left from an earlier run, so a fire that plays again
        // starts from nothing.
        fire->Clear();
        if (extinguished) fire->Stop(EffectStopBehavior::StopAndClear);
        else fire->Play();
    }
}

void ElementStageDestinationTarget::Extinguish() {
    // An inactive object is refused before a coroutine is started on it.
    if (extinguished || !sceneObject()->activeInHierarchy()) return;
    StartCoroutine(PlayInteraction());
}

Vantor::Routine ElementStageDestinationTarget::PlayInteraction() {
    if (extinguished) co_return;
    PlayDustEffect();
    co_await Vantor::WaitForSeconds{SmokeDuration};
    StopFireEffect();
    co_await Vantor::WaitForSeconds{FireFadeDuration};
    // The flag turns true 1.5 seconds after the start: 0.5 for the smoke and 1.0 for the fade. It
    // is set here and in the profile before the level check, so that check already finds the fire
    // out.
    extinguished = true;
    if (ProfileElement* profile = RuntimeProfile()) profile->Extinguished(true);
    if (Level* level = RuntimeLevel()) level->RuntimeCheckPlayable(false);
}

void ElementStageDestinationTarget::StopFireEffect() {
    for (const auto& entry : fireParticles) {
        // Only the emission ends here; particles already in the air live on, which is what the
        // fade wait is for.
        if (EffectParticleSystem* fire = entry.get()) fire->Stop(EffectStopBehavior::StopEmitting);
    }
}

void ElementStageDestinationTarget::PlayDustEffect() {
    for (const auto& entry : smokeParticles) {
        if (EffectParticleSystem* smoke = entry.get()) smoke->Play();
    }
}

Vantor::SceneObject* ElementStageDestinationTarget::Build(const VehicleTemplates::Kind& kind) {
    Vantor::SceneObject* object = ElementStageTarget::BuildMarker(kind);
    auto* destination = object->AddComponent<ElementStageDestinationTarget>();
    auto effect = [object](const char* name) {
        Vantor::SceneObject* child = Vantor::SceneObject::Create(name, object->transform());
        child->AddComponent<Vantor::ParticleSystem>();
        auto* made = child->AddComponent<EffectParticleSystem>();
        made->OnEditorSerialize();
        return made;
    };
    destination->fireParticles.emplace_back(effect(FireName));
    destination->smokeParticles.emplace_back(effect(SmokeName));
    return object;
}

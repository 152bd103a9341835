/*
 * Puts a vehicle's model into its looks: standing, driving with dust, hinted, with siren, or drawn
 * on the overlay layer. Operations that use the model's part references call Bind first, directly
 * or through BonusesOf, as a copy's references otherwise lead into the original's tree. ExtModel
 * is the reset: it stops glow, siren and dust and brings the objects back from the overlay layer.
 */
#include "Assets/Scripts/Board/ElementVehicleModelExtension.h"

#include "Assets/Scripts/Board/ElementVehicleModel.h"
#include "Runtime/Engine/Types/LayerType.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

using Quorvik::Engine::EffectStopBehavior;

namespace {

// Objects on `from` go to `to`; an object on another layer keeps its subtree as it is.
void SwapLayer(Vantor::Transform* at, int32_t from, int32_t to) {
    Vantor::SceneObject* object = at->sceneObject();
    // Ends the descent too: if the root is not on `from`, nothing changes, so repeating a swap in
    // the same direction does nothing.
    if (object->layer() != from) return;
    object->SetLayer(to);
    for (int32_t i = 0; i < at->childCount(); ++i) SwapLayer(at->GetChild(i), from, to);
}

void StopEffects(const ElementVehicleModel::Effects& effects, EffectStopBehavior behavior) {
    for (const auto& effect : effects)
        if (auto* system = effect.get()) system->Stop(behavior);
}

void PlayEffects(const ElementVehicleModel::Effects& effects) {
    for (const auto& effect : effects)
        if (auto* system = effect.get()) system->Play();
}

ElementVehicleModelBonuses* BonusesOf(ElementVehicleModel* model) {
    if (model == nullptr) return nullptr;
    model->Bind();
    return model->Bonuses();
}

}  // namespace

void ElementVehicleModelExtension::ExtModel(ElementVehicleModel* model, GoalType goal, Vantor::SceneObject* proxy) {
    if (model == nullptr) return;
    model->Bind();
    // Each arrow is set on or off, so one left over from an earlier goal goes off in the same
    // pass.
    for (const auto& arrow : model->Goals())
        if (ElementVehicleModelGoal* shown = arrow.get()) shown->sceneObject()->SetActive(shown->Type() == goal);
    if (ElementVehicleModelBonuses* bonuses = model->Bonuses()) {
        bonuses->HintStop();
        // The null vehicle takes the path without a routine: sound and light are off when this
        // returns, with no 0.8 s wait.
        bonuses->SirenStop(nullptr, nullptr);
    }
    // Particles already out are cleared as well, where ExtStopDust only ends the emission.
    StopEffects(model->DustEffects(), EffectStopBehavior::StopAndClear);
    StopEffects(model->BoostDustEffects(), EffectStopBehavior::StopAndClear);
    PlayEffects(model->IdleEffects());
    // Reverses ExtModelToOverlay for a model that was last drawn above the board.
    SwapLayer(model->transform(), Quorvik::Engine::LayerType::Overlay().Index(),
              Quorvik::Engine::LayerType::Default().Index());
    // Models are pooled, so the relays may still lead to the element that used this one before.
    for (const auto& relay : model->Colliders())
        if (Quorvik::Engine::ColliderProxy* collider = relay.get()) collider->SetProxy(proxy);
    if (ElementVehicleModelMixer* mixer = model->Mixer()) mixer->Model(goal);
}

void ElementVehicleModelExtension::ExtStopDust(ElementVehicleModel* model) {
    if (model == nullptr) return;
    model->Bind();
    StopEffects(model->DustEffects(), EffectStopBehavior::StopEmitting);
    StopEffects(model->BoostDustEffects(), EffectStopBehavior::StopEmitting);
}

void ElementVehicleModelExtension::ExtPlayIdle(ElementVehicleModel* model) {
    if (model == nullptr) return;
    model->Bind();
    PlayEffects(model->IdleEffects());
}

void ElementVehicleModelExtension::ExtPlayHint(ElementVehicleModel* model) {
    if (ElementVehicleModelBonuses* bonuses = BonusesOf(model)) bonuses->HintPlay();
}

void ElementVehicleModelExtension::ExtStopHint(ElementVehicleModel* model) {
    if (ElementVehicleModelBonuses* bonuses = BonusesOf(model)) bonuses->HintStop();
}

bool ElementVehicleModelExtension::ExtIsPlayingHint(ElementVehicleModel* model) {
    ElementVehicleModelBonuses* bonuses = BonusesOf(model);
    return bonuses != nullptr && bonuses->IsPlayingHint();
}

bool ElementVehicleModelExtension::ExtIsPlayingSiren(ElementVehicleModel* model) {
    ElementVehicleModelBonuses* bonuses = BonusesOf(model);
    return bonuses != nullptr && bonuses->IsPlayingSiren();
}

void ElementVehicleModelExtension::ExtPlaySiren(ElementVehicleModel* model, Vantor::Behaviour* vehicle, Callback callback) {
    ElementVehicleModelBonuses* bonuses = BonusesOf(model);
    // BonusesOf has bound the model already, so these are its own arrows; they hide even when
    // there is no bonuses part.
    if (model != nullptr)
        for (const auto& arrow : model->Goals())
            if (ElementVehicleModelGoal* goal = arrow.get()) goal->Hide();
    // The callback still runs, at once, so a caller that continues from it is not left waiting.
    if (bonuses == nullptr) {
        if (callback) callback();
        return;
    }
    bonuses->SirenPlay(vehicle, std::move(callback));
}

void ElementVehicleModelExtension::ExtStopSiren(ElementVehicleModel* model, Vantor::Behaviour* vehicle, Callback callback) {
    ElementVehicleModelBonuses* bonuses = BonusesOf(model);
    if (bonuses == nullptr) {
        if (callback) callback();
        return;
    }
    bonuses->SirenStop(vehicle, std::move(callback));
}

void ElementVehicleModelExtension::ExtModelToOverlay(ElementVehicleModel* model) {
    if (model == nullptr) return;
    // Needs no Bind: the walk goes through the transform tree and uses none of the copied
    // references.
    SwapLayer(model->transform(), Quorvik::Engine::LayerType::Default().Index(),
              Quorvik::Engine::LayerType::Overlay().Index());
}

void ElementVehicleModelExtension::ExtPlayDust(ElementVehicleModel* model, bool boost) {
    if (model == nullptr) return;
    model->Bind();
    // Starts one of the two sets, never both, and does not stop the other.
    PlayEffects(boost ? model->BoostDustEffects() : model->DustEffects());
}

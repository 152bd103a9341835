#include "Assets/Scripts/GUI/GUISeasonCounter.h"

#include <utility>

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

void GUISeasonCounter::Reset() {
    if (GUIText* text = seasonTextCounter.get()) text->Text("");
    if (GUIEffectParticleSystem* effect = seasonEffectCounter.get()) {
        effect->Stop(EffectStopBehavior::StopAndClear);
    }
}

void GUISeasonCounter::OnLifecycleEnable(bool refresh) {
    Reset();
    GUIBehaviour::OnLifecycleEnable(refresh);
}

void GUISeasonCounter::OnLifecycleDisable(bool refresh) {
    StopAllCoroutines();
    Reset();
    // A count cut short still lets its caller go on.
    Finish();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUISeasonCounter::Finish() {
    begins.clear();
    ends.clear();
    if (Action done = std::exchange(pending, nullptr)) done();
}

void GUISeasonCounter::Play(int32_t particles, Action prepare, Action callback) {
    StopAllCoroutines();
    Finish();
    Reset();
    pending = callback ? std::move(callback) : Action([] {});
    if (prepare) prepare();
    if (!sceneObject()->activeInHierarchy() || particles <= 0) {
        for (int32_t i = 0; i < particles; ++i) {
            for (const Action& begin : std::vector<Action>(begins)) begin();
            for (const Action& end : std::vector<Action>(ends)) end();
        }
        Finish();
        return;
    }
    StartCoroutine(Fly(particles));
}

Vantor::Routine GUISeasonCounter::Fly(int32_t particles) {
    if (GUIEffectParticleSystem* effect = seasonEffectCounter.get()) effect->Play();
    for (int32_t i = 0; i < particles; ++i) {
        for (const Action& begin : std::vector<Action>(begins)) begin();
        co_await Vantor::WaitForSeconds{ParticleSeconds};
        for (const Action& end : std::vector<Action>(ends)) end();
    }
    if (GUIEffectParticleSystem* effect = seasonEffectCounter.get()) effect->Stop(EffectStopBehavior::StopEmitting);
    Finish();
}

void GUISeasonCounter::UpdateTextCounter(int32_t value) {
    if (GUIText* text = seasonTextCounter.get()) text->Text(FormatUtils::FormatMultiplier(value));
}

void GUISeasonCounter::EnableTextCounter(bool on) {
    if (GUIText* text = seasonTextCounter.get()) text->sceneObject()->SetActive(on);
}

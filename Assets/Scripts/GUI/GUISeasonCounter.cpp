/*
 * Plays the season points as a sequence: curve in, one timed step per point, curve out, then the
 * caller's callback. Play starts it, Fly runs the steps as a coroutine, and Finish closes it from
 * whichever path ends it. The play number ties the curve callbacks to their own play, and
 * disabling the counter ends a running play early.
 */
#include "Assets/Scripts/GUI/GUISeasonCounter.h"

#include <utility>

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Runtime/Engine/Extensions/CurveExtension.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

void GUISeasonCounter::Reset() {
    if (GUIText* text = seasonTextCounter.get()) text->Text("");
    CurveExtension::ExtBegin(seasonCounterCurve.get(), ICurveAnimation::Direction::Forward);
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

// Raising the number makes outstanding curve callbacks stale. The pending callback is taken out
// before it is called, so it runs once, and a callback that starts another play finds the counter
// free.
void GUISeasonCounter::Finish() {
    ++plays;
    begins.clear();
    ends.clear();
    if (Action done = std::exchange(pending, nullptr)) done();
}

void GUISeasonCounter::Play(int32_t particles, Action prepare, Action callback) {
    StopAllCoroutines();
    // An earlier play is closed first, so its caller hears back before the new one starts. This
    // also clears the per-point actions, which is why they are registered in prepare and not
    // before Play.
    Finish();
    // The text is the caller's: it shows the whole count while the counter comes in.
    if (GUIEffectParticleSystem* effect = seasonEffectCounter.get()) effect->Stop(EffectStopBehavior::StopAndClear);
    // Playing tests whether this is set, so a caller without a callback still gets a non-empty
    // action.
    pending = callback ? std::move(callback) : Action([] {});
    // A counter off screen flies nothing: every point counts at once.
    if (!IsActive() || particles <= 0) {
        if (prepare) prepare();
        for (int32_t i = 0; i < particles; ++i) {
            // Iterates over a copy, because an action may register another and make the vector
            // reallocate.
            for (const Action& begin : std::vector<Action>(begins)) begin();
            for (const Action& end : std::vector<Action>(ends)) end();
        }
        Finish();
        return;
    }
    // If this play is number 5 and the counter is disabled, Finish moves to 6 and the late curve
    // callback returns at the comparison.
    const int32_t play = plays;
    Vantor::Ref<GUISeasonCounter> self(this);
    CurveExtension::ExtForward(seasonCounterCurve.get(), [self, play, particles, prepare = std::move(prepare)] {
        GUISeasonCounter* counter = self.get();
        if (counter == nullptr || counter->plays != play) return;
        if (prepare) prepare();
        counter->StartCoroutine(counter->Fly(particles));
    });
}

Vantor::Routine GUISeasonCounter::Fly(int32_t particles) {
    if (GUIEffectParticleSystem* effect = seasonEffectCounter.get()) effect->Play();
    for (int32_t i = 0; i < particles; ++i) {
        for (const Action& begin : std::vector<Action>(begins)) begin();
        // Each point takes 0.05 seconds, so 20 points fly for about one second.
        co_await Vantor::WaitForSeconds{ParticleSeconds};
        for (const Action& end : std::vector<Action>(ends)) end();
    }
    if (GUIEffectParticleSystem* effect = seasonEffectCounter.get()) effect->Stop(EffectStopBehavior::StopEmitting);
    const int32_t play = plays;
    Vantor::Ref<GUISeasonCounter> self(this);
    CurveExtension::ExtBackward(seasonCounterCurve.get(), [self, play] {
        if (GUISeasonCounter* counter = self.get(); counter != nullptr && counter->plays == play) counter->Finish();
    });
}

void GUISeasonCounter::UpdateTextCounter(int32_t value) {
    if (GUIText* text = seasonTextCounter.get()) text->Text(FormatUtils::FormatMultiplier(value));
    animationAdd.SetTrigger(animatorCounter.get());
}

void GUISeasonCounter::EnableTextCounter(bool on) {
    if (GUIText* text = seasonTextCounter.get()) text->sceneObject()->SetActive(on);
}

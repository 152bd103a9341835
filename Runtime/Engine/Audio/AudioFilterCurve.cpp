/*
 * Applies one sample of the curve to the sound on the target's object, after the base curve has
 * handled the same sample.
 */
#include "Runtime/Engine/Audio/AudioFilterCurve.h"

#include "Vantor/Core/Component.h"
#include "Vantor/Core/Object.h"

namespace Quorvik::Engine {

void AudioFilterCurve::Lerp(const Frame& playback, Vantor::Component* target) {
    UniversalCurve::Lerp(playback, target);
    if (!Vantor::Object::IsAlive(target)) return;
    auto* receiver = target->GetComponent<IInterface>();
    if (receiver == nullptr) return;
    const AudioData::Data& own = receiver->SettingsData();
    // Inline data wins over the asset; with neither given on either side, both ends are the
    // sound's own settings.
    const AudioData::Data& begin = useFilterBegin ? filterBeginData : filterBegin ? filterBegin->Values() : own;
    const AudioData::Data& final = useFilterFinal ? filterFinalData : filterFinal ? filterFinal->Values() : own;
    receiver->Filter(AudioData::Lerp(begin, final, playback.value.ToFloat()));
}

}  // namespace Quorvik::Engine

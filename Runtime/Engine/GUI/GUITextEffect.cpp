#include "Runtime/Engine/GUI/GUITextEffect.h"

#include "Runtime/Engine/Effects/EffectExtension.h"
#include "Runtime/Engine/GUI/GUIText.h"

namespace Quorvik::Engine {

GUITextEffect::~GUITextEffect() { Unlisten(); }

void GUITextEffect::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    EffectExtension::ExtStop(effect.get(), EffectStopBehavior::StopEmitting);
    if (handle.Valid()) return;
    Vantor::Ref<GUITextEffect> self(this);
    handle = GUIText::OnChange().Add([self](GUIText* text) {
        if (GUITextEffect* element = self.get()) element->Changed(text);
    });
}

void GUITextEffect::OnLifecycleDisable(bool refresh) {
    Unlisten();
    EffectExtension::ExtStop(effect.get(), EffectStopBehavior::StopEmitting);
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUITextEffect::Unlisten() {
    if (handle.Valid()) GUIText::OnChange().Remove(handle);
    handle = {};
}

void GUITextEffect::Changed(GUIText* text) {
    GUIBehaviour* watched = target.get();
    if (watched != nullptr && static_cast<GUIBehaviour*>(text) == watched) EffectExtension::ExtPlay(effect.get());
}

}  // namespace Quorvik::Engine

#include "Runtime/Engine/GUI/GUITextAnimation.h"

#include "Runtime/Engine/GUI/GUIText.h"

namespace Quorvik::Engine {

GUITextAnimation::~GUITextAnimation() { Unlisten(); }

void GUITextAnimation::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    if (handle.Valid()) return;
    Vantor::Ref<GUITextAnimation> self(this);
    handle = GUIText::OnChange().Add([self](GUIText* text) {
        if (GUITextAnimation* element = self.get()) element->Changed(text);
    });
}

void GUITextAnimation::OnLifecycleDisable(bool refresh) {
    Unlisten();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUITextAnimation::Unlisten() {
    if (handle.Valid()) GUIText::OnChange().Remove(handle);
    handle = {};
}

void GUITextAnimation::Changed(GUIText* text) {
    GUIBehaviour* watched = target.get();
    if (watched != nullptr && static_cast<GUIBehaviour*>(text) == watched) parameter.SetTrigger(animator.get());
}

}  // namespace Quorvik::Engine

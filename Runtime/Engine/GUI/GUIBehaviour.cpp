#include "Runtime/Engine/GUI/GUIBehaviour.h"

#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

GUIBehaviour::~GUIBehaviour() { Unsubscribe(); }

Vantor::RectTransform* GUIBehaviour::RectTransform() const {
    return dynamic_cast<Vantor::RectTransform*>(transform());
}

void GUIBehaviour::Awake() { events = OnLifecycleAwake() | Event::None; }

void GUIBehaviour::Start() {
    OnLifecycleStart();
    started = true;
}

void GUIBehaviour::OnEnable() {
    if (!Has(events, Event::Update) || updateHandle.Valid()) return;
    Vantor::Ref<GUIBehaviour> self(this);
    updateHandle = GUILauncher::OnUpdate().Add([self](float deltaTime, float unscaledDeltaTime) {
        GUIBehaviour* element = self.get();
        if (element != nullptr && element->started && element->isActiveAndEnabled())
            element->OnEventUpdate(deltaTime, unscaledDeltaTime);
    });
}

void GUIBehaviour::OnDisable() { Unsubscribe(); }

void GUIBehaviour::Unsubscribe() {
    if (updateHandle.Valid()) GUILauncher::OnUpdate().Remove(updateHandle);
    updateHandle = {};
}

}  // namespace Quorvik::Engine

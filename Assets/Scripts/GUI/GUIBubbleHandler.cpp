/*
 * Shows a referenced bubble when its button is clicked and hides it after a delay or on a press.
 * Enable hooks the button and the shared interact event; disable, destroy and the destructor
 * unhook them. Show starts the timer, the update feeds it, and its firing ends in Hide. The alive
 * flag, held weakly by those actions, makes them do nothing once the handler is gone.
 */
#include "Assets/Scripts/GUI/GUIBubbleHandler.h"

#include <utility>

#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

GUIBubbleHandler::~GUIBubbleHandler() {
    *alive = false;
    Unsubscribe();
}

GUIBehaviour::Event GUIBubbleHandler::OnLifecycleAwake() { return GUIBehaviour::OnLifecycleAwake() | Event::Update; }

void GUIBubbleHandler::OnLifecycleStart() {
    GUIBehaviour::OnLifecycleStart();
    if (GUIBubble* bubble = preset.get()) bubble->sceneObject()->SetActive(true);
}

void GUIBubbleHandler::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // A second enable would otherwise overwrite the handles and leave the earlier handlers
    // attached.
    Unsubscribe();
    if (GUIButton* at = button.get()) {
        clickHandle = at->OnClick.Add([this](Vantor::PointerEventData*) { Show(false, nullptr); });
        // Keeps the button that was really hooked, so removal still reaches it if the public field
        // is changed later.
        subscribed = button;
    }
    interactHandle = GUIInteractable::OnInteract().Add([this](GUIInteractable*, InteractType type) {
        if (type == InteractType::OnDown || type == InteractType::NonDown) Hide(false, nullptr);
    });
    Hide(true, nullptr);
}

void GUIBubbleHandler::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    Hide(true, nullptr);
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIBubbleHandler::OnLifecycleDestroy() {
    Unsubscribe();
    timer = nullptr;
    GUIBehaviour::OnLifecycleDestroy();
}

void GUIBubbleHandler::Unsubscribe() {
    if (GUIButton* at = subscribed.get(); at != nullptr && clickHandle.Valid()) at->OnClick.Remove(clickHandle);
    if (interactHandle.Valid()) GUIInteractable::OnInteract().Remove(interactHandle);
    clickHandle = interactHandle = {};
    subscribed = nullptr;
}

void GUIBubbleHandler::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIBehaviour::OnEventUpdate(deltaTime, unscaledDeltaTime);
    // Held here: firing drops the field.
    if (auto running = timer) running->Append(unscaledDeltaTime);
}

void GUIBubbleHandler::Show(bool immediately, Action callback) {
    GUIBubble* bubble = preset.get();
    std::weak_ptr<bool> weak = alive;
    // May run long after this call, from the bubble, so it checks the alive flag before touching
    // any member.
    Action shown = [this, weak, immediately, callback = std::move(callback)] {
        if (auto live = weak.lock(); !live || !*live) return;
        if (!autoHide) return;
        if (callback) callback();
        timer = std::make_shared<FireTimer>(hideTimer, nullptr, [this, weak, immediately](FireTimer&) {
            if (auto live = weak.lock(); !live || !*live) return;
            Hide(immediately, nullptr);
        });
    };
    // The bubble is set at once only with auto-hide on; Show(true, ...) with it off passes false.
    const bool now = autoHide && immediately;
    // With the bubble already visible only the action runs, which replaces the timer: the delay
    // starts again from zero.
    if (bubble == nullptr || bubble->IsShow()) return shown();
    bubble->Show(now, shown);
    // A bubble set at once does not call back.
    if (now) shown();
}

void GUIBubbleHandler::Hide(bool immediately, Action callback) {
    // Dropped first, so a pending delay cannot hide a bubble that is shown again later.
    timer = nullptr;
    if (GUIBubble* bubble = preset.get()) bubble->Hide(immediately, std::move(callback));
    else if (callback) callback();
}

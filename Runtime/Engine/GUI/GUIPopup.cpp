/*
 * Takes a popup from registration to teardown. Awake adds it to the debug pages and the popup
 * registry, start hides it and enables its canvas, and ShowPopup and HidePopup then play the
 * transitions. The buttons are subscribed only from show to hide, and their clicks lead through
 * ClosePopup to the inherited Hide.
 */
#include "Runtime/Engine/GUI/GUIPopup.h"


namespace Quorvik::Engine {

// Repeats the cleanup of OnLifecycleDestroy for a popup destroyed without it; handles already
// cleared there are skipped.
GUIPopup::~GUIPopup() {
    if (handlePage.Valid()) Dev::OnDebugRemove(handlePage);
    Unsubscribe();
}

GUIViewEvents<GUIPopup>& GUIPopup::Events() {
    static GUIViewEvents<GUIPopup> events;
    return events;
}
GUIRegistry<GUIPopup>& GUIPopup::GamePopups() {
    static GUIRegistry<GUIPopup> registry;
    return registry;
}
Vantor::Ref<GUIPopup>& GUIPopup::ActiveSlot() {
    static Vantor::Ref<GUIPopup> active;
    return active;
}

// Logged also when a handler left no popup active: the name is then empty.
void GUIPopup::LostActive(GUIPopup* active) {
    if (auto* log = Dev::Log()) log->Error(Tag(), "Check logic, popup must be active " + Protocol::Name(active));
}

bool GUIPopup::IsName(const std::string& check) const {
    // typeid on the object gives its most derived class, so a subclass answers to its own name.
    if (cacheName.empty()) cacheName = Dev::TypeName(typeid(*this));
    return (sceneObject() != nullptr && check == sceneObject()->name()) || check == cacheName;
}

void GUIPopup::ActivePopup(bool active) { GUIExtensions::GuiVisible(RectGroup(), active); }

void GUIPopup::ShowPopup(Action callback) {
    // The handlers and the animation may outlive the popup, so they hold a reference that can turn
    // null.
    Vantor::Ref<GUIPopup> self(this);
    // The handle check keeps a second show without a hide from subscribing twice.
    if (GUIButton* button = backButton.get(); button != nullptr && !handleBack.Valid())
        handleBack = button->OnClick.Add([self](Vantor::PointerEventData* data) {
            if (GUIPopup* popup = self.get()) popup->BackButton_OnClick(data);
        });
    if (GUIButton* button = underButton.get(); button != nullptr && !handleUnder.Valid())
        handleUnder = button->OnClick.Add([self](Vantor::PointerEventData* data) {
            if (GUIPopup* popup = self.get()) popup->UnderButton_OnOnClick(data);
        });
    auto end = [self, callback = std::move(callback)] {
        if (GUIPopup* popup = self.get()) popup->isOpen = true;
        if (callback) callback();
    };
    // Without an animation the popup is open and the callback has run before this method returns.
    if (AbstractAnimation* animation = popupAnimation.get()) animation->Forward(end);
    else end();
}

void GUIPopup::HidePopup(Action callback) {
    // Cleared before the animation starts, so a close requested while hiding does not start
    // another hide.
    isOpen = false;
    Unsubscribe();
    if (AbstractAnimation* animation = popupAnimation.get()) animation->Backward(std::move(callback));
    else if (callback) callback();
}

void GUIPopup::Unsubscribe() {
    if (GUIButton* button = backButton.get(); button != nullptr && handleBack.Valid()) button->OnClick.Remove(handleBack);
    if (GUIButton* button = underButton.get(); button != nullptr && handleUnder.Valid()) button->OnClick.Remove(handleUnder);
    // Reset even when the button is gone, so the next show can subscribe again.
    handleBack = {};
    handleUnder = {};
}

void GUIPopup::ClosePopup(Action callback) {
    // Also true during the show animation, so a back click then closes nothing; the callback still
    // runs at once.
    if (!isOpen) {
        if (callback) callback();
        return;
    }
    Vantor::Ref<GUIPopup> self(this);
    Hide(nullptr, [self, callback = std::move(callback)] {
        // Still open or in transition here means the hide did not complete; it is logged and the
        // callback runs regardless.
        if (GUIPopup* popup = self.get(); popup != nullptr && (popup->isOpen || popup->InTransition()))
            if (auto* log = Dev::Log()) log->Error(popup, "Check logic popup " + Protocol::Name(popup));
        if (callback) callback();
    });
}

void GUIPopup::BackButton_OnClick(Vantor::PointerEventData*) { ClosePopup(nullptr); }
void GUIPopup::UnderButton_OnOnClick(Vantor::PointerEventData*) { ClosePopup(nullptr); }

GUIBehaviour::Event GUIPopup::OnLifecycleAwake() {
    if (!handlePage.Valid()) {
        Vantor::Ref<GUIPopup> self(this);
        handlePage = Dev::OnDebugAdd([self](IDevDebug& debug) {
            if (GUIPopup* popup = self.get()) popup->Page(debug);
        });
    }
    // The canvas stays off until start has hidden the popup, so it is not drawn in between.
    if (Vantor::Canvas* canvas = RectCanvas()) canvas->SetEnabled(false);
    GamePopups().Add(this, Tag());
    GUIBehaviour::OnLifecycleAwake();
    return Event::None;
}

void GUIPopup::OnLifecycleStart() {
    ActivePopup(false);
    if (Vantor::Canvas* canvas = RectCanvas()) canvas->SetEnabled(true);
    if (auto* log = Dev::Log()) log->Message(this, "Active:<" + Protocol::Name(this) + ">");
    GUIBehaviour::OnLifecycleStart();
}

void GUIPopup::OnLifecycleDestroy() {
    if (handlePage.Valid()) Dev::OnDebugRemove(handlePage);
    handlePage = {};
    Unsubscribe();
    GamePopups().Remove(this);
    GUIBehaviour::OnLifecycleDestroy();
}

void GUIPopup::Page(IDevDebug& debug) { Protocol::Page(debug, "Popups"); }

}  // namespace Quorvik::Engine

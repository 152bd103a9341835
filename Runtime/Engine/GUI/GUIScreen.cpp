/*
 * Carries a full-canvas screen through its life: awake registers it and its debug page with the
 * canvas off, start hides its group and turns the canvas on, and destroy undoes both
 * registrations. In between, showing and hiding run through an optional animation and report back
 * through a callback.
 */
#include "Runtime/Engine/GUI/GUIScreen.h"


namespace Quorvik::Engine {

GUIScreen::~GUIScreen() {
    if (handlePage.Valid()) Dev::OnDebugRemove(handlePage);
}

GUIViewEvents<GUIScreen>& GUIScreen::Events() {
    static GUIViewEvents<GUIScreen> events;
    return events;
}
GUIRegistry<GUIScreen>& GUIScreen::GameScreens() {
    static GUIRegistry<GUIScreen> registry;
    return registry;
}
Vantor::Ref<GUIScreen>& GUIScreen::ActiveSlot() {
    static Vantor::Ref<GUIScreen> active;
    return active;
}

bool GUIScreen::IsName(const std::string& check) const {
    if (cacheName.empty()) cacheName = Dev::TypeName(typeid(*this));
    return (sceneObject() != nullptr && check == sceneObject()->name()) || check == cacheName;
}

void GUIScreen::ActiveScreen(bool active) { GUIExtensions::GuiVisible(RectGroup(), active); }

void GUIScreen::ShowScreen(Action callback) {
    Vantor::Ref<GUIScreen> self(this);
    auto end = [self, callback = std::move(callback)] {
        // Set before the callback runs, so the callback already sees an open screen. If the screen
        // is gone by the time the animation ends, the flag is skipped but the callback still runs.
        if (GUIScreen* screen = self.get()) screen->isOpen = true;
        if (callback) callback();
    };
    if (AbstractAnimation* animation = screenAnimation.get()) animation->Forward(end);
    else end();
}

void GUIScreen::HideScreen(Action callback) {
    // Drops before the animation starts, so a screen on its way out already counts as closed.
    isOpen = false;
    if (AbstractAnimation* animation = screenAnimation.get()) animation->Backward(std::move(callback));
    else if (callback) callback();
}

GUIBehaviour::Event GUIScreen::OnLifecycleAwake() {
    if (!handlePage.Valid()) {
        Vantor::Ref<GUIScreen> self(this);
        handlePage = Dev::OnDebugAdd([self](IDevDebug& debug) {
            if (GUIScreen* screen = self.get()) screen->Page(debug);
        });
    }
    if (Vantor::Canvas* canvas = RectCanvas()) canvas->SetEnabled(false);
    GameScreens().Add(this, Tag());
    GUIBehaviour::OnLifecycleAwake();
    return Event::None;
}

void GUIScreen::OnLifecycleStart() {
    // Hidden before the canvas is enabled, so that the canvas does not come on with the group
    // still showing.
    ActiveScreen(false);
    if (Vantor::Canvas* canvas = RectCanvas()) canvas->SetEnabled(true);
    if (auto* log = Dev::Log()) log->Message(this, "Active:<" + Protocol::Name(this) + ">");
    GUIBehaviour::OnLifecycleStart();
}

void GUIScreen::OnLifecycleDestroy() {
    if (handlePage.Valid()) Dev::OnDebugRemove(handlePage);
    // Emptied so that the destructor does not remove the page a second time.
    handlePage = {};
    GameScreens().Remove(this);
    GUIBehaviour::OnLifecycleDestroy();
}

void GUIScreen::Page(IDevDebug& debug) { Protocol::Page(debug, "Screens"); }

}  // namespace Quorvik::Engine

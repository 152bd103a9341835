/*
 * Switches between HUDs so that one static slot names the active one. Show hides the previous HUD,
 * makes the new one visible, stores it in the slot, runs the caller's handler and then opens it.
 * Hide runs its handler first, then closes the HUD, makes it invisible and empties the slot.
 * Handlers and listeners can destroy a HUD, so both keep a Ref and look at it again before going
 * on.
 */
#include "Runtime/Engine/GUI/GUIHud.h"

#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

GUIHud::~GUIHud() {
    // Covers an object that goes away without OnLifecycleDestroy; that method resets the handle,
    // so the page is not removed twice.
    if (handlePage.Valid()) Dev::OnDebugRemove(handlePage);
}

Vantor::Event<GUIHud*>& GUIHud::OnDidShow() {
    static Vantor::Event<GUIHud*> event;
    return event;
}
Vantor::Event<GUIHud*>& GUIHud::OnDidHide() {
    static Vantor::Event<GUIHud*> event;
    return event;
}
GUIRegistry<GUIHud>& GUIHud::GameHuds() {
    static GUIRegistry<GUIHud> registry;
    return registry;
}
Vantor::Ref<GUIHud>& GUIHud::ActiveSlot() {
    static Vantor::Ref<GUIHud> active;
    return active;
}

std::string GUIHud::Name() const { return sceneObject() != nullptr ? sceneObject()->name() : ""; }

bool GUIHud::IsName(const std::string& check) const {
    // typeid of the object gives its concrete type, so a derived HUD matches its own type name.
    // The name is built on first use and kept.
    if (cacheName.empty()) cacheName = Dev::TypeName(typeid(*this));
    return (sceneObject() != nullptr && check == sceneObject()->name()) || check == cacheName;
}

void GUIHud::Show(GUIHud* hud, const std::string& requested, Handler prepare) {
    if (hud == nullptr) {
        if (auto* log = Dev::Log()) log->Error("GUIHud", "Check logic, doesn't exist " + requested);
        return;
    }
    Vantor::Ref<GUIHud> held(hud);
    GUIHud* active = nullptr;
    // Showing the active HUD again raises no event: the handler still runs, and ShowHud follows
    // only if the HUD was closed.
    if (Active(active) && active == hud) {
        if (auto* log = Dev::Log()) log->Warning("GUIHud", "Check logic, already showed " + hud->Name());
        if (prepare) prepare(hud);
        if (held.get() && !hud->IsOpen()) hud->ShowHud();
        return;
    }
    Hide(nullptr);
    if (held.get() == nullptr) return;
    hud->ActiveHud(true);
    // Filled before the handler runs, so Active() already answers with the new HUD inside it.
    ActiveSlot() = held;
    if (prepare) prepare(hud);
    if (held.get() == nullptr) return;
    if (!hud->IsOpen()) hud->ShowHud();
    if (auto* log = Dev::Log()) log->Message(hud, "OnDidShow");
    OnDidShow().Raise(hud);
}

void GUIHud::Hide(Handler prepare) {
    GUIHud* hud = nullptr;
    if (!Active(hud)) return;
    Vantor::Ref<GUIHud> held(hud);
    if (prepare) prepare(hud);
    if (held.get() == nullptr) return;
    if (hud->IsOpen()) hud->HideHud();
    hud->ActiveHud(false);
    // Emptied before OnDidHide, so listeners find no active HUD.
    ActiveSlot() = nullptr;
    if (auto* log = Dev::Log()) log->Message(hud, "OnDidHide");
    OnDidHide().Raise(hud);
}

void GUIHud::ActiveHud(bool active) { GUIExtensions::GuiVisible(RectGroup(), active); }

GUIBehaviour::Event GUIHud::OnLifecycleAwake() {
    if (!handlePage.Valid()) {
        Vantor::Ref<GUIHud> self(this);
        handlePage = Dev::OnDebugAdd([self](IDevDebug& debug) {
            if (GUIHud* hud = self.get()) hud->Page(debug);
        });
    }
    // The canvas stays off until OnLifecycleStart has made the HUD invisible; otherwise it could
    // be drawn in between.
    if (Vantor::Canvas* canvas = RectCanvas()) canvas->SetEnabled(false);
    GameHuds().Add(this, "GUIHud");
    GUIBehaviour::OnLifecycleAwake();
    return Event::None;
}

void GUIHud::OnLifecycleStart() {
    ActiveHud(false);
    if (Vantor::Canvas* canvas = RectCanvas()) canvas->SetEnabled(true);
    if (auto* log = Dev::Log()) log->Message(this, "Active:<" + Name() + ">");
    GUIBehaviour::OnLifecycleStart();
}

void GUIHud::OnLifecycleDestroy() {
    if (handlePage.Valid()) Dev::OnDebugRemove(handlePage);
    handlePage = {};
    GameHuds().Remove(this);
    GUIBehaviour::OnLifecycleDestroy();
}

void GUIHud::Page(IDevDebug& debug) {
    debug.Menu("HUD", [](IDevMenu& menu) {
        menu.Window("Show", [](IDevWindow& window) {
            for (GUIHud* hud : All()) {
                Vantor::Ref<GUIHud> held(hud);
                // The button keeps a Ref because the HUD may be gone when it is pressed.
                window.Button(hud->Name(), [held] {
                    if (GUIHud* live = held.get()) Show(live, Dev::TypeName(typeid(*live)), nullptr);
                });
            }
        });
        menu.Button("Hide", [] { Hide(); });
    });
}

}  // namespace Quorvik::Engine

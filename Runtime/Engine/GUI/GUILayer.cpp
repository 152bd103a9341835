/*
 * Runs the show and hide sequences of layers. Showing makes the layer visible before ShowLayer
 * starts; hiding waits for HideLayer to finish before visibility is dropped. The base versions
 * finish at once, but an override may call back later, so the sequences hold a Ref instead of
 * relying on the pointer. Layers enter the registry on awake and leave it on destroy.
 */
#include "Runtime/Engine/GUI/GUILayer.h"

#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

Vantor::Event<GUILayer*>& GUILayer::OnWillShow() {
    static Vantor::Event<GUILayer*> event;
    return event;
}
Vantor::Event<GUILayer*>& GUILayer::OnDidShow() {
    static Vantor::Event<GUILayer*> event;
    return event;
}
Vantor::Event<GUILayer*>& GUILayer::OnDidHide() {
    static Vantor::Event<GUILayer*> event;
    return event;
}
GUIRegistry<GUILayer>& GUILayer::GameLayers() {
    static GUIRegistry<GUILayer> registry;
    return registry;
}

GUILayer::~GUILayer() {
    if (handlePage.Valid()) Dev::OnDebugRemove(handlePage);
}

void GUILayer::ShowSequence(GUILayer* layer, Action callback) {
    Vantor::Ref<GUILayer> held(layer);
    OnWillShow().Raise(layer);
    // A listener may have destroyed the layer; the sequence then ends without OnDidShow and
    // without the callback.
    if (held.get() == nullptr) return;
    layer->ActiveLayer(true);
    layer->ShowLayer([held, callback = std::move(callback)] {
        // Listeners receive null if the layer died before its showing finished.
        OnDidShow().Raise(held.get());
        if (callback) callback();
    });
}

void GUILayer::HideSequence(GUILayer* layer, Action callback) {
    Vantor::Ref<GUILayer> held(layer);
    layer->HideLayer([held, callback = std::move(callback)] {
        if (GUILayer* live = held.get()) live->ActiveLayer(false);
        OnDidHide().Raise(held.get());
        if (callback) callback();
    });
}

void GUILayer::ActiveLayer(bool active) { GUIExtensions::GuiVisible(RectGroup(), active); }

void GUILayer::ShowLayer(Action callback) {
    // Set before the callback, so OnDidShow listeners already see the layer as open.
    isOpen = true;
    if (callback) callback();
}

void GUILayer::HideLayer(Action callback) {
    isOpen = false;
    if (callback) callback();
}

GUIBehaviour::Event GUILayer::OnLifecycleAwake() {
    if (!handlePage.Valid()) {
        Vantor::Ref<GUILayer> self(this);
        handlePage = Dev::OnDebugAdd([self](IDevDebug& debug) {
            if (GUILayer* layer = self.get()) layer->Page(debug);
        });
    }
    GameLayers().Add(this, "GUILayer");
    return GUIBehaviour::OnLifecycleAwake();
}

void GUILayer::OnLifecycleStart() {
    GUIBehaviour::OnLifecycleStart();
    // Applied directly and not through the sequences, so this code raises none of the three static
    // events. None leaves the layer as it is.
    if (behaviourOnAwake == Behaviour::Hide) {
        HideLayer(nullptr);
        ActiveLayer(false);
    } else if (behaviourOnAwake == Behaviour::Show) {
        ActiveLayer(true);
        ShowLayer(nullptr);
    }
}

void GUILayer::OnLifecycleDestroy() {
    if (handlePage.Valid()) Dev::OnDebugRemove(handlePage);
    // Reset so that the destructor does not remove the page a second time.
    handlePage = {};
    GameLayers().Remove(this);
    GUIBehaviour::OnLifecycleDestroy();
}

void GUILayer::Page(IDevDebug& debug) {
    debug.Menu("Layers", [](IDevMenu& menu) {
        auto list = [](IDevWindow& window, bool show) {
            for (GUILayer* layer : All()) {
                Vantor::Ref<GUILayer> held(layer);
                window.Button(layer->sceneObject()->name(), [held, show] {
                    if (GUILayer* live = held.get()) show ? ShowSequence(live, nullptr) : HideSequence(live, nullptr);
                });
            }
        };
        // The helper is captured by copy because it is local to the menu callback, which may have
        // returned by the time the window is filled.
        menu.Window("Show", [list](IDevWindow& window) { list(window, true); });
        menu.Window("Hide", [list](IDevWindow& window) { list(window, false); });
    });
}

}  // namespace Quorvik::Engine

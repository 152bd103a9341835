/*
 * Shows and hides layers by concrete type. The templates look the layer up in the static registry
 * and hand it to ShowSequence or HideSequence, which drive the virtual ShowLayer and HideLayer.
 * Completion travels through callbacks, so a caller must not assume that a layer has finished
 * opening when Show returns.
 */
#pragma once

#include <functional>
#include <vector>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIRegistry.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// A full-canvas container that may be open beside any number of others; one per concrete type
// is registered while it lives, and it is shown and hidden by type.
class GUILayer : public GUIBehaviour {
public:
    enum class Behaviour : int32_t { None = 0, Show = 1, Hide = 2 };
    using Action = std::function<void()>;

    // Takes effect in OnLifecycleStart, after the layer has been registered on awake.
    Behaviour behaviourOnAwake = Behaviour::None;
    Vantor::Ref<Vantor::RectTransform> audioIconPosition;

    GUILayer() = default;
    // A copy keeps the scene data; its registration and open mark start over.
    GUILayer(const GUILayer& other)
        : GUIBehaviour(other), behaviourOnAwake(other.behaviourOnAwake), audioIconPosition(other.audioIconPosition) {}
    ~GUILayer() override;

    static Vantor::Event<GUILayer*>& OnWillShow();
    static Vantor::Event<GUILayer*>& OnDidShow();
    static Vantor::Event<GUILayer*>& OnDidHide();
    static GUIRegistry<GUILayer>& GameLayers();

    template <class T>
    static T* Layer() {
        return GameLayers().Resolve<T>();
    }
    // Writes layer in either case, null when none is resolved.
    template <class T>
    static bool TryLayer(T*& layer) {
        layer = Layer<T>();
        return layer != nullptr;
    }
    template <class T>
    static void Show(std::function<void(T*)> callback) {
        T* layer = Layer<T>();
        if (layer == nullptr) {
            // The callback runs even without a layer, so a caller that waits for it still goes on.
            if (callback) callback(nullptr);
            return;
        }
        Vantor::Ref<GUILayer> held(layer);
        ShowSequence(layer, [held, callback] {
            // The Ref is read only on completion, so a layer destroyed meanwhile arrives as null.
            if (callback) callback(dynamic_cast<T*>(held.get()));
        });
    }
    // A call without arguments lands here, since the typed overload has no default.
    template <class T>
    static void Show(Action callback = nullptr) {
        GUILayer* layer = Layer<T>();
        if (layer == nullptr) {
            if (callback) callback();
            return;
        }
        ShowSequence(layer, std::move(callback));
    }
    template <class T>
    static void Hide(Action callback = nullptr) {
        GUILayer* layer = Layer<T>();
        if (layer == nullptr) {
            if (callback) callback();
            return;
        }
        HideSequence(layer, std::move(callback));
    }
    static std::vector<GUILayer*> All() { return GameLayers().All(); }

    static void ShowSequence(GUILayer* layer, Action callback);
    // The layer must not be null; Hide tests this before calling.
    static void HideSequence(GUILayer* layer, Action callback);

    virtual bool IsOpen() const { return isOpen; }
    virtual void ActiveLayer(bool active);
    // An override has to run the callback once it is done: OnDidShow and the caller's own callback
    // depend on it.
    virtual void ShowLayer(Action callback);
    // The same holds here, and the layer also stays visible until the callback runs.
    virtual void HideLayer(Action callback);
    Vantor::RectTransform* AudioIconPosition() const { return audioIconPosition.get(); }

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleStart() override;
    void OnLifecycleDestroy() override;

    bool isOpen = false;

private:
    void Page(IDevDebug& debug);
    Vantor::EventHandle handlePage;
};

}  // namespace Quorvik::Engine

#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Events/Event.h"
#include "Vantor/UI/ClipperRegistry.h"

namespace Quorvik::Engine {

// Passes what happens to its rectangle (size, parents, children, canvases, animation and moves
// seen by the clipping pass) on to code outside the interface: as its own events, and to the
// matching interface on a component of the proxy target. Nothing is passed before it started.
class GUIProxy : public GUIBehaviour, public Vantor::IClipper {
public:
    using ProxyEvent = Vantor::Event<GUIProxy*>;

    // One per notification, for components of the proxy target.
    struct ICanvasHierarchyChanged {
        virtual ~ICanvasHierarchyChanged() = default;
        virtual void OnProxy(GUIProxy* proxy) = 0;
    };
    struct ICanvasGroupChanged {
        virtual ~ICanvasGroupChanged() = default;
        virtual void OnProxy(GUIProxy* proxy) = 0;
    };
    struct IRectTransformDimensionsChange {
        virtual ~IRectTransformDimensionsChange() = default;
        virtual void OnProxy(GUIProxy* proxy) = 0;
    };
    struct IBeforeTransformParentChanged {
        virtual ~IBeforeTransformParentChanged() = default;
        virtual void OnProxy(GUIProxy* proxy) = 0;
    };
    struct ITransformParentChanged {
        virtual ~ITransformParentChanged() = default;
        virtual void OnProxy(GUIProxy* proxy) = 0;
    };
    struct ITransformChildrenChanged {
        virtual ~ITransformChildrenChanged() = default;
        virtual void OnProxy(GUIProxy* proxy) = 0;
    };
    struct IDidApplyAnimationProperties {
        virtual ~IDidApplyAnimationProperties() = default;
        virtual void OnProxy(GUIProxy* proxy) = 0;
    };
    struct IPerformClipping {
        virtual ~IPerformClipping() = default;
        virtual void OnProxy(GUIProxy* proxy) = 0;
    };

    GUIProxy() = default;
    // A copy keeps the target, not the subscribers.
    GUIProxy(const GUIProxy& other) : GUIBehaviour(other), proxy(other.proxy) {}
    ~GUIProxy() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIProxy>(*this); }

    ProxyEvent OnProxyCanvasHierarchyChanged;
    ProxyEvent OnProxyCanvasGroupChanged;
    ProxyEvent OnProxyRectTransformDimensionsChange;
    ProxyEvent OnProxyBeforeTransformParentChanged;
    ProxyEvent OnProxyTransformParentChanged;
    ProxyEvent OnProxyTransformChildrenChanged;
    ProxyEvent OnProxyDidApplyAnimationProperties;
    ProxyEvent OnProxyPerformClipping;

    Vantor::SceneObject* Proxy() const { return proxy.get(); }
    void Proxy(Vantor::SceneObject* target) { proxy = Vantor::Ref<Vantor::SceneObject>(target); }

    template <class T>
    bool TryGetProxy(T*& component) const {
        const Vantor::SceneObject* target = proxy.get();
        component = target != nullptr ? target->GetComponent<T>() : nullptr;
        return component != nullptr;
    }

    // Called by the clipping pass while registered.
    void PerformClipping() override;

protected:
    void Awake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnLifecycleDestroy() override;
    void OnVantorRectTransformDimensionsChange(bool active) override;
    void OnVantorBeforeTransformParentChanged(bool active) override;
    void OnVantorTransformParentChanged(bool active) override;
    void OnVantorTransformChildrenChanged(bool active) override;
    void OnVantorDidApplyAnimationProperties(bool active) override;
    void OnVantorCanvasGroupChanged(bool active) override;
    void OnVantorCanvasHierarchyChanged(bool active) override;

private:
    template <class Target>
    void Pass(ProxyEvent& event) {
        Vantor::Ref<GUIProxy> self(this);
        event.Raise(this);
        Target* target = nullptr;
        if (self.get() != nullptr && TryGetProxy(target)) target->OnProxy(this);
    }

    Vantor::Ref<Vantor::SceneObject> proxy;
};

}  // namespace Quorvik::Engine

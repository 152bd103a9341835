/*
 * Gives typed access to the one active HUD. The templates resolve an instance from the registry,
 * wrap the typed handler with Cast and pass both to the private Show, while the Active overloads
 * read the shared slot. The base ShowHud and HideHud set isOpen, so an override that skips them
 * leaves IsOpen() unchanged.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIRegistry.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// The frame around a scene's screens; one is active at a time and switches within the call.
class GUIHud : public GUIBehaviour {
public:
    using Handler = std::function<void(GUIHud*)>;

    GUIHud() = default;
    // A copy keeps the scene data; its registration starts over.
    GUIHud(const GUIHud& other) : GUIBehaviour(other) {}
    ~GUIHud() override;

    static Vantor::Event<GUIHud*>& OnDidShow();
    static Vantor::Event<GUIHud*>& OnDidHide();
    static GUIRegistry<GUIHud>& GameHuds();
    static Vantor::Ref<GUIHud>& ActiveSlot();

    template <class T>
    static void Show(std::function<void(T*)> prepare = nullptr) {
        // The type name serves only the error message when no HUD was resolved.
        Show(GameHuds().Resolve<T>(), Dev::TypeName(typeid(T)), Cast(std::move(prepare)));
    }
    static void Show(std::type_index type, const std::function<bool(GUIHud*)>& match, const std::string& name, Handler prepare) {
        Show(GameHuds().Resolve(type, match, name), name, std::move(prepare));
    }
    // Hides the active HUD whether or not it is a T; if it is not, the handler receives null.
    template <class T>
    static void Hide(std::function<void(T*)> prepare) {
        Hide(Cast(std::move(prepare)));
    }
    static void Hide(Handler prepare = nullptr);
    // Writes hud in either case, null when no HUD is active.
    static bool Active(GUIHud*& hud) {
        hud = GUIRegistry<GUIHud>::Live(ActiveSlot().get());
        return hud != nullptr;
    }
    template <class T>
    static bool Active() {
        return dynamic_cast<T*>(GUIRegistry<GUIHud>::Live(ActiveSlot().get())) != nullptr;
    }
    // An active HUD of another type also gives null and false.
    template <class T>
    static bool Active(T*& hud) {
        hud = dynamic_cast<T*>(GUIRegistry<GUIHud>::Live(ActiveSlot().get()));
        return hud != nullptr;
    }
    static std::vector<GUIHud*> All() { return GameHuds().All(); }

    bool IsName(const std::string& check) const;
    bool IsOpen() const { return isOpen; }

    virtual void ActiveHud(bool active);
    virtual void ShowHud() { isOpen = true; }
    virtual void HideHud() { isOpen = false; }

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleStart() override;
    void OnLifecycleDestroy() override;

    bool isOpen = false;
    mutable std::string cacheName;

private:
    static void Show(GUIHud* hud, const std::string& requested, Handler prepare);
    template <class T>
    static Handler Cast(std::function<void(T*)> typed) {
        // An empty handler must stay empty: wrapped, it would pass the `if (prepare)` tests and
        // then throw when called.
        if (!typed) return nullptr;
        return [typed = std::move(typed)](GUIHud* hud) { typed(dynamic_cast<T*>(hud)); };
    }
    std::string Name() const;
    void Page(IDevDebug& debug);
    Vantor::EventHandle handlePage;
};

}  // namespace Quorvik::Engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Runtime/Engine/Components/AbstractAnimation.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIViewProtocol.h"

namespace Quorvik::Engine {

// The main full-canvas view of a scene state; one is active at a time, switched by the view
// protocol with its events, merged calls and callbacks.
class GUIScreen : public GUIBehaviour {
public:
    using Action = std::function<void()>;
    using Handler = std::function<void(GUIScreen*)>;
    using Protocol = GUIViewProtocol<GUIScreen>;

    Vantor::Ref<AbstractAnimation> screenAnimation;
    Vantor::Ref<Vantor::RectTransform> audioIconPosition;

    GUIScreen() = default;
    // A copy keeps the scene data; its registration and transitions start over.
    GUIScreen(const GUIScreen& other)
        : GUIBehaviour(other), screenAnimation(other.screenAnimation), audioIconPosition(other.audioIconPosition) {}
    ~GUIScreen() override;

    static GUIViewEvents<GUIScreen>& Events();
    static GUIRegistry<GUIScreen>& GameScreens();
    static Vantor::Ref<GUIScreen>& ActiveSlot();

    template <class T>
    static void Show(std::function<void(T*)> prepare = nullptr, std::function<void(T*)> callback = nullptr) {
        Protocol::Show(GameScreens().Resolve<T>(), Dev::TypeName(typeid(T)), Cast(std::move(prepare)), Cast(std::move(callback)));
    }
    // A run-time type: exact, else the first registered screen that match accepts.
    static void Show(std::type_index type, const std::function<bool(GUIScreen*)>& match, const std::string& name,
                     Handler prepare, Handler callback) {
        Protocol::Show(GameScreens().Resolve(type, match, name), name, std::move(prepare), std::move(callback));
    }
    template <class T>
    static void Hide(std::function<void(T*)> prepare = nullptr, Action callback = nullptr) {
        Protocol::Hide(Cast(std::move(prepare)), std::move(callback));
    }
    static void Hide(Handler prepare = nullptr, Action callback = nullptr) { Protocol::Hide(std::move(prepare), std::move(callback)); }
    static bool Active(GUIScreen*& screen) {
        screen = Protocol::Active();
        return screen != nullptr;
    }
    template <class T>
    static bool Active() {
        return dynamic_cast<T*>(Protocol::Active()) != nullptr;
    }
    template <class T>
    static bool Active(T*& screen) {
        screen = dynamic_cast<T*>(Protocol::Active());
        return screen != nullptr;
    }
    static std::vector<GUIScreen*> All() { return GameScreens().All(); }

    bool IsName(const std::string& check) const;
    bool IsOpen() const { return isOpen; }
    bool InTransition() const { return inShowing || inHiding; }
    Vantor::RectTransform* AudioIconPosition() const { return audioIconPosition.get(); }

    virtual void ActiveScreen(bool active);
    virtual void ShowScreen(Action callback);
    virtual void HideScreen(Action callback);

    // The protocol's hooks.
    static const char* Tag() { return "GUIScreen"; }
    static const char* InHiding() { return "Check logic, screen in hiding "; }
    static const char* InShowing() { return "Check logic, screen in showing "; }
    static void Activate(GUIScreen* screen, bool active) { screen->ActiveScreen(active); }
    static void Play(GUIScreen* screen, bool show, Action end) { show ? screen->ShowScreen(std::move(end)) : screen->HideScreen(std::move(end)); }
    static void LostActive(GUIScreen*) {}

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleStart() override;
    void OnLifecycleDestroy() override;

    bool isOpen = false;
    bool inShowing = false;
    bool inHiding = false;
    ValueAction shows;
    ValueAction hides;
    mutable std::string cacheName;

private:
    friend class GUIViewProtocol<GUIScreen>;
    template <class T>
    static Handler Cast(std::function<void(T*)> typed) {
        if (!typed) return nullptr;
        return [typed = std::move(typed)](GUIScreen* screen) { typed(dynamic_cast<T*>(screen)); };
    }
    void Page(IDevDebug& debug);
    Vantor::EventHandle handlePage;
};

}  // namespace Quorvik::Engine

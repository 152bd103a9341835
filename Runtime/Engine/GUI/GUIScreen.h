/*
 * Declares the screen type together with the static hooks the shared view protocol works through.
 * Activate and Play forward to the virtual ActiveScreen, ShowScreen and HideScreen, so a derived
 * screen changes its look or transition by overriding those virtuals rather than the hooks.
 */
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
class GUIScreen : public GUIBehaviour, public GUIViewFacade<GUIScreen> {
public:
    using Action = GUIViewFacade::Action;
    using Handler = GUIViewFacade::Handler;
    using Protocol = GUIViewFacade::Protocol;

    // Optional; without it ShowScreen and HideScreen finish at once, inside the call.
    Vantor::Ref<AbstractAnimation> screenAnimation;
    Vantor::Ref<Vantor::RectTransform> audioIconPosition;

    GUIScreen() = default;
    // A copy keeps the scene data; its registration and transitions start over.
    GUIScreen(const GUIScreen& other)
        : GUIBehaviour(other),
          GUIViewFacade(other),
          screenAnimation(other.screenAnimation),
          audioIconPosition(other.audioIconPosition) {}
    ~GUIScreen() override;

    static GUIViewEvents<GUIScreen>& Events();
    static GUIRegistry<GUIScreen>& GameScreens();
    static Vantor::Ref<GUIScreen>& ActiveSlot();

    // The facade's registry.
    static GUIRegistry<GUIScreen>& Registry() { return GameScreens(); }

    bool IsName(const std::string& check) const;
    bool IsOpen() const { return isOpen; }
    bool InTransition() const { return inShowing || inHiding; }
    Vantor::RectTransform* AudioIconPosition() const { return audioIconPosition.get(); }

    virtual void ActiveScreen(bool active);
    // An override has to run the callback when the screen is shown and set isOpen itself if it
    // does not call the base, since IsOpen reads nothing else.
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
    // Filled by the const IsName on first use, hence mutable; a copy starts with it empty and
    // derives it again.
    mutable std::string cacheName;

private:
    // Opens the protected state to the protocol, including inShowing and inHiding, which this
    // class itself only reads.
    friend class GUIViewProtocol<GUIScreen>;
    void Page(IDevDebug& debug);
    Vantor::EventHandle handlePage;
};

}  // namespace Quorvik::Engine

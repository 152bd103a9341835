/*
 * Joins a dialog's scene references with the state and static hooks that the view protocol works
 * through. The protocol reaches a popup by Activate and Play, which forward to virtual methods a
 * subclass can replace. Events, registry and active slot are static and so shared by all popups,
 * while the open flag, transition flags and handles belong to each one.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Runtime/Engine/Components/AbstractAnimation.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIViewProtocol.h"

namespace Quorvik::Engine {

// A dialog above the active screen; one is active at a time, switched by the screens' protocol,
// and closed by itself, its back button or its backdrop.
class GUIPopup : public GUIBehaviour, public GUIViewFacade<GUIPopup> {
public:
    using Action = GUIViewFacade::Action;
    using Handler = GUIViewFacade::Handler;
    using Protocol = GUIViewFacade::Protocol;

    // These references may be left empty: a missing button is not subscribed, and a missing
    // animation makes show and hide finish at once.
    Vantor::Ref<GUIButton> backButton;
    Vantor::Ref<GUIButton> underButton;
    Vantor::Ref<AbstractAnimation> popupAnimation;
    Vantor::Ref<Vantor::RectTransform> audioIconPosition;

    GUIPopup() = default;
    // A copy keeps the scene data; its registration, transitions and subscriptions start over.
    GUIPopup(const GUIPopup& other)
        : GUIBehaviour(other),
          GUIViewFacade(other),
          backButton(other.backButton),
          underButton(other.underButton),
          popupAnimation(other.popupAnimation),
          audioIconPosition(other.audioIconPosition) {}
    ~GUIPopup() override;

    static GUIViewEvents<GUIPopup>& Events();
    static GUIRegistry<GUIPopup>& GamePopups();
    static Vantor::Ref<GUIPopup>& ActiveSlot();

    // The facade's registry.
    static GUIRegistry<GUIPopup>& Registry() { return GamePopups(); }

    bool IsName(const std::string& check) const;
    bool IsOpen() const { return isOpen; }
    bool InTransition() const { return inShowing || inHiding; }
    Vantor::RectTransform* AudioIconPosition() const { return audioIconPosition.get(); }
    GUIButton* BackButton() const { return backButton.get(); }
    GUIButton* UnderButton() const { return underButton.get(); }

    virtual void ActivePopup(bool active);
    // An override has to set isOpen and run the callback at the end, as the base does; with isOpen
    // left false, ClosePopup never hides the popup.
    virtual void ShowPopup(Action callback);
    // An override has to clear isOpen, or ClosePopup logs an error once hiding ends.
    virtual void HidePopup(Action callback);
    virtual void ClosePopup(Action callback);
    virtual void BackButton_OnClick(Vantor::PointerEventData* eventData);
    virtual void UnderButton_OnOnClick(Vantor::PointerEventData* eventData);

    // The protocol's hooks.
    static const char* Tag() { return "GUIPopup"; }
    static const char* InHiding() { return "Check logic, popup in hiding "; }
    static const char* InShowing() { return "Check logic, popup in showing "; }
    static void Activate(GUIPopup* popup, bool active) { popup->ActivePopup(active); }
    static void Play(GUIPopup* popup, bool show, Action end) { show ? popup->ShowPopup(std::move(end)) : popup->HidePopup(std::move(end)); }
    static void LostActive(GUIPopup* active);

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleStart() override;
    void OnLifecycleDestroy() override;

    // True from the end of the show animation to the start of the hide, so false during both.
    bool isOpen = false;
    bool inShowing = false;
    bool inHiding = false;
    ValueAction shows;
    ValueAction hides;
    // Mutable because the const IsName fills it on first use.
    mutable std::string cacheName;

private:
    // Gives the protocol access to the protected transition state above.
    friend class GUIViewProtocol<GUIPopup>;
    void Unsubscribe();
    void Page(IDevDebug& debug);
    // A valid handle doubles as the mark of a live subscription. The page handle lasts from awake
    // to destroy, the button handles from show to hide.
    Vantor::EventHandle handlePage, handleBack, handleUnder;
};

}  // namespace Quorvik::Engine

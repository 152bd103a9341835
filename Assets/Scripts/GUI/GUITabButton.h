/*
 * Declares a tab that reports clicks through OnChange and stores its selection separately, so code
 * outside the tab can decide which one becomes selected. Select changes the state and the looks
 * together, while Setup touches the looks alone.
 */
#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

// A tab of a popup: a button with a selected and an unselected look, exactly one of them shown.
class GUITabButton : public Quorvik::Engine::GUIInteractable {
public:
    Vantor::Event<GUITabButton*> OnChange;
    Vantor::Ref<Quorvik::Engine::GUIButton> button;
    Vantor::Ref<Vantor::Component> group;
    Vantor::Ref<Vantor::RectTransform> contentSelected, contentUnselected;
    bool isSelected = false;

    GUITabButton() = default;
    // Leaves out OnChange, clickHandle and subscribed: with those copied, destroying the copy
    // could remove the original's listener from the button both refer to.
    GUITabButton(const GUITabButton& other)
        : GUIInteractable(other), button(other.button), group(other.group), contentSelected(other.contentSelected),
          contentUnselected(other.contentUnselected), isSelected(other.isSelected) {}
    ~GUITabButton() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUITabButton>(*this); }

    bool IsSelected() const { return isSelected; }
    Vantor::Component* Group() const { return group.get(); }
    void Group(Vantor::Component* value) { group = Vantor::Ref<Vantor::Component>(value); }
    // Whether the selection changed.
    bool Select(bool value);
    // The looks only.
    void Setup(bool selected);
    void PressClick();
    void FireSetState() override;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void Unsubscribe();
    Vantor::EventHandle clickHandle;
    // The button clickHandle was added to. It is kept apart from button, which can be reassigned
    // while the subscription lasts.
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
};

/*
 * Forwards button clicks as OnClick with the tab as argument, and applies the selection in two
 * steps. IsSelected stores the value and sets lateCallback; the post-update event then calls
 * Refresh, which switches the objects and clears the flag. Several changes before one post-update
 * therefore cost a single redraw, and the last value wins.
 */
#include "Assets/Scripts/GUI/GUITabScreen.h"

#include "Runtime/Engine/Extensions/ComponentExtension.h"

using namespace Quorvik::Engine;

GUITabScreen::GUITabScreen(const GUITabScreen& other)
    : GUIBehaviour(other),
      button(other.button),
      content(other.content),
      buttonSelected(other.buttonSelected),
      buttonUnselected(other.buttonUnselected),
      isSelected(other.isSelected) {}

GUITabScreen::~GUITabScreen() { Unsubscribe(); }

void GUITabScreen::IsSelected(bool value) {
    isSelected = value;
    lateCallback = true;
}

// Adds PostUpdate to the events the base asks for; the delayed redraw depends on it.
GUIBehaviour::Event GUITabScreen::OnLifecycleAwake() { return GUIBehaviour::OnLifecycleAwake() | Event::PostUpdate; }

void GUITabScreen::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    Unsubscribe();
    if (GUIButton* at = button.get()) {
        Vantor::Ref<GUITabScreen> self(this);
        subscribed = button;
        handleClick = at->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUITabScreen* tab = self.get()) tab->OnClick.Raise(tab);
        });
    }
    // Marks the current value again, so the looks are redrawn after enabling even if it did not
    // change.
    IsSelected(isSelected);
}

void GUITabScreen::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    isSelected = false;
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUITabScreen::OnEventPostUpdate(float, float) {
    if (lateCallback) Refresh();
}

void GUITabScreen::Refresh() {
    ComponentExtension::ExtSetActive(buttonSelected.get(), isSelected);
    ComponentExtension::ExtSetActive(buttonUnselected.get(), !isSelected);
    for (auto it = content.rbegin(); it != content.rend(); ++it) ComponentExtension::ExtSetActive(it->get(), isSelected);
    lateCallback = false;
}

void GUITabScreen::Unsubscribe() {
    if (GUIButton* at = subscribed.get(); at != nullptr && handleClick.Valid()) at->OnClick.Remove(handleClick);
    handleClick = {};
    subscribed = nullptr;
}

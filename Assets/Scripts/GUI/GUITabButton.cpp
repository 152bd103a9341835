/*
 * Relays clicks on the button to OnChange, passing the tab itself, and keeps the two contents in
 * step with isSelected. A click leaves isSelected alone; the selection changes through Select,
 * which redraws by way of Setup. The click subscription lasts from enable to disable or
 * destruction.
 */
#include "Assets/Scripts/GUI/GUITabButton.h"

using namespace Quorvik::Engine;

GUITabButton::~GUITabButton() { Unsubscribe(); }

void GUITabButton::Unsubscribe() {
    // Removes from the button that was subscribed to, as the public button field may point
    // elsewhere by now.
    if (GUIButton* at = subscribed.get()) at->OnClick.Remove(clickHandle);
    subscribed = Vantor::Ref<GUIButton>();
}

void GUITabButton::OnLifecycleEnable(bool refresh) {
    GUIInteractable::OnLifecycleEnable(refresh);
    // Drops an earlier subscription, so enabling twice in a row does not raise OnChange twice per
    // click.
    Unsubscribe();
    if (GUIButton* at = button.get()) {
        Vantor::Ref<GUITabButton> self(this);
        clickHandle = at->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUITabButton* tab = self.get()) tab->OnChange.Raise(tab);
        });
        subscribed = button;
    }
    Setup(isSelected);
}

void GUITabButton::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    Setup(isSelected);
    GUIInteractable::OnLifecycleDisable(refresh);
}

bool GUITabButton::Select(bool value) {
    if (value == isSelected) return false;
    isSelected = value;
    Setup(value);
    return true;
}

void GUITabButton::Setup(bool selected) {
    GUIExtensions::GuiSetActive(contentSelected.get(), selected);
    GUIExtensions::GuiSetActive(contentUnselected.get(), !selected);
}

void GUITabButton::PressClick() {
    if (GUIButton* at = button.get()) at->PressClick(nullptr);
}

void GUITabButton::FireSetState() {
    if (GUIButton* at = button.get()) at->Interact(Interact());
    stateChange.Raise();
}

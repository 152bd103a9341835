/*
 * Switches a stage cell between its three images by turning all of them off and then one on.
 */
#include "Assets/Scripts/GUI/GUIStageLevelIndicatorCell.h"

namespace {

void Active(const Vantor::Ref<Vantor::SceneObject>& image, bool active) {
    if (Vantor::SceneObject* object = image.get(); object != nullptr && object->activeSelf() != active)
        object->SetActive(active);
}

}  // namespace

void GUIStageLevelIndicatorCell::ResetIcons() {
    Active(completeImage, false);
    Active(incompleteImage, false);
    Active(currentImage, false);
}

// The reset must come first, or it would switch off the chosen image too. An unset image leaves
// the cell blank.
void GUIStageLevelIndicatorCell::Only(const Vantor::Ref<Vantor::SceneObject>& image) {
    ResetIcons();
    Active(image, true);
}

void GUIStageLevelIndicatorCell::SetIncomplete() { Only(incompleteImage); }
void GUIStageLevelIndicatorCell::SetCurrent() { Only(currentImage); }
void GUIStageLevelIndicatorCell::SetComplete() { Only(completeImage); }

/*
 * Declares a stage cell whose three setters share one private step that swaps the visible image,
 * so the states exclude each other.
 */
#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"

// One stage of the stage indicator: exactly one of its three images is on.
class GUIStageLevelIndicatorCell : public Quorvik::Engine::GUIBehaviour {
public:
    Vantor::Ref<Vantor::SceneObject> completeImage;
    Vantor::Ref<Vantor::SceneObject> incompleteImage;
    Vantor::Ref<Vantor::SceneObject> currentImage;

    GUIStageLevelIndicatorCell() = default;
    GUIStageLevelIndicatorCell(const GUIStageLevelIndicatorCell& other)
        : GUIBehaviour(other),
          completeImage(other.completeImage),
          incompleteImage(other.incompleteImage),
          currentImage(other.currentImage) {}
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<GUIStageLevelIndicatorCell>(*this);
    }

    void SetIncomplete();
    void SetCurrent();
    void SetComplete();
    // Leaves no image on, so a state setter has to follow before the cell shows anything.
    void ResetIcons();

private:
    // Expects one of the cell's own images; another object would be switched on but never reset.
    void Only(const Vantor::Ref<Vantor::SceneObject>& image);
};

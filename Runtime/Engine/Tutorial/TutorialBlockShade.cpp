/*
 * Registers two step actions that do their work at once instead of waiting: one has the layer
 * raise or lower a single element, the other switches the background shade's object on or off.
 * Either one calls Skip when the layer or a needed argument is missing, and Next once done.
 */
#include "Runtime/Engine/Tutorial/TutorialBlockShade.h"

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

void TutorialBlockShade::Actions(ActionTable& actions) {
    AddAction(actions, "IsActiveBacklight", [this](const Tutorial::Step& step) {
        bool active = false;
        std::string element;
        Vantor::Transform* found = nullptr;
        // This action's object key is "opt_element_obj".
        if (layer == nullptr || !TryText(step, "element", element) || !TryBool(step, "bool", active) ||
            !layer->FindCurrent(element, Text(step, "opt_element_obj"), found)) {
            Skip(step);
            return;
        }
        layer->BacklightElement(found, active);
        Next(step);
    });
    AddAction(actions, "IsActiveBackground", [this](const Tutorial::Step& step) {
        bool active = false;
        GUIButton* shade = layer != nullptr ? layer->Background() : nullptr;
        if (layer == nullptr || !TryBool(step, "bool", active)) {
            Skip(step);
            return;
        }
        // The shade is optional: a layer that gives no background button has nothing to switch,
        // and the step still goes on with Next.
        if (shade != nullptr) shade->sceneObject()->SetActive(active);
        Next(step);
    });
}

}  // namespace Quorvik::Engine

/*
 * Turns steps into visibility, interaction and isolation changes on GUI elements that the tutorial
 * layer looks up by key. The handlers for whole views share one helper, and those for a single
 * element share another that resolves it through FindOnScreen; isolation does its own lookup. A
 * handler finishes within its call, in Next or, when a key or element is missing, in Skip, and the
 * block keeps nothing between steps.
 */
#include "Runtime/Engine/Tutorial/TutorialBlockElements.h"

#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/RectTransform.h"

namespace Quorvik::Engine {

bool TutorialBlockElements::FindOnScreen(const std::string& element, const std::string& object, Vantor::Transform*& found,
                                         const std::function<bool(Vantor::Transform*)>& accept) const {
    found = nullptr;
    if (layer == nullptr) return false;
    // Search order: the screen wins over the popup, and the popup over the HUD, when the same key
    // exists in several of them.
    const GUIBehaviour* current[] = {GUIScreen::ActiveSlot().get(), GUIPopup::ActiveSlot().get(), GUIHud::ActiveSlot().get()};
    for (const GUIBehaviour* gui : current) {
        if (!Vantor::Object::IsAlive(gui)) continue;
        Vantor::Transform* at = nullptr;
        if (!layer->FindElement(gui->name(), element, object, at)) continue;
        // A rejected candidate does not end the search, so the same key can still match in a later
        // view.
        if (accept && !accept(at)) continue;
        found = at;
        return true;
    }
    return false;
}

void TutorialBlockElements::Actions(ActionTable& actions) {
    const auto all = [this](const Tutorial::Step& step, const GUIBehaviour* gui, const std::string& named) {
        bool active = false;
        if (layer == nullptr || !TryBool(step, "bool", active)) {
            Skip(step);
            return;
        }
        // A given view's own name takes precedence; the passed name is used where the caller has
        // no view.
        const std::string name = gui != nullptr ? gui->name() : named;
        const Tutorial::Elements* map = nullptr;
        // A name without an element map changes nothing, yet the step still goes on with Next.
        if (!name.empty() && layer->AllElements(name, map))
            for (const auto& [key, element] : *map) layer->ActiveElement(element, active);
        Next(step);
    };
    AddAction(actions, "IsAllScreenElements", [all](const Tutorial::Step& step) {
        GUIScreen* screen = nullptr;
        GUIScreen::Active(screen);
        all(step, screen, std::string());
    });
    AddAction(actions, "IsAllPopupElements", [all](const Tutorial::Step& step) {
        GUIPopup* popup = nullptr;
        GUIPopup::Active(popup);
        all(step, popup, std::string());
    });
    AddAction(actions, "IsAllElements", [this, all](const Tutorial::Step& step) {
        std::string element;
        // The element key here names the whole map requested from the layer, not one element
        // within it.
        if (!TryText(step, "element", element)) {
            Skip(step);
            return;
        }
        all(step, nullptr, element);
    });
    // element, bool and the object path (default: the element's own key).
    const auto one = [this](const Tutorial::Step& step, const std::function<void(Vantor::Transform*, bool)>& apply,
                            const std::function<bool(Vantor::Transform*)>& accept) {
        std::string element;
        bool active = false;
        Vantor::Transform* found = nullptr;
        if (layer == nullptr || !TryText(step, "element", element) || !TryBool(step, "bool", active)) {
            Skip(step);
            return;
        }
        std::string object = Text(step, "opt_element_object");
        // With element "shop" and no opt_element_object, the search asks for object "shop" under
        // element "shop".
        if (object.empty()) object = element;
        if (!FindOnScreen(element, object, found, accept)) {
            Skip(step);
            return;
        }
        apply(found, active);
        Next(step);
    };
    AddAction(actions, "IsActiveElement", [this, one](const Tutorial::Step& step) {
        one(step, [this](Vantor::Transform* at, bool active) { layer->ActiveElement(at, active); }, nullptr);
    });
    AddAction(actions, "IsInteractElement", [this, one](const Tutorial::Step& step) {
        one(step, [this](Vantor::Transform* at, bool active) { layer->InteractElement(at, active); },
            [](Vantor::Transform* at) { return at->GetComponent<GUIInteractable>() != nullptr; });
    });
    AddAction(actions, "IsEnableElement", [one](const Tutorial::Step& step) {
        one(step, [](Vantor::Transform* at, bool active) { at->sceneObject()->SetActive(active); }, nullptr);
    });
    AddAction(actions, "IsOnlyElement", [this](const Tutorial::Step& step) {
        bool only = false;
        if (layer == nullptr || !TryBool(step, "bool", only)) {
            Skip(step);
            return;
        }
        // Lifting the isolation needs no element, so it is handled before the element keys are
        // read.
        if (!only) {
            layer->OnlyElement(nullptr);
            Next(step);
            return;
        }
        const std::string element = Text(step, "opt_element");
        std::string object = Text(step, "opt_element_object");
        if (object.empty()) object = element;
        Vantor::Transform* found = nullptr;
        // OnlyElement is given a RectTransform; a match of another transform type is treated like
        // no match.
        auto* rect = FindOnScreen(element, object, found) ? dynamic_cast<Vantor::RectTransform*>(found) : nullptr;
        if (rect == nullptr) {
            Skip(step);
            return;
        }
        layer->OnlyElement(rect);
        Next(step);
    });
}

}  // namespace Quorvik::Engine

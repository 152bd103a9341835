/*
 * Builds popup scene objects in code: a root with its own canvas, and labels and buttons below it.
 * Root marks the canvas with override sorting and the shared sorting order, and PopupRoot later
 * recognises a popup by that same pair. Label and Button return references to the components they
 * add.
 */
#include "QX/Utilities/PopupTemplates.h"

#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"

namespace QX::Utilities {

using Quorvik::Engine::GUIButton;
using Quorvik::Engine::GUIText;

Vantor::SceneObject* PopupTemplates::Root(const std::string& name) {
    auto* root = Vantor::SceneObject::Create<Vantor::RectTransform>(name);
    auto* canvas = root->AddComponent<Vantor::Canvas>();
    canvas->SetOverrideSorting(true);
    // PopupRoot compares with this same constant, so a popup given another order would no longer
    // be found.
    canvas->SetSortingOrder(SortingOrder);
    return root;
}

Vantor::Ref<GUIText> PopupTemplates::Label(const std::string& name, Vantor::SceneObject* parent, const std::string& text,
                                           Vantor::Vector2 size) {
    auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform());
    if (auto* rect = object->GetComponent<Vantor::RectTransform>()) rect->SetSizeDelta(size);
    object->AddComponent<Vantor::RichText>();
    auto* label = object->AddComponent<GUIText>();
    label->localeOnAwake = false;
    // An empty text is not set at all; the policy popup makes its labels this way and fills them
    // later in Setup.
    if (!text.empty()) label->Text(text);
    return Vantor::Ref<GUIText>(label);
}

Vantor::Ref<GUIButton> PopupTemplates::Button(const std::string& name, Vantor::SceneObject* parent, const std::string& label) {
    auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform());
    auto* button = object->AddComponent<GUIButton>();
    // No size is passed, so the label takes the default 900 by 100.
    Label("Text", object, label);
    return Vantor::Ref<GUIButton>(button);
}

Vantor::Ref<GUIText> PopupTemplates::ButtonLabel(GUIButton* button) {
    if (button == nullptr) return {};
    return Vantor::Ref<GUIText>(button->sceneObject()->GetComponentInChildren<GUIText>(true));
}

Vantor::SceneObject* PopupTemplates::PopupRoot(Vantor::SceneObject* object) {
    // The walk starts at the object itself, so a popup root finds itself. A nested canvas with
    // another order is stepped over and the search goes on upwards.
    for (Vantor::Transform* at = object != nullptr ? object->transform() : nullptr; at != nullptr; at = at->parent())
        if (auto* canvas = at->sceneObject()->GetComponent<Vantor::Canvas>();
            canvas != nullptr && canvas->overrideSorting() && canvas->sortingOrder() == SortingOrder)
            return at->sceneObject();
    return nullptr;
}

}  // namespace QX::Utilities

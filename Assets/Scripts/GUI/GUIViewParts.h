#pragma once

#include <string>

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"

// The parts the game's view builders lay out: rectangles, texts and labelled buttons.
namespace GUIViewParts {

inline Vantor::SceneObject* Rect(const std::string& name, Vantor::Transform* parent) {
    return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent);
}

inline Vantor::Ref<Vantor::RectTransform> Part(const std::string& name, Vantor::Transform* parent, bool active = true) {
    Vantor::SceneObject* object = Rect(name, parent);
    object->SetActive(active);
    return Vantor::Ref<Vantor::RectTransform>(object->GetComponent<Vantor::RectTransform>());
}

// A text the code writes, or a fixed one.
inline Vantor::Ref<Quorvik::Engine::GUIText> Text(const std::string& name, Vantor::Transform* parent, const std::string& fixed = "") {
    Vantor::SceneObject* object = Rect(name, parent);
    object->AddComponent<Vantor::RichText>();
    auto* text = object->AddComponent<Quorvik::Engine::GUIText>();
    text->localeOnAwake = false;
    if (!fixed.empty()) text->Text(fixed);
    return Vantor::Ref<Quorvik::Engine::GUIText>(text);
}

inline Vantor::Ref<Quorvik::Engine::GUIButton> Button(const std::string& name, Vantor::Transform* parent, const std::string& label) {
    Vantor::SceneObject* object = Rect(name, parent);
    auto* button = object->AddComponent<Quorvik::Engine::GUIButton>();
    if (!label.empty()) Text("Text", object->transform(), label);
    return Vantor::Ref<Quorvik::Engine::GUIButton>(button);
}

}  // namespace GUIViewParts

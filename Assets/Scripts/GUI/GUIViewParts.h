#pragma once

#include <string>

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"

// The parts the game's view builders lay out: rectangles, texts, labels and labelled buttons.
namespace GUIViewParts {

inline Vantor::SceneObject* Rect(const std::string& name, Vantor::Transform* parent) {
    return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent);
}

inline Vantor::Ref<Vantor::RectTransform> Part(const std::string& name, Vantor::Transform* parent, bool active = true) {
    Vantor::SceneObject* object = Rect(name, parent);
    object->SetActive(active);
    return Vantor::Ref<Vantor::RectTransform>(object->GetComponent<Vantor::RectTransform>());
}

// A text the code writes: it starts empty rather than resolving a key.
inline Vantor::Ref<Quorvik::Engine::GUIText> Text(const std::string& name, Vantor::Transform* parent) {
    Vantor::SceneObject* object = Rect(name, parent);
    object->AddComponent<Vantor::RichText>();
    auto* text = object->AddComponent<Quorvik::Engine::GUIText>();
    text->localeOnAwake = false;
    return Vantor::Ref<Quorvik::Engine::GUIText>(text);
}

// A label: the text of a language-table key, read again on every language change for the
// label's whole life, so it never stays in the language it was built in.
inline Vantor::Ref<Quorvik::Engine::GUIText> Label(const std::string& name, Vantor::Transform* parent, const std::string& key) {
    Vantor::SceneObject* object = Rect(name, parent);
    object->AddComponent<Vantor::RichText>();
    auto* text = object->AddComponent<Quorvik::Engine::GUIText>();
    text->Locale(key);
    return Vantor::Ref<Quorvik::Engine::GUIText>(text);
}

// A button labelled with a key's text; no key, no label.
inline Vantor::Ref<Quorvik::Engine::GUIButton> Button(const std::string& name, Vantor::Transform* parent, const std::string& key) {
    Vantor::SceneObject* object = Rect(name, parent);
    auto* button = object->AddComponent<Quorvik::Engine::GUIButton>();
    if (!key.empty()) Label("Text", object->transform(), key);
    return Vantor::Ref<Quorvik::Engine::GUIButton>(button);
}

}  // namespace GUIViewParts

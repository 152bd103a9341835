/*
 * Makes the small interface objects that the scene builders assemble into screens, popups and
 * layers. Rect is the common first step: the helpers other than Additive and Label get their
 * object from it, directly or through another helper, and then add components. Each result is a
 * raw pointer or a Ref into the new object, which the caller stores in a component field or uses
 * as the parent of further pieces.
 */
#include "App/Trevalo/SceneKit.h"

#include <string>

#include "Assets/Scripts/GUI/GUIViewParts.h"
#include "Runtime/Engine/GUI/GUICollider.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"

namespace Trevalo::SceneKit {

using namespace Quorvik::Engine;

SceneMode Additive(const char* name) {
    return SceneMode(SceneName(name), Vantor::LoadSceneMode::Additive, true, false);
}

Vantor::SceneObject* Rect(const std::string& name, Vantor::SceneObject* parent) {
    // The parent is dereferenced here, so it must not be null; a root object has to be made with
    // SceneObject::Create directly.
    return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform());
}

GUIMoney* Money(const std::string& name, Vantor::SceneObject* parent, const char* currency, GUIMoney::UpdateType update) {
    auto* object = Rect(name, parent);
    object->AddComponent<Vantor::RichText>();
    auto* money = object->AddComponent<GUIMoney>();
    // The text sits on the same object as the money widget, so hiding or moving that object takes
    // both along.
    money->text = Vantor::Ref<GUIText>(object->AddComponent<GUIText>());
    money->type = currency;
    money->updateType = update;
    return money;
}

GUIButton* Button(const std::string& name, Vantor::SceneObject* parent, const std::string& key) {
    auto* object = Rect(name, parent);
    auto* button = object->AddComponent<GUIButton>();
    Label(object, "Text", key);
    return button;
}

Vantor::Ref<GUICollider> TouchBlock(GUILayer* layer) {
    return Vantor::Ref<GUICollider>(Rect("TouchBlock", layer->sceneObject())->AddComponent<GUICollider>());
}

Vantor::Ref<GUIText> Text(Vantor::SceneObject* parent, const std::string& name) {
    auto* object = Rect(name, parent);
    object->AddComponent<Vantor::RichText>();
    return Vantor::Ref<GUIText>(object->AddComponent<GUIText>());
}

Vantor::Ref<GUIText> Label(Vantor::SceneObject* parent, const std::string& name, const std::string& key) {
    return GUIViewParts::Label(name, parent->transform(), key);
}

Vantor::Ref<GUIText> Written(Vantor::SceneObject* parent, const std::string& name) {
    auto text = Text(parent, name);
    text->localeOnAwake = false;
    return text;
}

Vantor::Ref<Vantor::RectTransform> RectRef(const std::string& name, Vantor::SceneObject* parent) {
    return Vantor::Ref<Vantor::RectTransform>(Rect(name, parent)->GetComponent<Vantor::RectTransform>());
}

Vantor::Ref<Vantor::RectTransform> Hidden(const std::string& name, Vantor::SceneObject* parent) {
    auto* object = Rect(name, parent);
    // The Ref returned is to the inactive object's transform; the holder shows it through that
    // transform's scene object.
    object->SetActive(false);
    return Vantor::Ref<Vantor::RectTransform>(object->GetComponent<Vantor::RectTransform>());
}

}  // namespace Trevalo::SceneKit

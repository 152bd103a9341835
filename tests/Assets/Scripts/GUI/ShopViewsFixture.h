#pragma once

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <string>
#include <vector>

#include "Runtime/Engine/Effects/EffectHintSystem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"

namespace FlowTests {

// The alerts the flow controller shows, by text.
class AlertsRecorder : public Quorvik::Engine::EffectHintSystem {
public:
    std::vector<std::string> shown;
    void Show(const std::string& text, Callback) override { shown.push_back(text); }
};

// Shop and ad views beside the scripted flow controller, whose alerts are recorded; the objects
// a test makes at the top go with it.
class ShopViewsFixture : public FlowFixture {
protected:
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
        alerts = layer->sceneObject()->AddComponent<AlertsRecorder>();
        layer->messageAlert = Vantor::Ref<Quorvik::Engine::EffectHintSystem>(alerts);
    }
    void TearDown() override {
        for (auto* object : made) Vantor::Object::DestroyImmediate(object);
        made.clear();
        FlowFixture::TearDown();
        ResetViews();
    }

    Vantor::SceneObject* Make(const std::string& name, Vantor::SceneObject* parent = nullptr) {
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent ? parent->transform() : nullptr);
        if (parent == nullptr) made.push_back(object);
        return object;
    }
    Vantor::Ref<Vantor::RectTransform> Part(const std::string& name, Vantor::SceneObject* parent) {
        return Vantor::Ref<Vantor::RectTransform>(Make(name, parent)->GetComponent<Vantor::RectTransform>());
    }
    // A text the code writes, shown as written.
    Vantor::Ref<Quorvik::Engine::GUIText> Text(const std::string& name, Vantor::SceneObject* parent) {
        auto* object = Make(name, parent);
        object->AddComponent<Vantor::RichText>();
        auto* text = object->AddComponent<Quorvik::Engine::GUIText>();
        text->localeOnAwake = false;
        return Vantor::Ref<Quorvik::Engine::GUIText>(text);
    }

    AlertsRecorder* alerts = nullptr;
    std::vector<Vantor::SceneObject*> made;
};

}  // namespace FlowTests

#pragma once

#include <string>

#include "Runtime/Engine/GUI/GUIScroll.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/ScrollRect.h"

namespace Quorvik::Engine::ScrollKit {

inline Vantor::SceneObject* Rect(const std::string& name, Vantor::SceneObject* parent, Vantor::Vector2 size) {
    auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent ? parent->transform() : nullptr);
    static_cast<Vantor::RectTransform*>(object->transform())->SetSizeDelta(size);
    return object;
}

// A vertical list named `name`: a 100 × 250 viewport over a content of `rows` entries "Item<i>",
// each 100 × 100, laid downwards from the content's top; every entry shown.
inline GUIScroll* VerticalList(const std::string& name, int rows, Vantor::SceneObject* parent = nullptr) {
    auto* object = Rect(name, parent, {100, 250});
    object->SetActive(false);  // awake waits until the entries are in
    auto* viewport = Rect("Viewport", object, {100, 250});
    auto* content = Rect("Content", viewport, {100, 100.0f * static_cast<float>(rows)});
    auto* view = object->AddComponent<Vantor::ScrollRect>();
    view->viewport = static_cast<Vantor::RectTransform*>(viewport->transform());
    view->content = static_cast<Vantor::RectTransform*>(content->transform());
    auto* scroll = object->AddComponent<GUIScroll>();
    for (int i = 0; i < rows; ++i) {
        auto* row = Rect("Item" + std::to_string(i), content, {100, 100});
        row->transform()->SetLocalPosition({0.0f, -100.0f * static_cast<float>(i), 0.0f});
        row->AddComponent<Vantor::CanvasGroup>();
        row->AddComponent<GUIScrollItem>();
    }
    object->SetActive(true);
    return scroll;
}

inline GUIScrollItem* Item(GUIScroll* scroll, int index) {
    return dynamic_cast<GUIScrollItem*>(scroll->Items().at(static_cast<size_t>(index)).get());
}

}  // namespace Quorvik::Engine::ScrollKit

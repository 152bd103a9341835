// The level layer's bubble pools for tests: each template a bubble with an animated part, a ring
// and a text (the exit point's also an arrow), or a coin effect with its white text.
#pragma once

#include <string>
#include <type_traits>

#include "Assets/Scripts/Board/GUICashVanBubble.h"
#include "Assets/Scripts/Board/GUICoinCountingEffect.h"
#include "Assets/Scripts/Board/GUIFireTruckBubble.h"
#include "Assets/Scripts/Board/GUIStageExitPointBubble.h"
#include "Assets/Scripts/Board/GUIStageVehicleBubble.h"
#include "Assets/Scripts/Board/GUITimerBubble.h"
#include "Assets/Scripts/GUI/GUILevelLayer.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"

namespace BubblePools {

inline Vantor::SceneObject* UI(const std::string& name, Vantor::SceneObject* parent = nullptr) {
    return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent ? parent->transform() : nullptr);
}

template <class TItem, class TPool>
TPool* Make(const std::string& name) {
    auto* item = UI(name + "Template");
    item->SetActive(false);
    auto* made = item->AddComponent<TItem>();
    auto* animated = UI("Animated", item);
    if constexpr (std::is_base_of_v<GUITimerBubble, TItem>) {
        made->animatedRoot = animated->transform();
        made->fillImage = UI("Ring", animated)->AddComponent<Vantor::Image>();
        made->text = UI("Text", animated)->AddComponent<Vantor::RichText>();
        if constexpr (std::is_same_v<TItem, GUIStageExitPointBubble>) made->directionTransform = UI("Arrow", animated)->transform();
    } else {
        auto* label = UI("Text", animated)->AddComponent<Vantor::RichText>();
        label->SetColor(Vantor::Color(1, 1, 1, 1));
        made->text = label;
    }
    auto* object = UI(name + "Pool");
    auto* pool = object->AddComponent<TPool>();
    pool->template_ = made;
    pool->root = static_cast<Vantor::RectTransform*>(object->transform());
    return pool;
}

}  // namespace BubblePools

#pragma once

#include <cstdint>

#include "Vantor/Math/Color.h"

namespace Quorvik::Engine {

// The interface's texts as a flying particle colours them; the GUI's text implements it, so
// the effects need not include the GUI.
class IEffectColorText {
public:
    // The kinds of a text's elements (GUIText::ElementType).
    enum class ElementType : int32_t { Any = 0, Character = 1, Sprite = 2, None = 10 };

    virtual ~IEffectColorText() = default;
    virtual void VertexColor(Vantor::Color color, ElementType type) = 0;
};

// The interface's images as a flying particle colours them; the GUI's image implements it.
class IEffectColorImage {
public:
    virtual ~IEffectColorImage() = default;
    virtual void Color(Vantor::Color color) = 0;
};

}  // namespace Quorvik::Engine

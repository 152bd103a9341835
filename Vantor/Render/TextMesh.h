#pragma once

#include <string>
#include <utility>

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Component.h"

namespace Vantor {

// A text drawn in the world rather than on a canvas.
class TextMesh : public Cloneable<TextMesh, Component> {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }

private:
    std::string text_;
};

}  // namespace Vantor

#pragma once

#include <utility>

#include "Runtime/Engine/App/App.h"
#include "Vantor/Math/Vector2.h"

namespace Quorvik::Engine {

// Texture-coordinate facts of the graphics system.
class App::AppGraphics {
public:
    AppGraphics();  // from the device
    AppGraphics(bool invert, bool editor);

    bool Invert() const { return invert; }
    // (scale, offset) handed to materials.
    const std::pair<Vantor::Vector2, Vantor::Vector2>& Material() const { return material; }

private:
    bool invert = false;
    Vantor::Vector2 scale{1.0f, 1.0f};
    Vantor::Vector2 offset{0.0f, 0.0f};
    std::pair<Vantor::Vector2, Vantor::Vector2> material{{1.0f, 1.0f}, {0.0f, 0.0f}};
};

}  // namespace Quorvik::Engine

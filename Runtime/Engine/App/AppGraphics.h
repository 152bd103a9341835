#pragma once

#include <utility>

#include "Runtime/Engine/App/App.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Render/Graphics.h"

namespace Quorvik::Engine {

// Texture-coordinate facts of the graphics system.
class App::AppGraphics {
public:
    AppGraphics();  // from the device
    AppGraphics(bool invert, bool editor);

    bool Invert() const { return invert; }
    // (scale, offset) handed to materials.
    const std::pair<Vantor::Vector2, Vantor::Vector2>& Material() const { return material; }

    // Asked of the graphics system each time.
    bool SupportRenderTexture(Vantor::RenderTextureFormat format) const {
        return Vantor::Graphics::SupportsRenderTextureFormat(format);
    }
    bool SupportRenderRandom(Vantor::RenderTextureFormat format) const {
        return Vantor::Graphics::SupportsRandomWrite(format);
    }
    bool SupportFormat(Vantor::GraphicsFormat format, Vantor::FormatUsage usage) const {
        return Vantor::Graphics::IsFormatSupported(format, usage);
    }
    bool SupportFormatRender(Vantor::GraphicsFormat format) const {
        return SupportFormat(format, Vantor::FormatUsage::Render);
    }

private:
    bool invert = false;
    Vantor::Vector2 scale{1.0f, 1.0f};
    Vantor::Vector2 offset{0.0f, 0.0f};
    std::pair<Vantor::Vector2, Vantor::Vector2> material{{1.0f, 1.0f}, {0.0f, 0.0f}};
};

}  // namespace Quorvik::Engine

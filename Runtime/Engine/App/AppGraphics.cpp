/*
 * Works out the texture scale and offset that flip v to 1 - v when invert is set: 0.25 becomes
 * 0.75.
 */
#include "Runtime/Engine/App/AppGraphics.h"

#include "Vantor/Device/Device.h"

namespace Quorvik::Engine {

App::AppGraphics::AppGraphics()
    : AppGraphics(Vantor::Device::Profile().graphicsUVStartsAtTop, Vantor::Device::Profile().isEditor) {}

App::AppGraphics::AppGraphics(bool invert, bool editor) : invert(invert) {
    scale = invert ? Vantor::Vector2(1.0f, -1.0f) : Vantor::Vector2(1.0f, 1.0f);
    offset = invert ? Vantor::Vector2(0.0f, 1.0f) : Vantor::Vector2(0.0f, 0.0f);
    // In the editor, materials get the identity pair even when invert is set.
    material = editor ? std::pair{Vantor::Vector2(1.0f, 1.0f), Vantor::Vector2(0.0f, 0.0f)} : std::pair{scale, offset};
}

}  // namespace Quorvik::Engine

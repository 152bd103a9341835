#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/UI/GUI.h"

namespace Quorvik::Engine {

// One error popup over the whole screen. Without a close condition a tap dismisses it; with
// one, taps are ignored and it goes the frame the condition holds.
class DevGlobalPopup : public GameBehaviour {
public:
    // Text, close condition, dismiss action; set by the developer service every frame.
    std::tuple<std::string, std::function<bool()>, std::function<void()>> dev;
    int32_t guiWidth = 0;
    int32_t guiHeight = 0;
    int32_t guiSize = 0;
    Vantor::GUIStyle guiStyle;
    Vantor::Color guiColor{0.0f, 0.0f, 0.0f, 1.0f};
    Vantor::Rect guiRect;

protected:
    void LateUpdate() override;
    void OnGUI() override;
};

}  // namespace Quorvik::Engine

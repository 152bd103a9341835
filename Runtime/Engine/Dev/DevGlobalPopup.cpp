/*
 * Draws the popup as one screen-sized button and calls the dismiss action from one of two places:
 * the frame update when a close condition exists, the button press when it does not.
 */
#include "Runtime/Engine/Dev/DevGlobalPopup.h"

#include <algorithm>

#include "Runtime/Engine/Extensions/GUIStyleExtension.h"
#include "Vantor/Device/Device.h"

namespace Quorvik::Engine {

void DevGlobalPopup::LateUpdate() {
    const auto& profile = Vantor::Device::Profile();
    guiWidth = profile.screenWidth;
    guiHeight = profile.screenHeight;
    guiRect = Vantor::Rect(0.0f, 0.0f, static_cast<float>(guiWidth), static_cast<float>(guiHeight));
    guiColor = Vantor::Color(0.0f, 0.0f, 0.0f, 1.0f);
    // The shorter side sets the font: 1080 by 1920 gives 48.6, cut to 48.
    guiSize = static_cast<int32_t>(0.045f * static_cast<float>(std::min(guiWidth, guiHeight)));
    const auto& close = std::get<1>(dev);
    if (close && close()) {
        // Calling a copy keeps the function alive if dismissing replaces the tuple that holds it.
        if (auto dismiss = std::get<2>(dev)) dismiss();
    }
}

void DevGlobalPopup::OnGUI() {
    using E = GUIStyleExtension;
    Vantor::GUISkin& skin = Vantor::GUI::skin();
    guiStyle = E::ExtNew(skin.button);
    E::ExtWordWarp(E::ExtFontSize(guiStyle, guiSize), true);
    const Vantor::Color previous = E::ExtBackgroundColor(skin, guiColor);
    const bool pressed = Vantor::GUI::Button(guiRect, std::get<0>(dev), guiStyle);
    E::ExtBackgroundColor(skin, previous);
    if (pressed && !std::get<1>(dev)) {
        if (auto dismiss = std::get<2>(dev)) dismiss();
    }
}

}  // namespace Quorvik::Engine

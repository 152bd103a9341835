#pragma once

#include <string>

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Math/Vector2.h"

namespace QX::Utilities {

// The pieces the ad SDK's own popups are built of. Each popup is a root canvas of its own
// sorted above the game's interface.
class PopupTemplates {
public:
    static constexpr int32_t SortingOrder = 30000;

    static Vantor::SceneObject* Root(const std::string& name);
    static Vantor::Ref<Quorvik::Engine::GUIText> Label(const std::string& name, Vantor::SceneObject* parent, const std::string& text,
                                                       Vantor::Vector2 size = {900.0f, 100.0f});
    static Vantor::Ref<Quorvik::Engine::GUIButton> Button(const std::string& name, Vantor::SceneObject* parent, const std::string& label);
    // The label inside a button made by Button.
    static Vantor::Ref<Quorvik::Engine::GUIText> ButtonLabel(Quorvik::Engine::GUIButton* button);
    // The root of such a popup above `object`, or null.
    static Vantor::SceneObject* PopupRoot(Vantor::SceneObject* object);
};

}  // namespace QX::Utilities

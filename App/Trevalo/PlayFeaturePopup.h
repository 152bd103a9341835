#pragma once

#include <string>

#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {

// A lobby feature's popup for its play verb: the open one, else the one its HUD button opens
// when pressed. None, with a line naming why, when the button is missing, covered or the popup
// stays shut; `what` names the feature ("wheel", "tasks").
class PlayFeaturePopup {
public:
    template <class Popup>
    static Popup* Shown() {
        Popup* popup = nullptr;
        return Quorvik::Engine::GUIPopup::Active(popup) && popup->IsOpen() && !popup->InTransition() ? popup : nullptr;
    }

    template <class Popup, class Button>
    static Popup* Open(const std::string& what, PlayVerbs::Context& context) {
        if (Popup* popup = Shown<Popup>()) return popup;
        Button* button = nullptr;
        Quorvik::Engine::GUIHud* hud = nullptr;
        if (Quorvik::Engine::GUIHud::Active(hud) && hud != nullptr)
            for (Button* found : hud->sceneObject()->template GetComponentsInChildren<Button>(true)) {
                button = found;
                break;
            }
        if (button == nullptr || !button->sceneObject()->activeInHierarchy()) {
            context.out << "No " << what << " button in the lobby yet\n";
            return nullptr;
        }
        std::string covered;
        if (!PlayInterface::Press(button->button.get(), &covered)) {
            context.out << "The " << what << " button " << (covered.empty() ? std::string("is not on screen") : "is covered by " + covered)
                        << "\n";
            return nullptr;
        }
        PlayInterface::Settle(context.frames);
        Popup* popup = Shown<Popup>();
        if (popup == nullptr) context.out << "The " << what << " popup did not open\n";
        return popup;
    }
};

}  // namespace Trevalo

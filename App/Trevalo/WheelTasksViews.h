#pragma once

namespace Vantor {
class SceneObject;
}

namespace Trevalo {

// The interface's fortune wheel and daily tasks views, built in code: the wheel popup with its
// eight segments and clips, the tasks popup (five rows, three chests, the bonus offer), the
// context popup, and the lobby's two feature buttons.
class WheelTasksViews {
public:
    // The popups: the wheel and tasks popups in the lobby, the context popup over every screen.
    static void Popups(Vantor::SceneObject* root, Vantor::SceneObject* lobby);
    // The lobby HUD's wheel and tasks buttons.
    static void Buttons(Vantor::SceneObject* parent);

    static constexpr int Segments = 8;
    static constexpr int TaskRows = 5;
    static constexpr int ContextRows = 3;
};

}  // namespace Trevalo

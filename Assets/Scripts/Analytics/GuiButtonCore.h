#pragma once

#include "Vantor/Events/Event.h"

// The core buttons of a level's settings popup, which analytics counts; the popup raises them
// as its own OnRestartClick and OnLobbyClick.
struct GuiButtonCore {
    static inline Vantor::Event<> OnRestartClick;
    static inline Vantor::Event<> OnLobbyClick;
};

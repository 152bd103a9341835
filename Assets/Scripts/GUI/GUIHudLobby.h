#pragma once

#include <functional>

#include "Assets/Scripts/GUI/GUIAbstractHud.h"

// The lobby HUD. So far its welcome only calls back.
class GUIHudLobby : public GUIAbstractHud<GUIHudLobby> {
public:
    virtual void Welcome(std::function<void()> callback) {
        if (callback) callback();
    }
};

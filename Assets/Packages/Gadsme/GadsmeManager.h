#pragma once

#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Vantor/Render/Camera.h"

// The in-game billboard advertising manager. This build carries no billboard advertising
// service: no advertisement is ever available and the hooks do nothing.
class GadsmeManager : public Quorvik::Engine::AbstractManager {
public:
    static bool AvailableAdvertisement() { return false; }
    static void SetupInteraction(bool) {}
    static void SetupCamera(Vantor::Camera*) {}
};

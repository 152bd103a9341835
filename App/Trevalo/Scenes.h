#pragma once

#include <cstdint>

#include <functional>

namespace Vantor {
class Transform;
}

namespace Trevalo {

// The game's scenes as registered builders: the logo scene opens the game and loads the game
// scene (the launcher, its managers and the camera) and the interface scene; the level manager
// loads the level scene (the board) or the lobby scene.
class Scenes {
public:
    static constexpr const char* Logo = "Logo";
    static constexpr const char* Game = "Game";
    static constexpr const char* Interface = "GUI";
    static constexpr const char* Level = "Level";
    static constexpr const char* Lobby = "Lobby";
    // The press curves every button of the interface plays (resource paths).
    static constexpr const char* ButtonDownCurve = "GUI/Curves/ButtonDown";
    static constexpr const char* ButtonUpCurve = "GUI/Curves/ButtonUp";
    static constexpr const char* ButtonDisableCurve = "GUI/Curves/ButtonDisable";
    static constexpr float LogoDelay = 0.5f;  // real seconds the logo stays at least
    static constexpr int32_t LeaderboardRows = 32;  // a league board's members and its two dividers

    // Registers the builders under build indexes 0 to 4 (again after a reset).
    static void Register();
    // Managers a front-end adds below the game scene's managers (the fake platform services of
    // play); kept until cleared.
    using ManagersHook = std::function<void(Vantor::Transform* managers)>;
    static void AddManagers(ManagersHook hook);
    static void ClearManagers();
    // The ad SDK's controller template, and the fake ad networks filling every unit nobody
    // scripted at 0.01 USD (closing normally): before an ad SDK manager is created.
    static void PrepareAds();
};

}  // namespace Trevalo

#pragma once

namespace Trevalo {

// The game's three scenes as registered builders: the logo scene opens the game and loads the
// game scene (the launcher and its managers) and the interface scene.
class Scenes {
public:
    static constexpr const char* Logo = "Logo";
    static constexpr const char* Game = "Game";
    static constexpr const char* Interface = "GUI";
    static constexpr float LogoDelay = 0.5f;  // real seconds the logo stays at least

    // Registers the builders under build indexes 0, 1 and 2 (again after a reset).
    static void Register();
};

}  // namespace Trevalo

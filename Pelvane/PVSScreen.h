#pragma once

namespace Pelvane {

// The screen density: a remote override for the device model ("ios_screen_dpi_overrides"),
// else the engine's own density.
class PVSScreen {
public:
    static float dpi();
    static void UpdateOverrides();
    static void Reset();  // tests
};

}  // namespace Pelvane

#pragma once

#include <cstddef>

namespace Pelvane {

// The screen density: a remote override for the device model ("ios_screen_dpi_overrides"),
// else the built-in density of a known iOS model, else the engine's own density.
class PVSScreen {
public:
    static float dpi();
    static void UpdateOverrides();
    static size_t BuiltinCount();
    static void Reset();  // tests
};

}  // namespace Pelvane

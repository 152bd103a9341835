#pragma once

#include <cstdint>
#include <memory>

#include "Vantor/Frame/Clock.h"

namespace Trevalo {

struct Options;

// The trevalo program: parses its options, boots the engine and runs the game.
class Program {
public:
    static int Main(int argc, char** argv);
    // Boots the engine through its start-up hooks, opens the logo scene, runs frames until quit
    // or the frame bound.
    static int Run(const Options& options);
    // The engine up through its four start-up hooks on the given clock, the scenes registered
    // and SIGINT/SIGTERM turned into a quit request; Shutdown takes it all down again.
    static void Boot(const Options& options, std::shared_ptr<Vantor::Clock> clock);
    static void Shutdown(int32_t code);
    // After Boot: opens the logo scene and runs frames until the game has launched (at most
    // the frame bound); whether it did.
    static bool LaunchGame(int32_t maxFrames);
    static bool Interrupted();
};

}  // namespace Trevalo

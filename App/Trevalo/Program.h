#pragma once

namespace Trevalo {

struct Options;

// The trevalo program: parses its options, boots the engine and runs the game.
class Program {
public:
    static int Main(int argc, char** argv);
    // Boots the engine through its start-up hooks, opens the logo scene, runs frames until quit
    // or the frame bound.
    static int Run(const Options& options);
};

}  // namespace Trevalo

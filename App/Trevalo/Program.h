#pragma once

#include <iostream>

namespace Trevalo {

struct Options;

// The trevalo program: parses its options, boots the engine and runs the game.
class Program {
public:
    static int Main(int argc, char** argv);
    // Boots the engine through its start-up hooks, opens the logo scene, runs frames until quit
    // or the frame bound. With developer-menu commands the frames run on a virtual clock, and
    // what the commands print goes to `out`; status 2 when the commands cannot be read.
    static int Run(const Options& options, std::ostream& out = std::cout);
};

}  // namespace Trevalo

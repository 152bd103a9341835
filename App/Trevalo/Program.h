#pragma once

namespace Trevalo {

struct Options;

// The trevalo program: parses its options, starts Vantor and runs frames.
class Program {
public:
    static int Main(int argc, char** argv);
    // Starts Vantor and the engine's developer log, runs frames until quit or the frame bound.
    static int Run(const Options& options);
};

}  // namespace Trevalo

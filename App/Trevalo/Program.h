#pragma once

namespace Trevalo {

// The trevalo program: parses its options, starts Vantor and runs frames.
class Program {
public:
    static int Main(int argc, char** argv);
};

}  // namespace Trevalo

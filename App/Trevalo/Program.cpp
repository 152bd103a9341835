#include "App/Trevalo/Program.h"

#include <iostream>

#include "App/Trevalo/Options.h"

namespace Trevalo {

int Program::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options options;
    std::string error;
    if (!Options::TryParse(args, options, error)) {
        std::cerr << "trevalo: " << error << "\n" << Options::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << Options::Usage();
        return 0;
    }
    return 0;
}

}  // namespace Trevalo

#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace Trevalo {

// `trevalo play [LEVEL] [--data DIR] [--device FILE]`: boots the game, opens the saved main level
// (or LEVEL) through the profile manager and takes taps until it is won or lost; a win is saved.
// In a terminal a cursor moves over the board; otherwise every line of input is one command
// (PlayInput), run on the virtual clock so a script replays exactly.
class PlayCommand {
public:
    struct Arguments {
        // 0: the saved main level.
        int32_t level = 0;
        std::string data;
        std::string device;
    };
    static constexpr int32_t FramesPerSecond = 60;
    static constexpr int32_t SettleSeconds = 30;  // the longest a command's drives may take

    // False with the message naming the bad argument.
    static bool TryParse(const std::vector<std::string>& args, Arguments& out, std::string& error);
    // The whole run on the process's standard streams.
    static int Main(const std::vector<std::string>& args);
    // Line commands from `in`; `terminal` turns on the cursor mode (which reads the terminal).
    static int Run(const Arguments& arguments, std::istream& in, std::ostream& out, std::ostream& err, bool terminal);
};

}  // namespace Trevalo

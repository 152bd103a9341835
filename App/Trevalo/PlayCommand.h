#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Runtime/Engine/Values/TimeSpan.h"

namespace Trevalo {

// `trevalo play [LEVEL] [--data DIR] [--device FILE] [--clock TIME]`: boots the game, whose flow controller brings
// the player into the saved main level or the lobby (for LEVEL, play starts that level as the
// map's play button does). The lobby is drawn from its views and its commands press their
// buttons (PlayLobby). Taps reach the board through the game screen's touch field, the
// boosters and restart are the screen's buttons, and the result popups' buttons are pressed by
// name; a victory's Next books the win and leads on. In a terminal a cursor moves over the board;
// otherwise every line of input is one command (PlayInput), run on the virtual clock so a script
// replays exactly.
class PlayCommand {
public:
    struct Arguments {
        // 0: the saved main level.
        int32_t level = 0;
        std::string data;
        std::string device;
        // `--ads FILE`: ad documents imported over the shipped ones before the ads start.
        std::string ads;
        // `--clock TIME`: the device clock starts at this UTC instant and runs on the frame clock.
        std::optional<Quorvik::Engine::DateTime> clock;
        // `--game-server`: the SDK talks to an in-process game server on 127.0.0.1.
        bool gameServer = false;
        // `--help` or `-h`: the usage, and no run.
        bool help = false;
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

/*
 * Turns the arguments of a plain headless run into an Options value. TryParse walks them left to
 * right, sets fields as it goes and stops with a one-line message at the first argument it cannot
 * accept; Usage returns the help text and leaves printing to its caller. Fields that no argument
 * names keep what the caller put in them, and an option given twice keeps its last value.
 */
#include "App/Trevalo/Options.h"

#include <charconv>

namespace Trevalo {

// Takes no positional arguments: the words board, level, levels and play from the usage text would
// be answered with "unknown option" here, so a caller has to branch on them before calling this.
bool Options::TryParse(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after help, so a bad argument later in the line still makes the call
            // fail.
            out.help = true;
            continue;
        }
        // Names are checked before values, so a mistyped last option is called unknown and not
        // told that it needs a value. A new option has to be added here as well as to the chain
        // below, whose final else takes whatever is left as --device.
        if (arg != "--frames" && arg != "--data" && arg != "--device" && arg != "--commands") {
            error = "unknown option: " + arg;
            return false;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = arg + " needs a value";
            return false;
        }
        // The value is taken whatever it looks like, and ++i keeps it from being read as an
        // option: with --data --help the folder becomes "--help" and help stays false.
        const std::string& value = args[++i];
        if (arg == "--frames") {
            int64_t frames = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
            // The whole text must be the number: 10x stops at the x and fails, as do a negative
            // count and one too large for int64_t, while 0 is accepted.
            if (ec != std::errc() || end != value.data() + value.size() || frames < 0) {
                error = "--frames needs a whole number of frames, not: " + value;
                return false;
            }
            out.frames = frames;
        } else if (arg == "--data") {
            out.data = value;
        } else if (arg == "--commands") {
            out.commands = value;
        } else {
            out.device = value;
        }
    }
    return true;
}

std::string Options::Usage() {
    return "usage: trevalo [--frames N] [--data DIR] [--device FILE] [--commands FILE] [--help]\n"
           "       trevalo board CODE|IDENTITY\n"
           "       trevalo level encode FILE\n"
           "       trevalo levels check [--data DIR]\n"
           "       trevalo play [LEVEL] [--data DIR] [--device FILE] [--clock TIME] [--ads FILE] [--game-server]\n"
           "\n"
           "Runs the game headless on the Vantor stand-in engine.\n"
           "\n"
           "  --frames N     run N frames, then quit (default: run until the game quits)\n"
           "  --data DIR     keep the persistent and cache folders (prefs store, log file) under DIR\n"
           "                 (default: $XDG_DATA_HOME/trevalo or ~/.local/share/trevalo)\n"
           "  --device FILE  read the device profile (JSON facts and folders) from FILE\n"
           "                 (default: a desktop profile)\n"
           "  --commands FILE  drive the developer menu from FILE ('-': standard input), one command a\n"
           "                 line once the game has launched, on a virtual clock; quits at the end of\n"
           "                 the input, with status 1 when a command failed:\n"
           "                   menu          right click (opens or closes the menu)\n"
           "                   click LABEL   press the button LABEL on screen\n"
           "                   screen        print what is on screen: # title, [button], label\n"
           "                   frames N      let N frames run\n"
           "                   quit          stop\n"
           "  --help         show this text\n"
           "\n"
           "  board CODE|IDENTITY  draw the board of a level code, a shipped preset or a compressed\n"
           "                       builder document\n"
           "  level encode FILE    print the level code of a cell table (a JSON array of rows of\n"
           "                       cell strings)\n"
           "  levels check         search every shipped level and hard-mode row for a winning\n"
           "                       tap order\n"
           "  play [LEVEL]         play LEVEL, or without it go on from the saved profile: a cursor\n"
           "                       in a terminal (arrows, space taps, h hint, s siren, w wait,\n"
           "                       r restart, q quit); else\n"
           "                       one command a line (docs/play.md lists them);\n"
           "                       --clock TIME starts the device clock at a UTC time such as\n"
           "                       2026-01-01T09:00:00Z, moving with the virtual clock;\n"
           "                       --ads FILE imports a JSON object of ad settings documents\n"
           "                       over the shipped ones before the ads start;\n"
           "                       --game-server runs a publisher game server on 127.0.0.1 that\n"
           "                       takes the SDK's init calls and event uploads\n";
}

}  // namespace Trevalo

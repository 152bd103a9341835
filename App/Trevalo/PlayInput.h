#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Trevalo {

// One line of `trevalo play` input: `X Y` taps a cell (the level code's column and row),
// `hint`, `siren`, `wait S` (0 < S <= 600 seconds), `restart`, `quit`, or a verb added through
// `PlayVerbs` with its words. Anything else is bad input with a line naming it.
class PlayInput {
public:
    enum class Kind { None, Tap, Hint, Siren, Wait, Restart, Quit, Verb };
    static constexpr double WaitLimit = 600.0;
    // The commands play reads itself, by their usage, as the parser, the bad-line message and
    // the guide take them: the verbs' usages stand between the last two.
    struct Own {
        std::string_view usage;
        Kind kind;
    };
    static constexpr std::array<Own, 6> Commands = {{{"X Y", Kind::Tap},
                                                     {"hint", Kind::Hint},
                                                     {"siren", Kind::Siren},
                                                     {"wait S", Kind::Wait},
                                                     {"restart", Kind::Restart},
                                                     {"quit", Kind::Quit}}};
    // The guide to every command, which the bad-line message names.
    static constexpr std::string_view Guide = "docs/play.md";

    struct Command {
        Kind kind = Kind::None;  // None: a blank line
        int32_t x = 0;
        int32_t y = 0;
        double seconds = 0.0;
        std::vector<std::string> words;  // Verb: the verb, then its arguments
        std::string rest = {};  // Verb: the line after the verb and its space, as typed
    };

    // False with the message for bad input.
    static bool TryParse(std::string_view line, Command& command, std::string& error);
    // The whole text as a level number (1 or more).
    static bool TryLevel(std::string_view text, int32_t& level);
};

// The exit statuses of `trevalo play`.
struct PlayStatus {
    static constexpr int Completed = 0;
    static constexpr int NoLevel = 1;  // a level that cannot load, or bad start arguments
    static constexpr int Playable = 2;  // input ended while the level was still playable
    static constexpr int Defeated = 3;
};

}  // namespace Trevalo

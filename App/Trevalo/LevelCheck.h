#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Vantor/Math/Vector2Int.h"

namespace Trevalo {

struct Options;

// The level checker (`trevalo levels check`): replays a level's headless board from the start
// and searches tap orders for a win within its moves or lives. A blocked tap leaves the board as
// it was and only spends an attempt, so the search is memoised over the set of cars gone with the
// attempts left; every candidate tap is played on the virtual clock until no car drives and, with
// no car left, until the timed elements (a stage vehicle and its fire) have ended the level. Each
// stage is checked alone. On a board with lights or walkers a passing tap that costs more than
// itself or loses the level is tried again after waits on the clock; a collected lucky box is
// paid as its popup would, and the board settles after the level starts.
class LevelCheck {
public:
    struct Level {
        std::string name;                                  // how the report names it
        std::shared_ptr<BuilderSettings::Builder> board;   // none: its code did not read
        int32_t moves = 0;                                 // negative: unlimited
        int32_t lives = 0;                                 // 0: the moves mode
    };
    struct Result {
        bool won = false;
        std::vector<Vantor::Vector2Int> taps;  // the winning order (levelX, levelY)
        std::vector<float> waits;              // seconds waited before each tap
        std::string failure;                   // why it does not check
    };
    static constexpr int32_t SettleFrames = 30 * 60;  // the longest one tap's drives may take
    static constexpr int32_t TapLimit = 200000;       // taps one level's search may play
    static constexpr float WaitStep = 0.5f;           // the waits tried before a tap on a timed board
    static constexpr int32_t WaitSteps = 16;          // up to one whole light cycle with the defaults

    // Needs a booted game (settings, car templates): one level, fewest taps first.
    static Result Check(const Level& level);
    // The shipped level order, one entry per level number, then every hard-mode row (basic, then
    // super) with its own turns; boards read from their identities.
    static std::vector<Level> Shipped();
    // Needs a booted game: a line per level ("NAME taps N: X Y, ..." or "NAME fails: WHY") and
    // a total; status 0 when every level checks, 1 otherwise.
    static int Report(const std::vector<Level>& levels, std::ostream& out);
    // Boots the game headless, checks every shipped level and prints a line per level; status 0
    // when every level checks, 1 otherwise.
    static int Run(const Options& options, std::ostream& out);
    // Whether elements of the type change the board with time alone.
    static bool Timed(ElementType type);
    // "taps 3: 0 1, wait 1.5, 2 1, 0 4": a play script of the win
    static std::string Format(const Result& result);
};

}  // namespace Trevalo

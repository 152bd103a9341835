#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "Vantor/Events/EventHandle.h"

namespace Trevalo {

// The tutorial as `trevalo play` meets it: the steps the overlay runs by itself are let run
// before the player's next command, and while the overlay shows its avatar, play tells the
// bubble's text and that a tap goes on.
class PlayTutorial {
public:
    using Frames = std::function<void(int32_t)>;
    static constexpr int32_t SettleFrames = 10 * 60;  // the longest the tutorial's own steps may take

    // Follows the steps the overlay processes, from before the game launches.
    PlayTutorial();
    ~PlayTutorial();
    PlayTutorial(const PlayTutorial&) = delete;
    PlayTutorial& operator=(const PlayTutorial&) = delete;

    // Frames until no step is pending that the next frames would run (a wait on the game or on
    // time, a skip due next update), at most SettleFrames; none when no such step is pending.
    void Settle(const Frames& frames) const;
    // Nothing while the overlay shows no avatar.
    static void Draw(std::ostream& out);

private:
    bool Pending() const;

    std::string action;  // the action of the step in process; empty once the sequence ended
    int32_t moves = 0;  // counts the steps processed
    Vantor::EventHandle processed;
    Vantor::EventHandle completed;
};

}  // namespace Trevalo

#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

namespace Trevalo {

// Drives the developer menu from text, one command a line, read as the frames need them; every
// command goes through Vantor's input and the immediate-mode GUI recorder, as a person's would:
//   menu           a right click (opens or closes the menu)
//   click LABEL    presses the button LABEL of the last drawn screen
//   screen         prints the last drawn screen: "# TITLE", then "[LABEL]" per button and the
//                  plain text per label, in drawing order
//   frames N       lets N frames run
//   quit           ends the run
// A line break inside a label is shown and typed as "\n", any other control byte is shown as
// "?" (a name in a label cannot steer the terminal). Blank lines and lines starting with
// "#" are skipped. A bad command (unknown, a label not shown, a bad count) prints one line
// naming it, changes nothing and marks the run failed. `quit` and the end of the input finish
// it: the runner quits.
class MenuConsole {
public:
    MenuConsole(std::istream& in, std::ostream& out) : in(in), out(out) {}

    // Once a frame, before the frame's updates: ends the last command's input and runs the next
    // commands until one needs frames to pass.
    void Frame();
    bool Finished() const { return finished; }
    bool Failed() const { return failed; }

    // The pieces `trevalo play`'s `menu` verb shares. A right click held until `Release`.
    static void Toggle();
    static void Release();
    // Presses the shown button whose label is typed (a line break as "\n"); false when none is.
    static bool Click(const std::string& typed);
    // The last drawn screen, as `screen` prints it.
    static void PrintScreen(std::ostream& out);
    // A click is pressed in the next GUI pass and acted on by the menu's rebuild in the frame
    // after, which lists the page before running the button: the frame after that shows its effect.
    static constexpr int64_t ClickFrames = 3;

private:
    // False when the command needs no frame (the next one runs at once).
    bool Run(const std::string& line);

    std::istream& in;
    std::ostream& out;
    int64_t wait = 0;
    bool release = false;
    bool finished = false;
    bool failed = false;
};

}  // namespace Trevalo

#pragma once

#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "Vantor/Frame/Clock.h"

namespace Trevalo {

struct Options;
class MenuConsole;

// The trevalo program: parses its options, boots the engine and runs the game.
class Program {
public:
    static int Main(int argc, char** argv);
    // Boots the engine through its start-up hooks, opens the logo scene, runs frames until quit
    // or the frame bound. With developer-menu commands the frames run on play's frame clock, held
    // throughout, the commands start once the game has launched, what they print goes to `out`
    // and the end of their input waits for the workers before the quit; status 2 when the
    // commands cannot be read, 1 when one of them failed or the game did not launch.
    static int Run(const Options& options, std::ostream& out = std::cout);
    // The engine up through its four start-up hooks on the given clock, the scenes registered
    // and SIGINT/SIGTERM turned into a quit request, `frame` run at the start of every frame;
    // Shutdown takes it all down again.
    static void Boot(const Options& options, std::shared_ptr<Vantor::Clock> clock, std::function<void()> frame = nullptr);
    static void Shutdown(int32_t code);
    // After Boot: opens the logo scene and runs frames until the game has launched (at most
    // the frame bound, counting the frames that move the clock, and LaunchGuardSeconds of the
    // wall clock); whether it did.
    static bool LaunchGame(int32_t maxFrames);
    static constexpr int32_t LaunchGuardSeconds = 120;
    // After Boot: one line on the saves' store when it could not be used as found (unreadable
    // and moved aside, in use, not creatable), what became of it and of this run; empty when
    // it opened as it was. Boot writes it to the developer log once that log has its file.
    static std::string StoreReport();
    static bool Interrupted();

private:
    static int32_t RunCommands(MenuConsole& console, int32_t maxFrames, const bool& started);
};

}  // namespace Trevalo

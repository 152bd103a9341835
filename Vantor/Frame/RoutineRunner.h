#pragma once

#include <cstddef>
#include <cstdint>

#include "Vantor/Frame/Routine.h"

namespace Vantor {

class Behaviour;

// Runs every started routine: steps it at once when started, then resumes it in the frame
// phases its wait names. A stopped routine's frames are destroyed (at once, or as soon as
// the routine's own step returns when it stops itself).
class RoutineRunner {
public:
    static RoutineHandle Start(Behaviour* owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void Stop(Behaviour* owner, RoutineHandle handle);
    static void StopAll(Behaviour* owner);
    static bool IsRunning(RoutineHandle handle);
    static std::size_t Count(const Behaviour* owner);
    static std::size_t Count();

    // Frame phases, called by the player. BeginFrame opens a frame: a wait made before it
    // is due in it, a wait made during it is due in the next one.
    static void BeginFrame();
    static void ResumeAfterUpdate();
    static void ResumeEndOfFrame();
    static void Reset();  // tests: destroys every routine frame
};

}  // namespace Vantor

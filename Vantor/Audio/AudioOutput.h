#pragma once

namespace Vantor {

// The engine's whole audio output: one application-wide pause (the listener's), no counting,
// the last write wins. Sources keep their state while paused. Main thread only.
class AudioOutput {
public:
    static bool pause();
    static void SetPause(bool paused);
    // How many times the pause changed, for tests of who paused and resumed.
    static int changes();
    static void Reset();
};

}  // namespace Vantor

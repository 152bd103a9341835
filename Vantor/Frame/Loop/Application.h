#pragma once

#include <cstdint>
#include <string>

#include "Vantor/Core/Callbacks.h"

namespace Vantor {

// How the device reaches the internet, as the device profile reports it.
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// The running application as game code sees it. The player raises the callbacks when the
// platform (or a test) pauses, focuses, quits, runs low on memory or opens a link.
class Application {
public:
    static bool isPlaying();
    static bool isFocused();
    static bool isPaused();
    static bool isEditor() { return false; }
    // Asks the player to quit after the current frame (at once when no frame runs).
    static void Quit(int32_t exitCode = 0);
    static bool quitRequested();
    static int32_t exitCode();
    // The last link that opened the application; empty when none.
    static const std::string& absoluteURL();
    // From the device profile's "internetReachability" name; an unknown name counts as the
    // local area network (the desktop default).
    static NetworkReachability internetReachability();
    static int32_t targetFrameRate();
    static void SetTargetFrameRate(int32_t framesPerSecond);

    static Callbacks<bool> pauseChanged;  // true when paused
    static Callbacks<bool> focusChanged;  // true when focused
    static Callbacks<> quitting;
    static Callbacks<> lowMemory;
    static Callbacks<const std::string&> deepLinkActivated;
    // Once a rendered frame, after the late updates. Not cleared by Reset: its subscribers
    // live across tests and remove themselves.
    static Callbacks<> beforeRender;

    // The player's side.
    static void SetPlaying(bool playing);
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    static void SetAbsoluteURL(std::string url);
    static void ClearQuitRequest();
    static void Reset();
};

}  // namespace Vantor

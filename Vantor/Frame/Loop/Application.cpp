/*
 * Keeps the application's flags, exit code, link and frame-rate target in one static State that
 * the accessors read and write. The setters only store and raise no callbacks, so whoever changes
 * the pause or focus state must also invoke the matching callback, as Player does. Quit likewise
 * just records a request, which the player loop polls through quitRequested.
 */
#include "Vantor/Frame/Loop/Application.h"

#include <utility>

#include "Vantor/Device/Device.h"

namespace Vantor {
namespace {

struct State {
    bool playing = false;
    bool focused = true;
    bool paused = false;
    bool quit = false;
    int32_t exitCode = 0;
    std::string url;
    int32_t targetFrameRate = -1;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

NetworkReachability Application::internetReachability() {
    const std::string name = Device::Profile().internetReachability;
    if (name == "NotReachable") return NetworkReachability::NotReachable;
    if (name == "ReachableViaCarrierDataNetwork") return NetworkReachability::ReachableViaCarrierDataNetwork;
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

Callbacks<bool> Application::pauseChanged;
Callbacks<bool> Application::focusChanged;
Callbacks<> Application::quitting;
Callbacks<> Application::lowMemory;
Callbacks<const std::string&> Application::deepLinkActivated;
Callbacks<> Application::beforeRender;

bool Application::isPlaying() { return S().playing; }
bool Application::isFocused() { return S().focused; }
bool Application::isPaused() { return S().paused; }
// The exit code of the latest call wins. ClearQuitRequest lowers the flag but leaves the code in
// place.
void Application::Quit(int32_t exitCode) {
    S().quit = true;
    S().exitCode = exitCode;
}
bool Application::quitRequested() { return S().quit; }
int32_t Application::exitCode() { return S().exitCode; }
const std::string& Application::absoluteURL() { return S().url; }
int32_t Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int32_t framesPerSecond) { S().targetFrameRate = framesPerSecond; }
void Application::SetPlaying(bool playing) { S().playing = playing; }
void Application::SetFocused(bool focused) { S().focused = focused; }
void Application::SetPaused(bool paused) { S().paused = paused; }
void Application::SetAbsoluteURL(std::string url) { S().url = std::move(url); }
void Application::ClearQuitRequest() { S().quit = false; }

void Application::Reset() {
    // A fresh State also puts focused back to true and the frame-rate target to -1, without
    // raising focusChanged.
    S() = State{};
    pauseChanged.Clear();
    focusChanged.Clear();
    quitting.Clear();
    lowMemory.Clear();
    deepLinkActivated.Clear();
}

}  // namespace Vantor

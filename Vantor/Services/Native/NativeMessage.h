#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

// A component that takes messages the native side sends to its scene object by name.
class NativeMessageReceiver {
public:
    virtual ~NativeMessageReceiver() = default;
    // True when the component knows the method.
    virtual bool OnNativeMessage(const std::string& method, const std::string& text) = 0;
};

// The native side's message to a scene object named by text, as the platform delivers it: on
// the main thread, to every receiver component of the first active object with that name. A
// message for an object that does not exist, or that no component takes, is dropped with a
// log line.
class NativeMessage {
public:
    // Main thread; true when a component took it.
    static bool Send(const std::string& objectName, const std::string& method, const std::string& text);
    // From any thread: delivered by the main thread's queue after `frames` more frames (0: at the
    // next drain).
    static void Post(std::string objectName, std::string method, std::string text, int32_t frames = 0);
};

}  // namespace Vantor

#pragma once

#include <string>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// A developer component that logs the engine's and the clock's times when it is created,
// enabled or disabled and when the application's focus or pause changes, and again in the two
// frames after creation, focus and pause, to show how the times move across such edges.
class DateTest : public Vantor::Behaviour {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.DateTest";
    static constexpr const char* Sender = "DateTest";

    static void RegisterTypes();

    // One message: "Reason:<reason>", then the engine's scaled time and delta, unscaled time and
    // delta and real time since start, then the same five of the clock service.
    static std::string Block(const std::string& reason);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    static void Log(const std::string& reason);
    // The reason again with " frame:<1>" and " frame:<2>" in the next two frames.
    Vantor::Routine Follow(std::string reason);
};

}  // namespace Quorvik::Engine

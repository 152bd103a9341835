/*
 * Answers time queries from one shared record, which the setters here and the befriended Player
 * change. While the record is marked as inside a fixed step, scaled time and delta come from the
 * fixed-step fields, so the same game code can run in both kinds of step. Times are held as
 * doubles and narrowed to float on return, except in the AsDouble getters.
 */
#include "Vantor/Frame/Time.h"

#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/TimeState.h"

#include <string>

namespace Vantor {

Time::State& Time::Shared() {
    static State state;
    return state;
}

float Time::time() { return static_cast<float>(Shared().inFixed ? Shared().fixedTime : Shared().time); }
double Time::timeAsDouble() { return Shared().inFixed ? Shared().fixedTime : Shared().time; }
float Time::deltaTime() {
    return Shared().inFixed ? Shared().fixedDeltaTime : static_cast<float>(Shared().deltaTime);
}
float Time::unscaledTime() { return static_cast<float>(Shared().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(Shared().unscaledDeltaTime); }
float Time::timeScale() { return Shared().timeScale; }
void Time::SetTimeScale(float scale) {
    // Written as a negated test so that NaN is refused too; 0 passes, and a refused value leaves
    // the old scale.
    if (!(scale >= 0.0f)) {
        Debug::Log(LogType::Warning, "Check logic: time scale must not be negative");
        return;
    }
    Shared().timeScale = scale;
}
float Time::fixedDeltaTime() { return Shared().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Debug::Log(LogType::Warning, "Check logic: fixed delta time must be positive");
        return;
    }
    Shared().fixedDeltaTime = seconds;
}
float Time::fixedTime() { return static_cast<float>(Shared().fixedTime); }
float Time::maximumDeltaTime() { return Shared().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    // Zero, negative and NaN values are dropped without a log line, unlike in the setters above.
    if (seconds > 0.0f) Shared().maximumDeltaTime = seconds;
}
int32_t Time::frameCount() { return Shared().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(Shared().realtime); }
double Time::realtimeSinceStartupAsDouble() { return Shared().realtime; }
bool Time::inFixedTimeStep() { return Shared().inFixed; }
void Time::Reset() { Shared() = State{}; }

}  // namespace Vantor

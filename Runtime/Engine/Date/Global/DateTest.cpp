#include "Runtime/Engine/Date/Global/DateTest.h"

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Frame/Time.h"

namespace Quorvik::Engine {
namespace {

std::string Times(const char* head, float time, float delta, float unscaled, float unscaledDelta, float real) {
    auto text = [](float value) { return StringExtension::ExtToString(value); };
    return std::string(head) + " time:<" + text(time) + "> delta:<" + text(delta) + "> unscaled:<" + text(unscaled) +
           "> unscaled delta:<" + text(unscaledDelta) + "> real:<" + text(real) + ">";
}

std::string Flag(bool value) { return value ? ":<True>" : ":<False>"; }

}  // namespace

void DateTest::RegisterTypes() { Vantor::Type::Register<DateTest>("DateTest", FullTypeName); }

std::string DateTest::Block(const std::string& reason) {
    return "Reason:<" + reason + ">\n" +
           Times("Engine", Vantor::Time::time(), Vantor::Time::deltaTime(), Vantor::Time::unscaledTime(),
                 Vantor::Time::unscaledDeltaTime(), Vantor::Time::realtimeSinceStartup()) +
           "\n" +
           Times("Clock", DateGlobal::Time(), DateGlobal::DeltaTime(), DateGlobal::UnscaledTime(),
                 DateGlobal::UnscaledDeltaTime(), DateGlobal::RealTime());
}

void DateTest::Log(const std::string& reason) {
    if (auto* log = Dev::Log()) log->Message(Sender, Block(reason));
}

Vantor::Routine DateTest::Follow(std::string reason) {
    for (int frame = 1; frame <= 2; ++frame) {
        co_await Vantor::NextFrame{};
        Log(reason + " frame:<" + std::to_string(frame) + ">");
    }
}

void DateTest::Awake() {
    Log("Awake");
    StartCoroutine(Follow("Awake"));
}

void DateTest::OnEnable() { Log("OnEnable"); }
void DateTest::OnDisable() { Log("OnDisable"); }

void DateTest::OnApplicationFocus(bool focused) {
    Log("OnApplicationFocus" + Flag(focused));
    StartCoroutine(Follow("OnApplicationFocus" + Flag(focused)));
}

void DateTest::OnApplicationPause(bool paused) {
    Log("OnApplicationPause" + Flag(paused));
    StartCoroutine(Follow("OnApplicationPause" + Flag(paused)));
}

}  // namespace Quorvik::Engine

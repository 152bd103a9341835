/*
 * Formats the line for a finished show and runs a flow inside the monetization area, handing its
 * error back as a value instead of throwing it.
 */
#include "QX/Ads/Tools/OneShotCallback.h"

#include "QX/Ads/MonetizationScope.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Frame/Time.h"

namespace QX::Ads::Tools {

std::string OneShotCallback::ShownLine(const std::string& what, const Providers::IAdUnit* unit) {
    std::string id = unit && !unit->AdUnitId().empty() ? unit->AdUnitId() : std::string("none");
    return what + " was shown, time=" +
           Quorvik::Engine::StringExtension::ExtToString(Vantor::Time::realtimeSinceStartupAsDouble()) + ", unit=" + id;
}

Vantor::Task<std::exception_ptr> OneShotCallback::InArea(IMonetizationAreaHandling& area,
                                                         std::function<Vantor::Task<void>()> run) {
    // Lives in the coroutine frame, so it spans every suspension of `run` and ends with the frame.
    MonetizationScope scope(area);
    std::exception_ptr error;
    try {
        co_await run();
    } catch (...) {
        error = std::current_exception();
    }
    co_return error;
}

}  // namespace QX::Ads::Tools

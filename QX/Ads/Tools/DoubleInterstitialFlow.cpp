/*
 * Supplies the frame wait, the closing log line and the error ending of a double show, keeping no
 * state of its own. The calling flow owns the completed flag and the callback and passes both by
 * reference, so what Recover marks as done stays done for the flow.
 */
#include "QX/Ads/Tools/DoubleInterstitialFlow.h"

#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Frame/Time.h"

namespace QX::Ads::Tools {

Vantor::Task<void> DoubleInterstitialFlow::NextFrame() {
    // Read before the wait starts: from frame 100 the task resumes at 101 or later, not at an
    // exact frame.
    const int32_t frame = Vantor::Time::frameCount();
    co_await Vantor::Tasks::WaitUntil([frame] { return Vantor::Time::frameCount() > frame; });
}

void DoubleInterstitialFlow::LogSummary(const AdCallbackResult& first, const AdCallbackResult& second,
                                        const std::function<std::string(bool firstSucceeded)>& oneWorkedTail) {
    const std::string time =
        Quorvik::Engine::StringExtension::ExtToString(Vantor::Time::realtimeSinceStartupAsDouble());
    if (first.Success && second.Success) AdsDebug::Log("double interstitial was shown, time=" + time);
    else if (first.Success || second.Success)
        AdsDebug::Log("double interstitial was shown but only one worked out, time=" + time + oneWorkedTail(first.Success));
}

void DoubleInterstitialFlow::Recover(std::exception_ptr error, bool& completed, OneShotCallback& callback,
                                     const AdCallbackResult& first, const AdCallbackResult& second,
                                     const std::function<void()>& complete) {
    AdsDebug::LogException(error);
    if (!completed) {
        // Set before the call, so that a throw from `complete` cannot lead to a second run.
        completed = true;
        try {
            complete();
        } catch (...) {
            AdsDebug::LogException(std::current_exception());
        }
    }
    try {
        // Has its own try block, so the caller still gets a result when `complete` threw. Invoke
        // ignores the call if the callback already ran.
        callback.Invoke(second.Success ? second : first);
    } catch (...) {
        AdsDebug::LogException(std::current_exception());
    }
}

}  // namespace QX::Ads::Tools

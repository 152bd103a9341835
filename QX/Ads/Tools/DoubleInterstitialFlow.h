#pragma once

#include <exception>
#include <functional>
#include <string>

#include "QX/Ads/AdCallbackResult.h"
#include "QX/Ads/Tools/OneShotCallback.h"
#include "Vantor/Async/Task.h"

namespace QX::Ads::Tools {

// What the two double-interstitial flows share: the frame between the steps, the summary line
// and the end after an error.
class DoubleInterstitialFlow {
public:
    // Resumes once the frame count has moved on.
    static Vantor::Task<void> NextFrame();
    // "double interstitial was shown, time=…" when both succeeded; when one did, the longer
    // line ending in `oneWorkedTail(firstSucceeded)`; nothing when both failed.
    static void LogSummary(const AdCallbackResult& first, const AdCallbackResult& second,
                           const std::function<std::string(bool firstSucceeded)>& oneWorkedTail);
    // After an error inside a flow: logs it, runs `complete` unless it ran, and gives the caller
    // the results so far (the second when it succeeded, else the first), each once.
    static void Recover(std::exception_ptr error, bool& completed, OneShotCallback& callback,
                        const AdCallbackResult& first, const AdCallbackResult& second,
                        const std::function<void()>& complete);
};

}  // namespace QX::Ads::Tools

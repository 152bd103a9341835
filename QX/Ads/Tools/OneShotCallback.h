#pragma once

#include <exception>
#include <functional>
#include <string>

#include "QX/Ads/IMonetizationAreaHandling.h"
#include "QX/Ads/Providers/IFullscreenAdUnit.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Vantor/Async/Task.h"

namespace QX::Ads::Tools {

// The caller's callback of a show command: run at most once, also when the flow ended early
// by an error. A null callback is skipped.
class OneShotCallback {
public:
    explicit OneShotCallback(Providers::AdCallback callback) : callback_(std::move(callback)) {}

    bool Called() const { return called_; }
    void Invoke(const AdCallbackResult& result) {
        if (called_) return;
        called_ = true;
        if (callback_) callback_(result);
    }
    // After an error inside a flow: logs it and hands the caller the result so far.
    void Fail(std::exception_ptr error, const AdCallbackResult& resultSoFar) {
        AdsDebug::LogException(error);
        try {
            Invoke(resultSoFar);
        } catch (...) {
            AdsDebug::LogException(std::current_exception());
        }
    }

    // The end of a single show flow, after it left the monetization area: an error of the flow
    // goes to Fail; else the success line (when `result` succeeded), `complete` (the
    // listener's OnComplete) and the callback.
    template <class Complete>
    void Finish(std::exception_ptr error, const AdCallbackResult& result, const std::string& successLine,
                Complete complete) {
        if (error) {
            Fail(error, result);
            return;
        }
        try {
            if (result.Success) AdsDebug::Log(successLine);
            complete();
            Invoke(result);
        } catch (...) {
            Fail(std::current_exception(), result);
        }
    }
    // Holds the monetization area while `run` goes (started inside it) and leaves it on every
    // end; gives the error that ended the run, or none.
    static Vantor::Task<std::exception_ptr> InArea(IMonetizationAreaHandling& area, std::function<Vantor::Task<void>()> run);
    // "{what} was shown, time={real time}, unit={id or none}".
    static std::string ShownLine(const std::string& what, const Providers::IAdUnit* unit);

private:
    Providers::AdCallback callback_;
    bool called_ = false;
};

}  // namespace QX::Ads::Tools

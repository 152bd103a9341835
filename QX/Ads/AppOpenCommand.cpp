/*
 * Runs one app-open request from unit selection to the final callback. Execute wraps Run in the
 * monetization area; Run picks a unit, shows it and leaves the outcome in result_ and resultUnit_,
 * which the completion steps then read.
 */
#include "QX/Ads/AppOpenCommand.h"

#include "QX/Ads/AdChannelExtensions.h"
#include "QX/Ads/AdsController.h"
#include "QX/Ads/Providers/AdsProviderExtensions.h"
#include "QX/Ads/Tools/AdsDebug.h"

namespace QX::Ads {

using Tools::AdsDebug;

Vantor::Task<void> AppOpenCommand::Execute() {
    // Holds the command alive across the awaits, since the lambda below captures only the raw
    // pointer.
    auto self = shared_from_this();
    AdsDebug::Log("show app-open, placement=" + AdsDebug::OrNull(placement_) +
                  ", channel=" + AdChannelExtensions::ToLogString(AdChannel::Main));
    auto error = co_await Tools::OneShotCallback::InArea(monetizationAreaHandling_, [this] { return Run(); });
    if (error) {
        // The flow broke before its end: the listener still hears of it, then the caller.
        AdsDebug::LogException(error);
        // A listener that throws here must not keep the caller's callback from running.
        try {
            listener_.OnComplete(placement_, resultUnit_.get(), result_);
        } catch (...) {
            AdsDebug::LogException(std::current_exception());
        }
    }
    callback_.Finish(nullptr, result_, Tools::OneShotCallback::ShownLine("app-open", resultUnit_.get()),
                     [&] {
                         // After an error the listener was already told above, so this keeps
                         // OnComplete to one call.
                         if (!error) listener_.OnComplete(placement_, resultUnit_.get(), result_);
                     });
}

std::shared_ptr<Providers::IAppOpenAdUnit> AppOpenCommand::Select() const {
    auto unit = multiUnitSelection_.Select(Ad::AppOpen, AdChannel::Main, Tools::AdShowContext::AppOpen(placement_), true);
    // A unit of another type casts to null, which Run treats as not ready.
    return std::dynamic_pointer_cast<Providers::IAppOpenAdUnit>(unit);
}

Vantor::Task<void> AppOpenCommand::Run() {
    auto unit = Select();
    // Stored before the show is awaited, so if that throws, OnComplete still gets the unit
    // involved.
    resultUnit_ = unit;
    if (unit && unit->IsReady()) {
        listener_.OnStepStarted(Step::ShowMain, unit.get());
        result_ = co_await Providers::AdsProviderExtensions::ShowAsync(*unit, placement_);
    } else {
        AdsDebug::Log("app-open is not ready");
        result_ = AdCallbackResult::NotReady();
    }
    resultUnit_ = unit;
    if (!result_.Success) listener_.OnError(placement_, resultUnit_.get(), result_.Failure);
}

}  // namespace QX::Ads

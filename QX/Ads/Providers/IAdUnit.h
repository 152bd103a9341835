#pragma once

#include <memory>
#include <optional>
#include <string>

#include "QX/Ads/Ad.h"
#include "QX/Ads/AdChannel.h"
#include "QX/Ads/AdDetails.h"
#include "QX/Ads/AdFailure.h"
#include "QX/Ads/Config/AdUnitSettings.h"
#include "QX/Ads/Info/RevenuePaidInfo.h"
#include "QX/Ads/Providers/AdUnitStatus.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Events/Event.h"

namespace QX::Ads::Providers {

// Every ad unit, as the core drives it. Units are owned through shared pointers (a scheduled
// load holds a weak one). Calls and events happen on the main thread.
class IAdUnit : public std::enable_shared_from_this<IAdUnit> {
public:
    virtual ~IAdUnit() = default;

    virtual const std::string& AdUnitId() const = 0;
    virtual std::shared_ptr<Config::AdUnitSettings> Settings() const = 0;
    virtual void SetSettings(std::shared_ptr<Config::AdUnitSettings> settings) = 0;
    virtual Ad Type() const = 0;
    virtual AdChannel Channel() const = 0;
    virtual std::optional<AdDetails> LoadedAdDetails() const = 0;
    virtual std::optional<AdFailure> LastFailure() const = 0;
    virtual AdUnitStatus Status() const = 0;
    virtual bool IsReady() const { return Status() == AdUnitStatus::Filled; }
    // From Empty or LoadingScheduled: starts a load; otherwise nothing.
    virtual void Load() = 0;
    virtual void ScheduleLoad(Quorvik::Engine::TimeSpan delay) = 0;
    // Discards a loaded ad and loads again; false when unsupported or nothing is loaded.
    virtual bool Burn();
    // Takes effect with the next load; absent = no floor. False when unsupported.
    virtual bool SetPriceFloor(std::optional<double> cpi);
    // Absent = back to the configured AutoRetry. False when unsupported.
    virtual bool OverrideAutoRetry(std::optional<bool> autoRetry);
    // Drops every pending show and load callback unanswered (their controller is going).
    virtual void ReleaseCallbacks() {}

    Vantor::Event<const Info::RevenuePaidInfo&> RevenuePaid;
    // Raised after the status became Filled and the details were set.
    Vantor::Event<IAdUnit&> Loaded;
    // Raised after LastFailure was set and the status went back to Empty.
    Vantor::Event<IAdUnit&, const AdFailure&> LoadFailed;

protected:
    // The implementing class's name, for the "not supported" lines.
    std::string ImplementationName() const;
};

}  // namespace QX::Ads::Providers

/*
 * Holds what the no-op units have in common: an identity copied from the settings, fixed ad
 * details and a status that Load turns to Filled within the call. The derived units move status_
 * themselves when they show or hide. LoadedAdDetails answers even while the status is Empty, so
 * its value does not prove that a load took place.
 */
#pragma once

#include <memory>
#include <string>

#include "QX/Ads/Providers/IAdUnit.h"
#include "QX/Ads/Tools/ScheduleLoadUtility.h"

namespace QX::Ads::Providers {

// The state every no-op unit shares: its loaded details name "TestNetwork" from the start,
// nothing ever fails, and a load fills at once.
template <class Interface>
class NoopAdUnit : public Interface {
public:
    // Copies the id and the channel but does not keep the settings: Settings() stays null until
    // SetSettings is called, and a later SetSettings changes neither of the two.
    explicit NoopAdUnit(const Config::AdUnitSettings& settings)
        : adUnitId_(settings.AndroidId), channel_(settings.Channel) {
        details_.AdUnit = adUnitId_;
        details_.Network = "TestNetwork";
    }

    using Interface::Load;

    const std::string& AdUnitId() const override { return adUnitId_; }
    std::shared_ptr<Config::AdUnitSettings> Settings() const override { return settings_; }
    void SetSettings(std::shared_ptr<Config::AdUnitSettings> settings) override { settings_ = std::move(settings); }
    AdChannel Channel() const override { return channel_; }
    std::optional<AdDetails> LoadedAdDetails() const override { return details_; }
    std::optional<AdFailure> LastFailure() const override { return std::nullopt; }
    AdUnitStatus Status() const override { return status_; }
    // Fills in any status.
    void Load() override {
        status_ = AdUnitStatus::Filled;
        // Raised after the status is set, so a listener already sees Filled.
        this->Loaded.Raise(*this);
    }
    void ScheduleLoad(Quorvik::Engine::TimeSpan delay) override {
        Components::Ads::Tools::ScheduleLoadUtility::ScheduleLoadImpl(*this, status_, delay);
    }

protected:
    AdUnitStatus status_ = AdUnitStatus::Empty;

private:
    std::string adUnitId_;
    AdChannel channel_;
    std::shared_ptr<Config::AdUnitSettings> settings_;
    AdDetails details_;
};

}  // namespace QX::Ads::Providers

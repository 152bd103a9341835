#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "QX/Ads/Tools/ScheduleLoadUtility.h"
#include "Vantor/Async/MainThread.h"

namespace QX::Ads::Providers {

// Runs work of an SDK's callback thread on the main thread, in arrival order, unless its owner
// is gone (or `alive` turned false) by then.
inline void PostWhileAlive(const std::weak_ptr<bool>& alive, std::function<void()> work) {
    Vantor::MainThread::Post([alive, work = std::move(work)] {
        auto live = alive.lock();
        if (live && *live) work();
    });
}

// What the units over an outside SDK share: the unit's own record (id, settings, channel, loaded
// details, last failure, status), the core's load scheduling, and SDK callbacks posted to the
// main thread before they touch the unit.
template <class Interface>
class SdkAdUnit : public Interface {
public:
    ~SdkAdUnit() override { *alive_ = false; }

    const std::string& AdUnitId() const override { return adUnitId_; }
    std::shared_ptr<Config::AdUnitSettings> Settings() const override { return settings_; }
    void SetSettings(std::shared_ptr<Config::AdUnitSettings> settings) override { settings_ = std::move(settings); }
    AdChannel Channel() const override { return channel_; }
    std::optional<AdDetails> LoadedAdDetails() const override { return loadedAdDetails_; }
    std::optional<AdFailure> LastFailure() const override { return lastFailure_; }
    AdUnitStatus Status() const override { return status_; }
    void ScheduleLoad(Quorvik::Engine::TimeSpan delay) override {
        Components::Ads::Tools::ScheduleLoadUtility::ScheduleLoadImpl(*this, status_, delay);
    }

protected:
    SdkAdUnit(std::string adUnitId, AdChannel channel) : adUnitId_(std::move(adUnitId)), channel_(channel) {}

    // A callback for the SDK's thread: its arguments are copied and `body(*self, args...)` runs
    // on the main thread while the unit lives.
    template <class... Args, class Self, class Body>
    std::function<void(Args...)> Posted(Self* self, Body body) const {
        std::weak_ptr<bool> alive = alive_;
        return [alive, self, body](Args... args) {
            PostWhileAlive(alive, [self, body, copies = std::make_tuple(std::decay_t<Args>(args)...)] {
                std::apply([&](const auto&... a) { body(*self, a...); }, copies);
            });
        };
    }
    std::weak_ptr<bool> Alive() const { return alive_; }

    AdUnitStatus status_ = AdUnitStatus::Empty;
    std::string adUnitId_;
    std::shared_ptr<Config::AdUnitSettings> settings_;
    AdChannel channel_;
    std::optional<AdDetails> loadedAdDetails_;
    std::optional<AdFailure> lastFailure_;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace QX::Ads::Providers

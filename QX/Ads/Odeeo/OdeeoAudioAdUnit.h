#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "QX/Ads/Providers/IAudioAdUnit.h"

namespace QX::Ads::Providers {

// The audio ad of one Odeeo placement (the unit id). Its provider hands it the SDK's events of
// that placement on the main thread. It reports no revenue and no load failures.
class OdeeoAudioAdUnit : public IAudioAdUnit {
public:
    explicit OdeeoAudioAdUnit(std::shared_ptr<Config::AdUnitSettings> settings);

    const std::string& AdUnitId() const override { return adUnitId_; }
    std::shared_ptr<Config::AdUnitSettings> Settings() const override { return settings_; }
    void SetSettings(std::shared_ptr<Config::AdUnitSettings> settings) override { settings_ = std::move(settings); }
    Ad Type() const override { return Ad::Audio; }
    AdChannel Channel() const override { return channel_; }
    std::optional<AdDetails> LoadedAdDetails() const override { return loadedAdDetails_; }
    std::optional<AdFailure> LastFailure() const override { return std::nullopt; }
    AdUnitStatus Status() const override { return status_; }

    void Load() override;
    void ScheduleLoad(Quorvik::Engine::TimeSpan delay) override;
    void SetIconPosition(Vantor::Rect rect) override;
    void Play(const Placement& placement, AdCallback onComplete) override;
    void Suspend() override;
    void Resume() override;
    void Stop() override;
    void ReleaseCallbacks() override { auto dropped = std::exchange(showCallback_, nullptr); }

    // The SDK's events of this placement.
    void OnAvailabilityChanged(bool available, double eCPM);
    void OnShowFailed(int32_t reason, const std::string& description);
    void OnClick();
    void OnClose(int32_t reason);

    // The Odeeo show-failure reason as the core's failure reason.
    static AdFailureReason ShowFailureReason(int32_t reason);

private:
    std::string Name() const { return settings_ ? settings_->Name : adUnitId_; }
    void EndPlay(const AdCallbackResult& result, bool shown);

    AdUnitStatus status_ = AdUnitStatus::Empty;
    AdCallback showCallback_;
    Placement activePlacement_;
    std::string adUnitId_;
    std::shared_ptr<Config::AdUnitSettings> settings_;
    AdChannel channel_;
    std::optional<AdDetails> loadedAdDetails_;
};

}  // namespace QX::Ads::Providers

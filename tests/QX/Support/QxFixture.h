#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QX/Ads/AdsPrepareStepRegistry.h"
#include "QX/Utilities/LogProvider.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "tests/QX/Support/RecordingLogger.h"

// A clean engine on a virtual clock of `FrameSeconds` frames, and the SDK's log lines recorded.
class QxFixture : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 0.25;  // exact in binary: times add up without drift

    void SetUp() override {
        profile_ = Vantor::Device::Profile();
        Vantor::Player::Reset();
        Vantor::Player::SetClock(std::make_shared<Vantor::VirtualClock>(FrameSeconds));
        QX::Ads::AdsPrepareStepRegistry::Clear();
        log = std::make_shared<RecordingLogger>();
        QX::Utilities::LogProvider::Shared().AddLogger(log);
    }
    void TearDown() override {
        QX::Utilities::LogProvider::Shared().RemoveLogger(log);
        QX::Ads::AdsPrepareStepRegistry::Clear();
        Vantor::Player::Reset();
        Vantor::Device::SetProfile(profile_);
    }
    // The device's internet reachability for this test ("NotReachable", ...).
    static void SetReachability(const std::string& reachability) {
        auto profile = Vantor::Device::Profile();
        profile.internetReachability = reachability;
        Vantor::Device::SetProfile(profile);
    }
    // Runs frames until `seconds` of virtual time have passed.
    static void Seconds(double seconds) { Vantor::Player::Step(static_cast<int32_t>(seconds / FrameSeconds + 0.5)); }

    std::shared_ptr<RecordingLogger> log;

private:
    Vantor::DeviceProfile profile_;
};

/*
 * Connects the advertisement manager to a fake ad network, so tests can script ads and watch what
 * the game does. The manager turns each network unit into a descriptor whose functions call back
 * into the network, and hands over queued revenue and error reports. A static pointer links the
 * two: the fixture sets it before the game starts and clears it after the game is torn down.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/Audio/AudioGlobal.h"
#include "Vantor/Audio/AudioOutput.h"
#include "Vantor/Services/Ads/AdNetworkFake.h"
#include "tests/Runtime/Engine/Launcher/GameSceneKit.h"

namespace AdTests {

using namespace Quorvik::Engine;
using TypesInfo = AdvertisementConst::TypesInfo;
using Format = Vantor::AdNetworkFake::Format;

// The SDK bridge over the fake network: one descriptor per unit, reports taken from its queues.
class FakeAdvertisementManager : public AdvertisementManager {
public:
    // Not owned. The descriptor functions read it when they run instead of capturing it, so one
    // called after the fixture has cleared it does nothing or answers false.
    static inline Vantor::AdNetworkFake* network = nullptr;

    std::vector<BannerInfo> ProcessBanner() override {
        std::vector<BannerInfo> list;
        if (!network) return list;
        for (const auto& unit : network->Units(Format::Banner)) {
            BannerInfo banner;
            Describe(banner, unit, AdFormat::Banner);
            banner.active = [](const TypesInfo& t, const std::string& placement, bool state) {
                if (network) network->Banner(t.Values(), placement, state);
            };
            // The height tells descriptors apart: the first banner gets 50, the second 51, so a
            // test can see which one supplied the points.
            const float height = 50.0f + static_cast<float>(list.size());
            banner.points = [height](const TypesInfo&) { return Vantor::Rect(0.0f, 0.0f, 320.0f, height); };
            list.push_back(banner);
        }
        return list;
    }
    std::vector<InterInfo> ProcessInter() override {
        std::vector<InterInfo> list;
        if (!network) return list;
        for (const auto& unit : network->Units(Format::Interstitial)) {
            InterInfo inter;
            Describe(inter, unit, AdFormat::Interstitial);
            Permit(inter);
            inter.watch = [](const TypesInfo& t, const std::string& placement, InterResult done) {
                // An interstitial result has just the shown flag, so the network's second flag is
                // dropped; the reward version passes both.
                if (network) network->Watch(t.Values(), placement, [done](bool shown, bool) { done(shown); });
            };
            list.push_back(inter);
        }
        return list;
    }
    std::vector<RewardInfo> ProcessReward() override {
        std::vector<RewardInfo> list;
        if (!network) return list;
        for (const auto& unit : network->Units(Format::Reward)) {
            RewardInfo reward;
            Describe(reward, unit, AdFormat::Reward);
            Permit(reward);
            reward.watch = [](const TypesInfo& t, const std::string& placement, RewardResult done) {
                if (network) network->Watch(t.Values(), placement, done);
            };
            list.push_back(reward);
        }
        return list;
    }
    std::vector<RevenueInfo> ProcessRevenue() override {
        std::vector<RevenueInfo> list;
        if (!network) return list;
        // Values are matched to the record's fields by position, so their order must follow its
        // declaration. Every report is marked as Reward, whatever unit it came from.
        for (const auto& r : network->TakeRevenues())
            list.push_back({r.system, AdFormat::Reward, r.type, r.value, r.currency, r.network, r.adId, r.placement,
                            "reward", "", -1, -1, r.system});
        return list;
    }
    std::vector<ErrorInfo> ProcessErrors() override {
        std::vector<ErrorInfo> list;
        if (!network) return list;
        for (const auto& e : network->TakeErrors())
            list.push_back({e.system, AdFormat::Reward, static_cast<AdvertisementConst::ErrorReason>(e.reason), e.code,
                            e.adId, "FakeNetwork", e.debug});
        return list;
    }

private:
    // A template because the three descriptor types share these member names. Permit covers the
    // allow step separately, since banners have none.
    template <typename Descriptor>
    static void Describe(Descriptor& descriptor, const Vantor::AdNetworkFake::Unit& unit, AdFormat format) {
        // Copied into the function below, which outlives the loop's reference to the unit.
        const TypesInfo served(unit.types);
        descriptor.types = [served] { return served; };
        descriptor.info = [format](const TypesInfo& t) {
            UnitInfo info;
            info.system = "FakeMediation";
            info.format = format;
            // Echoes the types of the request, not those of the unit.
            info.adType = t.Info();
            return info;
        };
        descriptor.exist = [](const TypesInfo& t) { return network && network->Loaded(t.Values()); };
    }
    template <typename Descriptor>
    static void Permit(Descriptor& descriptor) {
        descriptor.allowGet = [](const TypesInfo& t) { return network && network->Allow(t.Values()); };
        descriptor.allowSet = [](const TypesInfo& t, bool allow) {
            if (network) network->Want(t.Values(), allow);
        };
    }
};

// The game with the fake bridge as its advertisement facade.
class AdFixture : public LaunchTests::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // Clears audio state left by an earlier test, so that change counts start from zero.
        Vantor::AudioOutput::Reset();
        network = std::make_unique<Vantor::AdNetworkFake>();
        FakeAdvertisementManager::network = network.get();
        // Stored here for the scene to call with its parent object. Until StartGame has run, a
        // test has no advertisement facade.
        managers = [](Vantor::Transform* parent) {
            Vantor::SceneObject::Create("Advertisement", parent)->AddComponent<FakeAdvertisementManager>();
        };
    }
    void TearDown() override {
        // The game goes first, while the network still exists for any calls made during its
        // teardown. The pointer is cleared before the network is destroyed, so it never dangles.
        GameSceneFixture::TearDown();
        FakeAdvertisementManager::network = nullptr;
        network.reset();
        Vantor::AudioOutput::Reset();
    }
    // Steps frames for the given seconds of (virtual) time.
    static void Seconds(double seconds) {
        // Counts 60 frames per second. The added 0.5 rounds to the nearest frame, so a product
        // just under a whole number does not lose one: 5.5 seconds give 330 frames.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) Vantor::Player::Step();
    }

    std::unique_ptr<Vantor::AdNetworkFake> network;
};

}  // namespace AdTests

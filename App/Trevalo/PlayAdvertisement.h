#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Vantor/Services/Ads/AdNetworkFake.h"

namespace Trevalo {

// The front-end's ad SDK bridge: the advertisement facade over the fake ad network. It serves
// every unit type the game asks for, always has an ad loaded, and every ad runs to its end; the
// network logs each watch.
class AdvertisementNetwork : public Quorvik::Engine::AdvertisementManager {
public:
    AdvertisementNetwork();

    Vantor::AdNetworkFake& Network() { return *network; }

    std::vector<BannerInfo> ProcessBanner() override;
    std::vector<InterInfo> ProcessInter() override;
    std::vector<RewardInfo> ProcessReward() override;

private:
    template <typename Descriptor>
    void Describe(Descriptor& descriptor, const std::vector<std::string>& served, AdFormat format);

    std::unique_ptr<Vantor::AdNetworkFake> network;
};

// The ads of `trevalo play`: the fake network's facade in the game scene, each watch one line.
class PlayAdvertisement {
public:
    // Puts the fake network's facade into the game scene of play's run, in place of the ad SDK's
    // manager the plain `trevalo` run starts.
    static void Register();
    // Where each watched ad is told, with its unit types and whether it showed; none: untold.
    static std::ostream*& Out();
};

}  // namespace Trevalo

#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "Assets/Packages/Ondrel/OndrelManagerProject.h"

namespace Trevalo {

// The game's ad SDK manager as play runs it: each requested ad tells its outcome and each
// revenue record its line.
class PlayOndrelManager : public OndrelManagerProject {
public:
    void RewardWatch(const TypesInfo& types, const std::string& placement, RewardResult callback) override;
    void InterWatch(const TypesInfo& types, const std::string& placement, InterResult callback) override;
    void IImpression_FireOnRevenue(Quorvik::Engine::AdvertisementManager* manager, const RevenueInfo& revenue) override;
};

// The ads of `trevalo play`: the ad SDK over the fake networks, each watch and revenue one line.
class PlayAdvertisement {
public:
    // Puts play's manager into the game scene and adds the `ads` verb.
    static void Register();
    // Where each watched ad is told, with its unit types and whether it showed; none: untold.
    static std::ostream*& Out();
    // `--ads FILE`: a JSON object with any of "ondrel_config", "postbid_config",
    // "early_inters_config" and "audio_ads_config", imported before the ads start; empty: none.
    static std::string& AdsFile();
    // The fake networks forget the answers `ads` scripted, so a later run meets them as shipped.
    static void ClearScripts();
    // An ad is on screen or being fetched for a show: the interface waits for it to end.
    static bool Busy();
    // Runs frames (through `until`) until the ad controller has started or failed, and tells a
    // failure.
    static void AwaitStart(std::ostream& out, const std::function<void(const std::function<bool()>&)>& until);
};

}  // namespace Trevalo

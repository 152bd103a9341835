#pragma once

#include <string>

namespace QX::Ads {

class AdsController;
class AdUnits;

// Developer text commands of the ad core. For now it knows no command: every code is refused.
class CheatController {
public:
    CheatController(AdsController& adsController, const AdUnits& adUnits)
        : adsController_(adsController), adUnits_(adUnits) {}

    // True when a command ran and succeeded.
    bool Handle(const std::string& cheatCode);

private:
    [[maybe_unused]] AdsController& adsController_;
    [[maybe_unused]] const AdUnits& adUnits_;
};

}  // namespace QX::Ads

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QX/Ads/Providers/IAdUnit.h"

namespace QX::Ads {

class AdsController;
class AdUnits;

// Developer text commands of the ad core: burn a unit's ad, override its floor, simulate a
// load failure, print help. A unit is named by its id or by a list alias ("mr", "pi", ...).
class CheatController {
public:
    using CheatCodeHandler = std::function<bool(CheatController&, const std::vector<std::string>&)>;
    struct CheatCode {
        std::vector<std::string> Names;
        std::string Help;
        CheatCodeHandler Handle;
    };

    CheatController(AdsController& adsController, const AdUnits& adUnits);

    // True when a command ran and succeeded; an unknown command is false without an error line.
    bool Handle(const std::string& cheatCode);
    // By alias first (a list that is empty passes to the next alias), then by id; null when none.
    std::shared_ptr<Providers::IAdUnit> FindAdUnit(const std::string& adUnitId) const;
    const std::vector<CheatCode>& Codes() const { return codes_; }

private:
    bool Burn(const std::vector<std::string>& args);
    bool SetPriceFloor(const std::vector<std::string>& args);
    bool SimulateLoadFailure(const std::vector<std::string>& args);
    bool Help();
    std::shared_ptr<Providers::IAdUnit> RequireUnit(const std::vector<std::string>& args) const;

    AdsController& adsController_;
    const AdUnits& adUnits_;
    std::vector<CheatCode> codes_;
};

}  // namespace QX::Ads

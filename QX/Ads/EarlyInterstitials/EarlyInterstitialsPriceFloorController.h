#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "QX/Ads/Providers/IAdUnit.h"

namespace QX::Ads::EarlyInterstitials {

// The floor of one early unit: the stage floor discounted by a multiplier kept in [0, 1].
struct UnitState {
    std::optional<double> BasePriceFloor;
    double Multiplier = 1.0;

    std::optional<double> PriceFloor() const;
};

// Where the unit states live (the saved state implements it).
class IUnitStates {
public:
    using Entry = std::pair<std::shared_ptr<Providers::IAdUnit>, UnitState>;
    virtual ~IUnitStates() = default;
    virtual void Set(const std::shared_ptr<Providers::IAdUnit>& unit, const UnitState& state) = 0;
    virtual bool TryGet(const Providers::IAdUnit& unit, UnitState& state) const = 0;
    virtual bool Contains(const Providers::IAdUnit& unit) const = 0;
    virtual void Clear() = 0;
    // In insertion order.
    virtual std::vector<Entry> Entries() const = 0;
};

// Keeps a floor on every early unit that has a state.
class EarlyInterstitialsPriceFloorController {
public:
    explicit EarlyInterstitialsPriceFloorController(IUnitStates& states) : states_(states) {}

    // A state with no base floor and multiplier 1, unless the unit has one.
    void AddUnit(const std::shared_ptr<Providers::IAdUnit>& unit);
    void UpdatePriceFloor(std::optional<double> priceFloor, bool resetDiscount, int32_t level);
    // One show of a unit with a state: its discount grows by `reduction`.
    void OnAdShown(Providers::IAdUnit& unit, double reduction);
    // Every unit with a state loses its floor; the states (and their saved form) are cleared.
    void RemovePriceFloors();

private:
    IUnitStates& states_;
};

}  // namespace QX::Ads::EarlyInterstitials

/*
 * Keeps a discounted price floor on early ad units, with one state per unit held in the
 * IUnitStates store that this class only references. A stage change writes a new base floor into
 * each stored state, and a show multiplies the unit's discount. Both then save the state and push
 * the resulting floor to the unit. A unit without a state is left alone, so AddUnit has to come
 * before the other calls can affect it.
 */
#include "QX/Ads/EarlyInterstitials/EarlyInterstitialsPriceFloorController.h"

#include <algorithm>

#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"

namespace QX::Ads::EarlyInterstitials {

using Tools::AdsDebug;

namespace {

std::string Number(double value) { return Quorvik::Engine::StringExtension::ExtToString(value); }
std::string Floor(const std::optional<double>& value) { return value ? Number(*value) : std::string("none"); }

}  // namespace

// With no base there is no floor, whatever the multiplier. The clamp applies only here and the
// stored multiplier stays raw: base 2.0 with 0.8 gives 1.6, while 1.5 still gives 2.0.
std::optional<double> UnitState::PriceFloor() const {
    if (!BasePriceFloor) return std::nullopt;
    return *BasePriceFloor * std::clamp(Multiplier, 0.0, 1.0);
}

void EarlyInterstitialsPriceFloorController::AddUnit(const std::shared_ptr<Providers::IAdUnit>& unit) {
    if (unit && !states_.Contains(*unit)) states_.Set(unit, UnitState{std::nullopt, 1.0});
}

void EarlyInterstitialsPriceFloorController::UpdatePriceFloor(std::optional<double> priceFloor, bool resetDiscount,
                                                              int32_t level) {
    AdsDebug::Log("Setting price floor of early ad units. Level=" + std::to_string(level) +
                  ", PriceFloor=" + Floor(priceFloor) + ", ResetDiscount=" + (resetDiscount ? "True" : "False"));
    // Entries returns a vector by value, so calling Set inside the loop cannot invalidate the
    // iteration.
    for (auto& [unit, old] : states_.Entries()) {
        UnitState state{priceFloor, resetDiscount ? 1.0 : old.Multiplier};
        states_.Set(unit, state);
        unit->SetPriceFloor(state.PriceFloor());
    }
}

void EarlyInterstitialsPriceFloorController::OnAdShown(Providers::IAdUnit& unit, double reduction) {
    UnitState state;
    if (!states_.TryGet(unit, state)) return;
    const double old = state.Multiplier;
    // Reductions compound: two shows with 0.9 take the multiplier from 1.0 to 0.9 and then 0.81,
    // until an update with resetDiscount puts it back to 1.0.
    state.Multiplier = old * reduction;
    auto shared = std::static_pointer_cast<Providers::IAdUnit>(unit.shared_from_this());
    states_.Set(shared, state);
    AdsDebug::Log("Increased early unit discount. OldMultiplier=" + Number(old) + ", NewMultiplier=" +
                  Number(state.Multiplier) + ", PriceFloor=" + Floor(state.PriceFloor()));
    unit.SetPriceFloor(state.PriceFloor());
}

void EarlyInterstitialsPriceFloorController::RemovePriceFloors() {
    AdsDebug::Log("Removing price floor of early ad units");
    // The units are told first, because after Clear the store no longer lists them.
    for (auto& entry : states_.Entries()) entry.first->SetPriceFloor(std::nullopt);
    states_.Clear();
}

}  // namespace QX::Ads::EarlyInterstitials

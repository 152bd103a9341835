#pragma once

#include <string>
#include <vector>

#include "Runtime/Engine/Values/CurrencyValue.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace Quorvik::Engine::Testing {

enum class MoneyType { None = 0, Coins = 1, Tickets = 2, Cups = 3, Hints = 10, Sirens = 11, Season = 100, Monthly = 101, Hard = 102, Ads = 200, Vehicle = 201 };

}  // namespace Quorvik::Engine::Testing

namespace Quorvik::Engine {
template <>
struct EnumNames<Testing::MoneyType> {
    using M = Testing::MoneyType;
    static constexpr bool Flags = false;
    // Declared out of order on purpose: the registry follows the values.
    static constexpr EnumMember<M> Members[] = {{M::None, "None"},       {M::Vehicle, "Vehicle"}, {M::Coins, "Coins"},
                                                {M::Tickets, "Tickets"}, {M::Cups, "Cups"},       {M::Hints, "Hints"},
                                                {M::Sirens, "Sirens"},   {M::Season, "Season"},   {M::Monthly, "Monthly"},
                                                {M::Hard, "Hard"},       {M::Ads, "Ads"}};
};
}  // namespace Quorvik::Engine

namespace Quorvik::Engine::Testing {

// The game's money enumeration in ascending order of its values, as the profile registers it.
inline void RegisterMoneyType(const std::vector<std::string>& endless = {}) {
    CurrencyValue::Register("None",
                            {"None", "Coins", "Tickets", "Cups", "Hints", "Sirens", "Season", "Monthly", "Hard", "Ads", "Vehicle"},
                            endless);
}

}  // namespace Quorvik::Engine::Testing

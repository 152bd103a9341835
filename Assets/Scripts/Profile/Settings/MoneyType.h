#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Engine/Values/CurrencyValue.h"
#include "Runtime/Engine/Values/EnumUtils.h"

// Every price and reward of the game is written in these; stored and registered by member name.
enum class MoneyType : int32_t {
    None = 0, Coins = 1, Tickets = 2, Cups = 3, Hints = 10, Sirens = 11,
    Season = 100, Monthly = 101, Hard = 102, Ads = 200, Vehicle = 201,
};

template <>
struct Quorvik::Engine::EnumNames<MoneyType> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<MoneyType> Members[] = {
        {MoneyType::None, "None"},     {MoneyType::Coins, "Coins"},     {MoneyType::Tickets, "Tickets"},
        {MoneyType::Cups, "Cups"},     {MoneyType::Hints, "Hints"},     {MoneyType::Sirens, "Sirens"},
        {MoneyType::Season, "Season"}, {MoneyType::Monthly, "Monthly"}, {MoneyType::Hard, "Hard"},
        {MoneyType::Ads, "Ads"},       {MoneyType::Vehicle, "Vehicle"}};
};

class MoneyTypeExtension {
public:
    // The five currencies the bank keeps: below 12 with the bit set in 3086.
    static bool IsBankValue(MoneyType type) {
        const auto v = static_cast<int32_t>(type);
        return v >= 0 && v < 12 && ((3086 >> v) & 1) != 0;
    }
    static bool IsBankValue(const Quorvik::Engine::CurrencyValue& currency) {
        return IsBankValue(currency.Type<MoneyType>());
    }
    static bool IsBonus(MoneyType type) { return type == MoneyType::Hints || type == MoneyType::Sirens; }
    static bool IsAds(MoneyType type) { return type == MoneyType::Ads; }
    // The game's currencies: "None" as the neutral one, then every other member by name, none
    // endless, from the highest value down.
    static std::shared_ptr<const Quorvik::Engine::CurrencyValue::List> Currencies() {
        return Quorvik::Engine::CurrencyValue::Register<MoneyType>();
    }
};

#pragma once

#include <string>

#include "Runtime/Engine/Values/CostValue.h"

// What a victory screen carries from the end of a level to the claim of its reward: the money
// before the reward, the money after it and the source the claim is booked under. The reward is
// their difference, never below zero in any currency.
class VictoryBank {
public:
    static const VictoryBank None;

    VictoryBank() = default;

    static VictoryBank NewBank(const Quorvik::Engine::CostValue& bankInitial,
                               const Quorvik::Engine::CostValue& bankVictory, const std::string& source);
    static VictoryBank NewReward(const Quorvik::Engine::CostValue& bank, const Quorvik::Engine::CostValue& reward,
                                 const std::string& source);
    // The same initial money with the reward of coins, tickets, cups, season points, hints and
    // sirens multiplied; any other money of the reward is dropped.
    static VictoryBank NewMultiply(const VictoryBank& victoryBank, float multiplier, const std::string& source);
    // The multiplied reward as a claim pays it: in each currency the larger of the multiplied
    // and the plain amount, a product past 2147483647 paid at 2147483647.
    static VictoryBank NewClaim(const VictoryBank& victoryBank, float multiplier, const std::string& source);

    const Quorvik::Engine::CostValue& BankInitial() const { return bankInitial; }
    const Quorvik::Engine::CostValue& BankVictory() const { return bankVictory; }
    const std::string& Source() const { return source; }

    // Victory minus initial when both are money lists; otherwise empty.
    Quorvik::Engine::CostValue ValueReward() const;
    bool IsEmpty() const { return ValueReward().IsEmpty(); }

    Quorvik::Engine::CostValue bankInitial = Quorvik::Engine::CostValue::None;
    Quorvik::Engine::CostValue bankVictory = Quorvik::Engine::CostValue::None;
    std::string source;
};

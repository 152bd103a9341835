/*
 * Describes a shop opening as a pair of place and cause, and gives both enums a name table for the
 * engine's enum helpers. ShopScreenAnalytics holds one such pair and sends it with the opening and
 * with purchases. A value added to an enum needs its own row in the matching table, as the tables
 * are written by hand.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

// The numbers are spelled out, so an entry added in between does not shift the others.
enum class ShopOpenSource : int32_t {
    Unknown = 0,
    TopbarCurrencyButton = 1,
    MainMenuButton = 2,
    GarageVehicleClick = 3,
    GarageVehiclePurchaseAttempt = 4,
    RevivePurchaseAttempt = 5,
    HardLevelUnlockAttempt = 6,
    MonthlyChallengeAttempt = 7,
    RaceBeginAttempt = 8,
    MeetVehiclePurchaseAttempt = 9,
};

// Kept apart from the source, so the same place can be reported with either cause.
enum class ShopOpenTrigger : int32_t { Unknown = 0, UserAction = 1, InsufficientCurrency = 2 };

// The specialisation has to be visible before the names of this enum are first used, which is why
// it stands beside the enum.
template <>
struct Quorvik::Engine::EnumNames<ShopOpenSource> {
    using T = ShopOpenSource;
    // The values are single choices, not bits: 3 is GarageVehicleClick, not 1 and 2 together.
    static constexpr bool Flags = false;
    static constexpr EnumMember<T> Members[] = {{T::Unknown, "Unknown"},
                                                {T::TopbarCurrencyButton, "TopbarCurrencyButton"},
                                                {T::MainMenuButton, "MainMenuButton"},
                                                {T::GarageVehicleClick, "GarageVehicleClick"},
                                                {T::GarageVehiclePurchaseAttempt, "GarageVehiclePurchaseAttempt"},
                                                {T::RevivePurchaseAttempt, "RevivePurchaseAttempt"},
                                                {T::HardLevelUnlockAttempt, "HardLevelUnlockAttempt"},
                                                {T::MonthlyChallengeAttempt, "MonthlyChallengeAttempt"},
                                                {T::RaceBeginAttempt, "RaceBeginAttempt"},
                                                {T::MeetVehiclePurchaseAttempt, "MeetVehiclePurchaseAttempt"}};
};

template <>
struct Quorvik::Engine::EnumNames<ShopOpenTrigger> {
    using T = ShopOpenTrigger;
    static constexpr bool Flags = false;
    static constexpr EnumMember<T> Members[] = {
        {T::Unknown, "Unknown"}, {T::UserAction, "UserAction"}, {T::InsufficientCurrency, "InsufficientCurrency"}};
};

// Why and from where the shop was opened, handed to the shop before it reports its opening.
struct ShopOpenEventData {
    // A default-built record equals the pair GetOpenEventData falls back to.
    ShopOpenSource Source = ShopOpenSource::Unknown;
    ShopOpenTrigger Trigger = ShopOpenTrigger::Unknown;

    ShopOpenEventData() = default;
    ShopOpenEventData(ShopOpenSource source, ShopOpenTrigger trigger) : Source(source), Trigger(trigger) {}
};

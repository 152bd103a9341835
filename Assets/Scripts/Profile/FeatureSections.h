#pragma once

#include <cstdint>
#include <string>

#include "Assets/Scripts/Features/Kinds/LeagueType.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"

class ProfileGarage;
class ProfileGarageVehicle;
class ProfilePlayer;

// What the profile's records ask of the live features. The features' sections and settings
// stand on these records, so the answers are defined with the features.
struct FeatureSections {
    // A vehicle of a month or a season: its month is not archived or its season still runs;
    // true without the feature's section.
    static bool VehicleAvailable(const ProfileGarage& garage, const ProfileGarageVehicle& vehicle);
    // A vehicle of a month: the month is known, or its condition is a pair of numbers.
    static bool MonthlyVehicleReached(const ProfileGarage& garage, const ProfileGarageVehicle& vehicle);
    // The feature's own test of a vehicle of a season, a month, the leaderboard, the daily
    // gift or a hard-mode track; false for any other condition or without the section.
    static bool VehicleConditionMet(const ProfileGarage& garage, const ProfileGarageVehicle& vehicle);
    // A vehicle of a month or a season that its feature can still give.
    static bool VehicleRedirect(const ProfileGarage& garage, const ProfileGarageVehicle& vehicle);
    // The league whose reward the vehicle is.
    static bool LeagueOfVehicle(VehicleType type, LeagueType& league);
    // The player's current league; bronze without the leaderboard's section.
    static LeagueType League(const ProfilePlayer& player);
    // The level carries a progress gift.
    static bool LevelGift(int32_t level);
    // A badge id changed: the lobby asks it again.
    static void UpdateBadge(const std::string& identity);
};

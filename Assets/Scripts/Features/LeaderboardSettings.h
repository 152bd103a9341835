#pragma once

#include "Assets/Scripts/Features/LeagueType.h"
#include "Assets/Scripts/Profile/VehicleType.h"

// The league leaderboard's settings. So far the league whose vehicle reward a type is, of which
// none are authored yet.
class LeaderboardSettings {
public:
    static bool TryGetLeagueOfCar(VehicleType /*type*/, LeagueType& league) {
        league = LeagueType::Bronze;
        return false;
    }
    // The vehicle reward of a league; false while none is authored.
    static bool GetCarOfLeague(LeagueType /*league*/, VehicleType& type) {
        type = VehicleType::YellowSedan;
        return false;
    }
};

#pragma once

#include <cstdint>

class GUIScreenMap;
class GUIPopupSeasonEvent;
class GUIPopupInfoSeasonEvent;
class GUIPopupSeasonEventVictory;
class GUIPopupSeasonReward;

// The season's widgets and popups as a scene holds them: named parts under each view, so the
// terminal reads and presses them like any other.
class GUISeasonViews {
public:
    static constexpr int32_t BoardRows = 30;
    static constexpr int32_t GoalRows = 12;

    // The map's season button, bar and point counter.
    static void Map(GUIScreenMap& map);
    static void Popup(GUIPopupSeasonEvent& popup);
    static void Info(GUIPopupInfoSeasonEvent& popup);
    static void Victory(GUIPopupSeasonEventVictory& popup);
    static void Reward(GUIPopupSeasonReward& popup);
};

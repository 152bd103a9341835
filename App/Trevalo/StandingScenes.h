#pragma once

#include <string>

#include "Assets/Scripts/Features/Kinds/LeagueType.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"

class GUIFeatureButton;
class GUIPopupVictoryBoardNew;

namespace Trevalo {

// The player's standing as the interface scene lays it out: the victory popup's league excerpt
// with its two animators (driven by state behaviours that follow their parameters, as authored
// transitions would), the profile screen with its name and avatar popups, and the profile buttons.
class StandingScenes {
public:
    static constexpr int32_t Rows = 6;  // row views of the excerpt, the player's row floating in the middle
    static constexpr int32_t NameLimit = 20;  // characters the name input takes
    static constexpr int32_t AvatarSlots = 8;

    // The excerpt and the league's vehicle under the popup's leaderboard content.
    static void VictoryStandings(::GUIPopupVictoryBoardNew& popup);
    // The profile screen and its two popups under the lobby's safe area.
    static void Profile(Vantor::SceneObject* lobby);
    // A profile button with its avatar; with `pressable` its own object is the button to press,
    // else the caller gives it one.
    static Vantor::Ref<::GUIFeatureButton> ProfileButton(Vantor::SceneObject* parent, const std::string& name, bool pressable = true);
    // The language-table key of a league's title ("League Bronze"), which the league headers show.
    static std::string LeagueTitleKey(LeagueType league);
};

}  // namespace Trevalo

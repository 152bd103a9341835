#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "App/Trevalo/PlayTerminal.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"

namespace Quorvik::Engine {
class GUIScreen;
}

namespace Trevalo {

// The lobby of `trevalo play`, drawn from what its views hold: the bank layer's money widgets,
// the lobby HUD's tabs with their locks, selection and requirement bubble, the lobby map's
// nodes around the progression level with their looks and gift markers, the map screen's play
// button and the popup over the lobby. Its verbs press those views' buttons as a touch would:
// `play`, `tab NAME`, `settings`, `skip` (the gift box) and `next` (the reward cards).
class PlayLobby {
public:
    // One of the lobby's tab screens (or the profile screen over it).
    static bool IsLobbyScreen(Quorvik::Engine::GUIScreen* screen);
    // A lobby screen is shown under the lobby HUD and nothing moves between screens.
    static bool Shown();
    // The feature is open and available but its lobby entry waits on the map, another tab
    // being shown.
    static bool OffMap(FeatureType feature);
    static void Draw(std::ostream& out, bool escapes);
    // "Lobby  level N": the last line of a run that ends in the lobby.
    static std::string StatusLine();
    // A presentation that goes on by itself: the gift box's wait, the cover, the reward popup's
    // closing delay.
    static bool Busy();
    // Presses Next of the reward cards when they are shown; false otherwise.
    static bool Confirm();
    // The lobby command a cursor key stands for (empty: none): space plays, or skips the gift
    // box, or confirms the cards; left and right move along the tabs; `s` opens the settings.
    static std::vector<std::string> KeyCommand(PlayTerminal::Key key);
    // The lobby verbs; `Owns` tells one of them, after which play draws the lobby again.
    static void Register();
    static bool Owns(const std::string& verb);
};

}  // namespace Trevalo

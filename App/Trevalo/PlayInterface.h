#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "App/Trevalo/PlayTerminal.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Vantor/Core/Ref.h"

class GUIPopupSettings;

namespace Trevalo {

// The interface view of `trevalo play`: the open layers by name, then the active popup, screen
// and HUD with their visible texts, bars and buttons. It reads only the containers' registries
// and active slots and the widgets below them, so every view of the game shows here without
// terminal code of its own. A button is pressed through the event system as a touch would:
// pointer down, up, then click, and only when the interface's raycaster reaches it at its centre;
// a refused button answers with its refused events. A press is followed by the sounds it played
// ("Sound KEY").
class PlayInterface {
public:
    struct Item {
        enum class Kind { Text, Bar, Button, Mark, Model };
        Kind kind = Kind::Text;
        std::string name;  // the scene object's name
        std::string text;  // a text's value, a bar's "value/max", a button's label, a mark's state
        bool refused = false;  // a button that is not interactable
        Vantor::Ref<Quorvik::Engine::GUIButton> button;
        std::string covered;  // what lies over a button's centre; empty when a touch reaches it
        std::string state = "";  // a button's colouriser state when not "Default"
        int32_t materials = 0;  // a drawn model's materials
    };
    struct Section {
        std::string kind;  // "Popup", "Screen", "HUD"
        std::string name;  // empty: none is active
        std::vector<Item> items;  // in hierarchy order
    };
    struct View {
        // The safe and banner areas: kind and anchors ("Safe 0,0.04 1,0.9625").
        std::vector<std::string> areas;
        std::vector<std::string> layers;  // the open layers, in registry order
        std::vector<Section> sections;  // the popup above the screen above the HUD
        // Every button of the sections, in the order drawn.
        std::vector<const Item*> Buttons() const;
        // The first button whose object name, else whose label, is `name`; none without one.
        const Item* Find(std::string_view name) const;
    };
    using Frames = std::function<void(int32_t)>;
    static constexpr int32_t SettleFrames = 30 * 60;  // the longest a press's transitions may take

    static View Read();
    // `picked`: the index among the view's buttons marked with "> "; -1 marks none.
    static void Draw(const View& view, std::ostream& out, int32_t picked = -1);
    // One section's heading and items; `index` counts the buttons drawn so far.
    static void DrawSection(const Section& section, std::ostream& out, int32_t picked, int32_t& index);
    // A text as one quoted line that cannot steer the terminal.
    static std::string Quoted(const std::string& text);
    // A rich text as words: an inline sprite becomes its name, other tags are dropped.
    static std::string Plain(const std::string& text);
    // What the interface's raycaster hits at the button's screen centre when that is neither the
    // button nor below it (a button's object, else the view holding the hit); empty when a touch
    // there reaches the button, or without a raycaster.
    static std::string CoveredBy(const Quorvik::Engine::GUIButton* button);
    // The same for a touch at a screen point meant for `target` (the game screen's touch field).
    static std::string CoveredAt(Vantor::Vector2 screen, const Vantor::Transform* target);
    // The open view that covers the screens and HUDs under it, by name: a privacy popup, else
    // the shop layer, else the popup; empty when none is open. A verb that acts on what lies
    // under it without a button to press is refused while there is one.
    static std::string Cover();
    // False when the button is gone, not on screen or covered (`covered` then names what covers it).
    static bool Press(Quorvik::Engine::GUIButton* button, std::string* covered = nullptr);
    // The settings popup as the player reaches it: the open one, else the one the settings
    // button of the lobby HUD or the game screen opens when pressed. Null when none opens;
    // `covered` then names what covers that button.
    static GUIPopupSettings* Settings(const Frames& frames, std::string* covered);
    // A frame, then frames until no screen or popup is in a transition, at most SettleFrames.
    static void Settle(const Frames& frames);

    // The cursor mode's pick over the buttons of the view; it follows the button picked across
    // redraws and falls back to the first one when that one has gone.
    class Pick {
    public:
        // Up and Left pick the previous button, Down and Right the next, Tap presses the one
        // picked and lets its transitions run; false for any other key.
        bool Key(PlayTerminal::Key key, const Frames& frames);
        void Draw(std::ostream& out, bool escapes);

    private:
        int32_t Index(const View& view) const;
        Vantor::Ref<Quorvik::Engine::GUIButton> picked;
        std::vector<std::string> sounds;  // what the last press played, shown under the view
    };
};

// Play's `ui` (the interface view) and `press BUTTON` commands; a press prints the sound keys
// and haptics its feedback companions raised.
void RegisterInterfaceVerbs();

}  // namespace Trevalo

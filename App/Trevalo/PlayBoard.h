#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Math/Vector2Int.h"

class Element;
class GUITimerBubble;
class Level;
class ProfileLevel;

namespace Trevalo {

// The board of `trevalo play` as text: roads, rails, grass and one-way arrows; every element
// still on the board as a letter on its cell (lower case on the rest of its footprint) with a
// line giving its code, look and goal (and the bubble it shows); with a level, the garage looks of its plain cars; then the
// status line. Only a terminal gets escape codes
// (the cursor cell in reverse video).
class PlayBoard {
public:
    struct View {
        std::string warning = "None";                // the last board warning
        std::optional<Vantor::Vector2Int> cursor;  // the terminal cursor (levelX, levelY)
        bool escapes = false;
        const ::Level* board = nullptr;            // the running board: moved cells, states, counts
    };

    static void Draw(const BuilderSettings::Builder& builder, const ProfileLevel* level, const View& view,
                     std::ostream& out);
    // "level N  moves M  coins C  State  warning W" (lives instead of moves in a lives level); a
    // level lost by a crashed special vehicle names it ("Defeated by FireTruck").
    static std::string StatusLine(const ProfileLevel& level, const std::string& warning);
    // What a special vehicle's model shows beside it besides a bubble: " moves N" (the ambulance's
    // counter), " crashed"; empty for every other element.
    static std::string State(const BuilderSettings::Element& element, const ProfileLevel* level, const ::Level* board);
    // "1,600 Coins" for each non-empty money, joined by the separator; empty without one.
    static std::string Money(const Quorvik::Engine::CostValue& cost, std::string_view separator);
    // The cells an element covers, from its cell backwards (levelX, levelY).
    static std::vector<Vantor::Vector2Int> Footprint(const BuilderSettings::Element& element);
    static char Letter(std::size_t index);
    // The line Draw prints for the element the record at `index` built.
    static void Line(const BuilderSettings::Builder& builder, std::size_t index, const ProfileLevel* level,
                     const View& view, std::ostream& out);
    // The library sounds each train on the running board plays now, by the index of its record.
    static std::map<std::size_t, std::vector<std::string>> TrainSounds(const BuilderSettings::Builder& builder,
                                                                      const ::Level& board);
    // A ground cell: '=' rail, '^' '>' 'v' '<' one-way, '|' '-' '+' roads along, across and
    // crossing, '#' road over rail, 'o' any other road shape (grass is '.').
    static char Ground(const BuilderSettings::Environment& cell);
    // An element's state on the running board ("timer 45 s", "moving", "at rest"); empty when
    // its kind shows none.
    static std::string State(const ::Element& element);
    // What a bubble shows, as plain text: its number without the rich-text tags (sprites
    // dropped), or for an arrow bubble the arrow ('^' '>' 'v' '<'); empty when it shows nothing.
    static std::string BubbleText(const GUITimerBubble& bubble);
    // The text of every bubble the level layer shows now, by the uid of the element whose model
    // holds it; Draw prints it beside that element as "bubble TEXT".
    static std::map<int32_t, std::string> Bubbles();
    // The running state of the element the record built, after its line: a light's phase and
    // countdown, a pedestrian's step of its walk, a school bus's arms; empty for the others.
    static std::string State(const ::Level& level, const BuilderSettings::Element& element);
    // A car drives, rolls back, holds the board's collision state or plays the siren it is bound
    // to, or a train moves. With `onBoard`, a car that has already gone away no longer counts.
    static bool Driving(const ::Level& level, bool onBoard = false);
    // No car is left to tap and the level still plays: only the board's timed elements (a stage
    // vehicle's intro, drive and fire) can end it, so frames run on.
    static bool PlaysOn(const ::Level& level);
};

}  // namespace Trevalo

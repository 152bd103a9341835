/*
 * Turns a level into text: a grid of ground and element characters, a line for each element on the
 * board, and a status line. The layout comes from the builder; a level profile and a running
 * board, where given, are joined to it by uid to tell what has left, where trains stand and what
 * elements show. Draw and Line both end in ElementLine, which gathers the State overloads and the
 * bubble texts. Nothing is kept between calls, so each one reads the game as it stands.
 */
#include "App/Trevalo/PlayBoard.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Assets/Scripts/Board/ElementLight.h"
#include "Assets/Scripts/Board/ElementLuckyBox.h"
#include "Assets/Scripts/Board/ElementPedestrian.h"
#include "Assets/Scripts/Board/ElementSchoolBus.h"
#include "Assets/Scripts/Board/ElementTrain.h"
#include "Assets/Scripts/Board/ElementTrainBase.h"
#include "Assets/Scripts/Board/TrainParts.h"
#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/ElementVehicleAmbulance.h"
#include "Assets/Scripts/Board/ElementVehicleModelExtension.h"
#include "Assets/Scripts/Board/ElementVehicleModelSchoolBus.h"
#include "Assets/Scripts/Board/GUIStageExitPointBubble.h"
#include "Assets/Scripts/GUI/GUILevelLayer.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/TutorialBlockTrevalo.h"
#include "Assets/Scripts/GUI/GUITutorialLayer.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::Direction2D;
using Quorvik::Engine::EnumUtils;
using Cell = std::pair<int32_t, int32_t>;

// Level-code rows count downward, so Up is the row above.
Vantor::Vector2Int Step(Direction2D direction) {
    switch (direction) {
        case Direction2D::Up: return {0, -1};
        case Direction2D::Right: return {1, 0};
        case Direction2D::Down: return {0, 1};
        case Direction2D::Left: return {-1, 0};
    }
    return {0, 0};
}

// A clockwise turn only while Direction2D numbers its four values 0 to 3 in clockwise order; 3
// wraps round to 0.
Direction2D Clockwise(Direction2D direction) {
    return static_cast<Direction2D>((static_cast<int32_t>(direction) + 1) % 4);
}

// A crashed ambulance or fire truck stays on the board; a crashed gas truck has exploded.
bool OnBoard(const BuilderSettings::Element& element, const ProfileLevel* level) {
    // Without a profile, or for an element the profile has no record of, the element counts as
    // present, so a bare layout is drawn whole.
    if (level == nullptr) return true;
    ProfileElement* profile = nullptr;
    if (!level->ElementLevel(element.uid, profile)) return true;
    // A hit walker stays where it fell, a crashed ambulance or fire truck on the board.
    if (element.element == ElementType::Pedestrian) return true;
    const bool stays = ElementTypeExtension::IsAmbulance(profile->Type()) || ElementTypeExtension::IsFireTruck(profile->Type());
    // A plain car that is live but crashed is left out, while an ambulance in the same state
    // stays. One that is no longer live goes whatever the crash rule says.
    return profile->Live() && (!profile->Crash() || stays);
}

// The running element of a record: trains stand where their last move took them.
::Element* Running(const ::Level* board, const BuilderSettings::Element& element) {
    // Null comes back for a missing board as well as for an unknown uid; callers pass the result
    // straight to dynamic_cast, which turns null into null.
    if (board == nullptr) return nullptr;
    for (const auto& entry : board->RuntimeElements()) {
        if (::Element* running = entry.get(); running != nullptr && running->BuilderUid() == element.uid)
            return running;
    }
    return nullptr;
}

BuilderSettings::Element Placed(const ::Level* board, const BuilderSettings::Element& element) {
    // Works on a copy, so the builder's own record keeps its starting cell; elements that are not
    // on rails come back unchanged.
    BuilderSettings::Element placed = element;
    if (auto* rail = dynamic_cast<ElementTrainBase*>(Running(board, element))) {
        const Vantor::Vector2Int cell = rail->LogicPosition();
        placed.levelX = cell.x;
        placed.levelY = cell.y;
    }
    return placed;
}

}  // namespace

std::string PlayBoard::State(const ::Element& element) {
    if (const auto* box = dynamic_cast<const ElementLuckyBox*>(&element)) {
        // A box that is no longer alive reads "collected" only if it crashed, otherwise it has no
        // state. A live one rounds its time up, so 2.1 seconds left reads "timer 3 s" and 0
        // appears only when no time is left.
        if (!box->Alive()) return box->RuntimeCrash() ? "collected" : "";
        return "timer " + std::to_string(static_cast<int32_t>(std::ceil(box->TimeLeft()))) + " s";
    }
    if (const auto* rail = dynamic_cast<const ElementTrainBase*>(&element)) {
        std::string text = rail->IsMoving() ? "moving" : "at rest";
        // The library sounds the train plays now.
        const auto* train = dynamic_cast<const ElementTrain*>(rail);
        // Rail elements that are not an ElementTrain, and trains without audio, end up with an
        // empty list and tell only their motion.
        TrainAudio* audio = train != nullptr ? train->audio.get() : nullptr;
        const std::vector<std::string> sounds = audio != nullptr ? audio->Playing() : std::vector<std::string>{};
        // The label goes before the first sound and commas before the rest, as in "moving  sounds
        // a, b".
        for (size_t i = 0; i < sounds.size(); ++i) text += (i == 0 ? "  sounds " : ", ") + sounds[i];
        return text;
    }
    return "";
}

char PlayBoard::Ground(const BuilderSettings::Environment& cell) {
    // The order decides: rail hides any direction, and a direction hides the shape, so a V cell
    // with direction Up is drawn '^' and not '|'.
    if (cell.type == EnvironmentType::Rail) return '=';
    if (cell.direction) {
        switch (*cell.direction) {
            case Direction2D::Up: return '^';
            case Direction2D::Right: return '>';
            case Direction2D::Down: return 'v';
            case Direction2D::Left: return '<';
        }
    }
    switch (cell.shape) {
        case ShapeType::V: return '|';
        case ShapeType::H: return '-';
        case ShapeType::X: return '+';
        case ShapeType::RV:
        case ShapeType::RH: return '#';
        default: return 'o';
    }
}

// Covers lights, walkers and school buses on the running board; another kind of element, or one
// that is not running, gives an empty text.
std::string PlayBoard::State(const ::Level& level, const BuilderSettings::Element& element) {
    ::Element* found = Running(&level, element);
    if (auto* light = dynamic_cast<const ElementLight*>(found)) {
        // Both conditions are needed for "off": an active light whose time is at zero still reads
        // green, and an inactive one with time left reads red.
        if (light->RuntimeTime() <= 0.0f && !light->RuntimeActive()) return "light off";
        std::string text;
        for (const auto& spot : light->spots) {
            // Each enabled spot with a label overwrites the text, so the last such spot is the one
            // told.
            if (spot && spot->enabled() && spot->timeText) text = spot->timeText->text();
        }
        return std::string("light ") + (light->RuntimeActive() ? "green" : "red") + (text.empty() ? "" : " " + text);
    }
    if (auto* walker = dynamic_cast<const ElementPedestrian*>(found)) {
        if (!walker->RuntimeLive()) return "hit";
        // Waiting is tested first, so a walker with both timers above zero reads "waiting"; with
        // neither above zero it is "turning".
        const char* step = walker->runtimeWait > 0.0f ? "waiting" : walker->runtimeWalk > 0.0f ? "walking" : "turning";
        // The builder's cell is only the fallback for a walker without a model. Otherwise the
        // model's world position is brought into the board root's space before it becomes a cell;
        // without that step a shifted or scaled board would give the wrong one.
        Vantor::Vector2Int at{element.levelX, element.levelY};
        if (const Vantor::Transform* model = walker->rootModel.get()) {
            Vantor::Vector3 p = model->position();
            if (const Vantor::Transform* board = level.root.get()) p = board->InverseTransformPoint(p);
            at = ::Level::Plane().LogicPosition(p);
        }
        return std::string(step) + " at " + std::to_string(at.x) + " " + std::to_string(at.y);
    }
    if (auto* bus = dynamic_cast<const ElementSchoolBus*>(found)) {
        // A bus with no arms on either side has nothing to tell.
        if (bus->leftArmSize == 0 && bus->rightArmSize == 0) return "";
        const auto* model = bus->SchoolBusModel();
        // One active arm is enough for "out"; a bus without a model reads "folded".
        const bool out = model != nullptr && ((model->leftArm && model->leftArm->activeSelf()) ||
                                              (model->rightArm && model->rightArm->activeSelf()));
        return "arms " + std::to_string(bus->leftArmSize) + " " + std::to_string(bus->rightArmSize) +
               (out ? " out" : " folded");
    }
    return "";
}

// True while a collision coroutine runs, a train moves, or a car drives or sounds its siren.
// onBoard narrows only the car tests, leaving out cars that are no longer live; the collision and
// train test ignores it.
bool PlayBoard::Driving(const ::Level& level, bool onBoard) {
    if (ElementVehicle::collisionCoroutine || level.IsTrainMoving()) return true;
    for (const auto& element : level.RuntimeElements()) {
        const auto* car = dynamic_cast<const ElementVehicle*>(element.get());
        if (car == nullptr) continue;
        if (car->IsMoving() && (!onBoard || car->RuntimeLive())) return true;
        // A car bound to the siren: its drive starts once the siren has played, and its reward
        // is booked once the siren is off after the drive.
        if (ElementVehicleModelExtension::ExtIsPlayingSiren(car->Model()) && (!onBoard || car->RuntimeLive())) return true;
    }
    return false;
}

std::string PlayBoard::BubbleText(const GUITimerBubble& bubble) {
    // A label with text wins over the arrow. Everything from '<' to '>' is dropped, so "<b>3</b>"
    // gives "3", and a label made only of tags gives an empty text without falling back to the
    // arrow.
    if (const auto* label = bubble.text.get(); label != nullptr && !label->text().empty()) {
        std::string plain;
        bool tag = false;
        for (const char c : label->text()) {
            if (c == '<') tag = true;
            else if (c == '>') tag = false;
            else if (!tag) plain += c;
        }
        return plain;
    }
    const auto* exit = dynamic_cast<const GUIStageExitPointBubble*>(&bubble);
    const Vantor::Transform* arrow = exit != nullptr ? exit->directionTransform.get() : nullptr;
    if (arrow == nullptr) return {};
    // The arrow turns about the depth axis: 0 up, -90 right, 180 down, 90 left.
    const float z = arrow->localEulerAngles().z;
    // Rounds to the nearest quarter turn and folds it into 0 to 3. Both -90 and 270 give 3, which
    // is '>': -90 becomes -1, and adding 4 before the second modulo keeps the index from being
    // negative.
    const int32_t quarter = ((static_cast<int32_t>(std::lround(z / 90.0f)) % 4) + 4) % 4;
    static constexpr char Arrows[] = {'^', '<', 'v', '>'};
    return std::string(1, Arrows[quarter]);
}

// Gives each bubble's text under the builder uid of the element that holds it. Without a level
// layer the map is empty. When two bubbles belong to one element, the one collected later replaces
// the earlier, so the order of the pools matters.
std::map<int32_t, std::string> PlayBoard::Bubbles() {
    std::map<int32_t, std::string> texts;
    GUILevelLayer* layer = nullptr;
    if (!Quorvik::Engine::GUILayer::TryLayer(layer)) return texts;
    auto collect = [&texts](const auto& pool) {
        const Vantor::Transform* root = pool && pool->root ? pool->root.get() : nullptr;
        if (root == nullptr) return;
        for (int32_t i = 0; i < root->childCount(); ++i) {
            const Vantor::SceneObject* item = root->GetChild(i)->sceneObject();
            const auto* bubble = item->GetComponent<GUITimerBubble>();
            const Vantor::SceneObject* holder = bubble != nullptr ? bubble->holder.get() : nullptr;
            // An item without a bubble component also ends here, because its holder was left null
            // above.
            if (!item->activeSelf() || holder == nullptr) continue;
            const auto* element = holder->GetComponentInParent<Element>(true);
            const std::string text = BubbleText(*bubble);
            if (element != nullptr && !text.empty()) texts[element->BuilderUid()] = text;
        }
    };
    collect(layer->bubblePool);
    collect(layer->fireTruckBubblePool);
    collect(layer->stageVehicleBubblePool);
    collect(layer->stageExitPointBubblePool);
    return texts;
}

// Tells that the level can still be played although no live car is left; a level without a profile
// gives false.
bool PlayBoard::PlaysOn(const ::Level& level) {
    const ProfileLevel* profile = level.RuntimeProfile();
    return profile != nullptr && profile->IsPlayable() && profile->LiveCarsCount() == 0;
}

// Letters are unique only for indexes 0 to 25; from 26 on the elements share '*'.
char PlayBoard::Letter(std::size_t index) { return index < 26 ? static_cast<char>('A' + index) : '*'; }

std::vector<Vantor::Vector2Int> PlayBoard::Footprint(const BuilderSettings::Element& element) {
    const Vantor::Vector2Int size = ElementTypeExtension::SizeTiles(element.element);
    // Two steps on is the opposite direction, under the same numbering that Clockwise needs.
    const Direction2D back = static_cast<Direction2D>((static_cast<int32_t>(element.look) + 2) % 4);
    const Vantor::Vector2Int b = Step(back);
    const Vantor::Vector2Int s = Step(Clockwise(back));
    std::vector<Vantor::Vector2Int> cells;
    // The element's own cell is its front: size.y runs backward from it and size.x sideways. A 1
    // by 3 element at 4 2 looking Up covers 4 2, 4 3 and 4 4. The first cell returned is always
    // the element's own, which Draw relies on to place the capital letter.
    for (int32_t i = 0; i < size.x; ++i) {
        for (int32_t j = 0; j < size.y; ++j)
            cells.push_back({element.levelX + i * s.x + j * b.x, element.levelY + i * s.y + j * b.y});
    }
    return cells;
}

std::string PlayBoard::StatusLine(const ProfileLevel& level, const std::string& warning) {
    std::string line = "level " + std::to_string(level.Number());
    // The attempts mode picks which count is shown, so a line has either lives or moves, and
    // "unlimited" can stand only for moves.
    if (level.IsAttemptsModeLives()) line += "  lives " + std::to_string(level.LivesAttemptsLeft());
    else line += "  moves " + (level.IsInfinity() ? std::string("unlimited") : std::to_string(level.MoveAttemptsLeft()));
    line += "  coins " + std::to_string(level.coins.Precision());
    const ProfileLevel::PlayableState state = level.GetPlayableState();
    line += "  " + EnumUtils::Name(state);
    if (state == ProfileLevel::PlayableState::Defeated) {
        // The cause the defeat popup opens for, in its order.
        if (level.IsDefeatedGasTruck()) line += " by GasTruck";
        else if (level.IsDefeatedAmbulance() && !level.IsDefeatedPedestrians() && !level.IsDefeatedVehicles())
            line += " by Ambulance";
        else if (level.IsDefeatedFireTruck() && !level.IsDefeatedAmbulance() && !level.IsDefeatedPedestrians() &&
                 !level.IsDefeatedVehicles())
            line += " by FireTruck";
    }
    line += "  warning " + warning;
    return line;
}

namespace {

// The uid of the car the tutorial's hand was placed on, while the hand shows.
std::optional<int32_t> HandCar() {
    GUITutorialLayer* tutorial = nullptr;
    if (!Quorvik::Engine::GUILayer::TryLayer(tutorial)) return std::nullopt;
    Vantor::RectTransform* animations = tutorial->Animations();
    bool shown = false;
    // One child active in the hierarchy is enough for the hand to count as shown; a missing
    // animations object leaves it hidden.
    for (int32_t i = 0; animations != nullptr && i < animations->childCount(); ++i)
        shown = shown || animations->GetChild(i)->sceneObject()->activeInHierarchy();
    if (!shown) return std::nullopt;
    for (const auto& block : tutorial->AllTutorialBlocks()) {
        const auto* board = dynamic_cast<const TutorialBlockTrevalo*>(block.get());
        const ElementVehicle* car = board != nullptr ? board->AnimatedVehicle() : nullptr;
        // The first block with a live car decides; blocks of another type, or without a car, are
        // passed over.
        if (car != nullptr && car->RuntimeLive()) return car->builderUid;
    }
    return std::nullopt;
}

// An element's line: its code, cell, look and goal, then what it shows now.
void ElementLine(const BuilderSettings::Builder& builder, std::size_t i, const ProfileLevel* level,
                 const PlayBoard::View& view, std::optional<int32_t> hand, const std::map<int32_t, std::string>& bubbles,
                 std::ostream& out) {
    // Uses the train's present cell, so the line agrees with the letter in the grid.
    const auto element = Placed(view.board, builder.elements[i]);
    const std::string_view code = ElementTypeExtension::ExtToCode(element.element);
    const std::string_view goal = GoalTypeExtension::ExtToCode(element.goal);
    out << PlayBoard::Letter(i) << ' ' << (code.empty() ? EnumUtils::Name(element.element) : std::string(code)) << " at "
        << element.levelX << ' ' << element.levelY << " look " << EnumUtils::Name(element.look) << " goal "
        << (goal.empty() ? "None" : std::string(goal)) << PlayBoard::State(element, level, view.board);
    // The element's own state comes first, and the board-wide State is asked only when that is
    // empty, so at most one of the two is written.
    const ::Element* running = Running(view.board, element);
    const std::string state = running != nullptr ? PlayBoard::State(*running) : std::string();
    if (!state.empty()) out << "  " << state;
    if (state.empty() && view.board != nullptr) {
        const std::string more = PlayBoard::State(*view.board, element);
        if (!more.empty()) out << "  " << more;
    }
    // The car the hint booster made glow.
    if (const auto* car = dynamic_cast<const ElementVehicle*>(running);
        car != nullptr && ElementVehicleModelExtension::ExtIsPlayingHint(car->Model()))
        out << "  hint";
    if (auto bubble = bubbles.find(element.uid); bubble != bubbles.end()) out << "  bubble " << bubble->second;
    // A stage's fire holds the stage until the stage vehicle has put it out.
    ProfileElement* record = nullptr;
    // The lookup comes last in the condition because it fills record, which the line below reads;
    // an element without a record tells nothing about its fire.
    if (ElementTypeExtension::IsStageDestinationTarget(element.element) && level != nullptr &&
        level->ElementLevel(element.uid, record))
        out << (record->Extinguished() ? "  fire out" : "  burning");
    // An empty hand is unequal to every uid, so no element is marked when the hand is hidden.
    out << (hand == element.uid ? "  <- tap here" : "") << "\n";
}

}  // namespace

void PlayBoard::Draw(const BuilderSettings::Builder& builder, const ProfileLevel* level, const View& view,
                     std::ostream& out) {
    const auto& field = builder.field;
    std::map<Cell, char> cells;
    // emplace keeps the first entry for a cell, so where two records share one, the earlier is
    // drawn. The marks below follow the same rule for overlapping elements.
    for (const auto& cell : builder.environments) cells.emplace(Cell(cell.levelX, cell.levelY), PlayBoard::Ground(cell));
    std::map<Cell, char> marks;
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < builder.elements.size(); ++i) {
        const auto element = Placed(view.board, builder.elements[i]);
        if (!OnBoard(element, level)) continue;
        // Keeps the builder index and not a new count, so letters do not shift when an element
        // before them leaves the board.
        shown.push_back(i);
        const char letter = Letter(i);
        bool origin = true;
        for (Vantor::Vector2Int c : Footprint(element)) {
            // The origin cell gets the capital and the rest its small letter, so the second
            // element over three cells shows B, b, b. '*' is kept as it is, since the shift to
            // small letters would turn it into 'J'.
            marks.emplace(Cell(c.x, c.y), origin || letter == '*' ? letter : static_cast<char>(letter - 'A' + 'a'));
            origin = false;
        }
    }
    out << "  levelX ";
    // Only the last digit is written, which keeps columns one character wide: column 12 is headed
    // 2.
    for (int32_t x = 0; x < field.countX; ++x) out << ' ' << (x % 10);
    out << "\n";
    for (int32_t y = 0; y < field.countY; ++y) {
        const std::string number = std::to_string(y);
        // Row numbers are padded to two characters, so row 7 lines up with row 10.
        out << (y == 0 ? "levelY " : "       ") << std::string(number.size() < 2 ? 2 - number.size() : 0, ' ')
            << number;
        for (int32_t x = 0; x < field.countX; ++x) {
            auto mark = marks.find({x, y});
            auto cell = cells.find({x, y});
            // An element covers the ground under it, and a cell with neither is '.'. Marks outside
            // the field are not printed, since only the field's cells are looked up.
            const char c = mark != marks.end() ? mark->second : cell != cells.end() ? cell->second : '.';
            const bool cursor = view.escapes && view.cursor && view.cursor->x == x && view.cursor->y == y;
            out << ' ';
            // The terminal codes switch to reverse video for this one character and then reset it,
            // so the cursor does not colour the rest of the row.
            if (cursor) out << "\x1b[7m" << c << "\x1b[0m";
            else out << c;
        }
        out << "\n";
    }
    // In a tutorial level, the car the hand points at.
    const std::optional<int32_t> hand = level != nullptr ? HandCar() : std::nullopt;
    // Gathered once for the whole drawing, so the pools are not walked again for each element.
    const std::map<int32_t, std::string> bubbles = Bubbles();
    for (std::size_t i : shown) ElementLine(builder, i, level, view, hand, bubbles, out);
    if (level != nullptr) {
        // The garage looks the plain cars drew when the level was built.
        std::string looks;
        for (std::size_t i : shown) {
            const auto& element = builder.elements[i];
            ProfileElement* profile = nullptr;
            // Only plain vehicles with a record are listed; the lookup fills profile, so it has to
            // succeed before the look is read.
            if (element.element != ElementType::Vehicle || !level->ElementLevel(element.uid, profile)) continue;
            looks += (looks.empty() ? "" : ", ") + std::string(1, Letter(i)) + " " + EnumUtils::Name(profile->Vehicle());
        }
        if (!looks.empty()) out << "Cars wear " << looks << "\n";
        out << StatusLine(*level, view.warning) << "\n";
    }
}

// Skips the on-board test that Draw makes, so a car that has crashed or gone can still be told. An
// index past the end writes nothing.
void PlayBoard::Line(const BuilderSettings::Builder& builder, std::size_t index, const ProfileLevel* level, const View& view,
                     std::ostream& out) {
    if (index < builder.elements.size())
        ElementLine(builder, index, level, view, level != nullptr ? HandCar() : std::nullopt, Bubbles(), out);
}

// Keys are builder indexes, the same that Letter takes. A train that is silent now has an empty
// list, while one without audio, or not running, has no entry.
std::map<std::size_t, std::vector<std::string>> PlayBoard::TrainSounds(const BuilderSettings::Builder& builder,
                                                                      const ::Level& board) {
    std::map<std::size_t, std::vector<std::string>> sounds;
    for (std::size_t i = 0; i < builder.elements.size(); ++i) {
        const auto* train = dynamic_cast<const ElementTrain*>(Running(&board, builder.elements[i]));
        if (TrainAudio* audio = train != nullptr ? train->audio.get() : nullptr) sounds[i] = audio->Playing();
    }
    return sounds;
}

std::string PlayBoard::State(const BuilderSettings::Element& element, const ProfileLevel* level, const ::Level* board) {
    ProfileElement* profile = nullptr;
    // Without a profile or a record there is nothing to add, and the element's line goes on
    // without this part.
    if (level == nullptr || !level->ElementLevel(element.uid, profile)) return {};
    const ElementType type = profile->Type();
    std::string text;
    if (ElementTypeExtension::IsAmbulance(type) && board != nullptr) {
        for (const auto& entry : board->RuntimeElements()) {
            const auto* ambulance = dynamic_cast<const ElementVehicleAmbulance*>(entry.get());
            // The running ambulance is matched by the identity of its profile object, not by uid.
            if (ambulance == nullptr || ambulance->RuntimeProfile() != profile) continue;
            // A limit of 5 with 2 passed gives "moves 3"; a counter beyond the limit is held at 0
            // and not shown as negative.
            text = " moves " + std::to_string(std::max(0, ambulance->PassLimit() - ambulance->PassCounter()));
        }
    }
    // Only cars get the word, so a crashed element of another kind adds nothing here; an ambulance
    // that also counts as a car can show both its moves and "crashed".
    if (profile->Crash() && ElementTypeExtension::IsCar(type)) text += " crashed";
    return text;
}

std::string PlayBoard::Money(const Quorvik::Engine::CostValue& cost, std::string_view separator) {
    std::string text;
    for (const auto& money : cost.Values()) {
        if (money.IsEmpty()) continue;
        // Testing the text and not the position keeps a separator from leading when the first
        // amounts are empty; a cost with only empty amounts gives an empty text.
        if (!text.empty()) text += separator;
        text += money.Format(false) + (money.Currency() ? " " + money.Currency()->Type() : std::string());
    }
    return text;
}

}  // namespace Trevalo

/*
 * Draws the hard-mode tab as text and presses its buttons, both from what the widgets show and not
 * from the saved progress behind them. The drawing and the verb find the open screen and the
 * selected track's scroll in the same way, so a level the verb can reach is one the drawing lists.
 * A command is checked in full first, then the screen, then the cell and its button. A press that
 * works prints nothing here and lets the interface settle.
 */
#include "App/Trevalo/PlayHardmode.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "App/Trevalo/PlayBoard.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayLobby.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Scripts/Features/ProfileHardmodeLevel.h"
#include "Assets/Scripts/GUI/GUIHardmodeItem.h"
#include "Assets/Scripts/GUI/GUIScreenHardmode.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::GUIButton;
using Quorvik::Engine::GUIScroll;
using Args = std::vector<std::string>;
using Context = PlayVerbs::Context;

constexpr const char* Usage = "hard basic|super|open N|play N";

// A null part counts as not shown, which lets the callers pass optional widgets without a test of
// their own.
bool Visible(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeInHierarchy(); }

// Null while the screen is opening or closing too, so nothing is drawn or pressed halfway through
// a transition.
GUIScreenHardmode* Screen() {
    GUIScreenHardmode* screen = nullptr;
    return Quorvik::Engine::GUIScreen::Active(screen) && screen->IsOpen() && !screen->InTransition() ? screen : nullptr;
}

// Whatever is not the super track, an unset choice included, is treated as basic.
bool Basic(const GUIScreenHardmode& screen) { return screen.SelectedLevels() != LevelType::HardmodeSuper; }

GUIScroll* Grid(const GUIScreenHardmode& screen) { return (Basic(screen) ? screen.scrollHard : screen.scrollSuperHard).get(); }

// Only the scroll's active items that have a profile, in the order the scroll gives them; the
// callers may therefore use Profile() without a null test.
std::vector<GUIHardmodeItem*> Cells(const GUIScreenHardmode& screen) {
    std::vector<GUIHardmodeItem*> cells;
    GUIScroll* grid = Grid(screen);
    if (grid == nullptr || !grid->IsActive()) return cells;
    for (const auto& [index, item] : grid->ActiveItems<GUIHardmodeItem>())
        if (item != nullptr && item->Profile() != nullptr) cells.push_back(item);
    return cells;
}

std::string Text(const Vantor::Ref<Quorvik::Engine::GUIText>& text) {
    return text.get() != nullptr ? PlayInterface::Plain(text->Text()) : std::string();
}

// "reward 3/5 gift": the bar's progress of the reward's need and its look.
std::string Reward(const GUIElementHardmodeReward* bar) {
    if (bar == nullptr || !Visible(bar)) return "no reward";
    const Quorvik::Engine::GUIBar* progress = bar->barProgress.get();
    // Progress is rounded for the line: a value of 2.6 with a maximum of 5 reads "3/5".
    std::string line = "reward ";
    if (progress != nullptr) line += std::to_string(std::lround(progress->Value())) + "/" + std::to_string(std::lround(progress->Max())) + " ";
    // The looks are tried in a fixed order, gift, then vehicle, then money, so with several parts
    // visible the first one names the reward.
    if (Visible(bar->rootGift.get())) return line + "gift";
    if (const GUIVehiclePoolModel* model = bar->vehicleModel.get(); Visible(model)) {
        const GUIVehicleModel* vehicle = model->Vehicle();
        return line + "vehicle" + (vehicle ? " " + Quorvik::Engine::EnumUtils::Name(vehicle->Type()) : std::string());
    }
    return line + PlayBoard::Money(bar->costValue, ", ");
}

// The state comes from which part of the cell is visible. The order decides when more than one is:
// done, then play, then open; a cell with none of them is locked and shows its need text.
void DrawCell(const GUIHardmodeItem& cell, std::ostream& out) {
    const ProfileHardmodeLevel* level = cell.Profile();
    out << "  " << Text(cell.textLevel);
    if (Visible(cell.conventCompleted.get())) out << " done";
    else if (Visible(cell.buttonPlay.get())) out << " open: play";
    else if (Visible(cell.buttonOpen.get())) {
        out << " closed: " << PlayBoard::Money(level->ValueCost(), ", ");
        if (cell.buttonOpen->Interact() == false) out << " (can't pay)";
    } else out << " locked: " << Text(cell.textNeed);
    out << "\n";
}

// Searches the selected track only; the same number on the other track is not found until its tab
// is pressed.
GUIHardmodeItem* Cell(const GUIScreenHardmode& screen, int32_t number) {
    for (GUIHardmodeItem* cell : Cells(screen))
        if (cell->Profile()->Number() == number) return cell;
    return nullptr;
}

// Press fills `covered` only once it has looked for a cover, so an empty text after a failure
// means the button could not be pressed at all.
void Press(GUIButton* button, const std::string& what, Context& context) {
    std::string covered;
    if (!PlayInterface::Press(button, &covered)) {
        context.out << what << (covered.empty() ? " is not on screen" : " is covered by " + covered) << "\n";
        return;
    }
    PlayInterface::Settle(context.frames);
}

void Hard(const Args& args, Context& context) {
    std::ostream& out = context.out;
    int32_t number = 0;
    // The number is parsed only when there are three words, so args[2] exists. The whole word must
    // be digits with an optional minus: "12x" stops at the x and is refused.
    const bool numbered = args.size() == 3 && (args[1] == "open" || args[1] == "play") && [&] {
        auto [end, ec] = std::from_chars(args[2].data(), args[2].data() + args[2].size(), number);
        return ec == std::errc() && end == args[2].data() + args[2].size();
    }();
    const bool track = args.size() == 2 && (args[1] == "basic" || args[1] == "super");
    if (!numbered && !track) {
        out << "Bad hard command, use " << Usage << "\n";
        return;
    }
    // Both the lobby and the settled screen are required; otherwise the player is sent to the tab.
    GUIScreenHardmode* screen = PlayLobby::Shown() ? Screen() : nullptr;
    if (screen == nullptr) {
        out << "Not on the hard-mode tab: tab hardmode\n";
        return;
    }
    if (track) {
        const bool super = args[1] == "super";
        GUITabScreen* tab = (super ? screen->tabSuperHard : screen->tabHard).get();
        Press(tab ? tab->button.get() : nullptr, "The " + args[1] + " tab", context);
        return;
    }
    GUIHardmodeItem* cell = Cell(*screen, number);
    if (cell == nullptr) {
        out << "No level " << number << " on the " << (Basic(*screen) ? "basic" : "super") << " track\n";
        return;
    }
    const bool open = args[1] == "open";
    GUIButton* button = (open ? cell->buttonOpen : cell->buttonPlay).get();
    // Tested before the press to give a message about the level; a level that is done or locked
    // ends here rather than with a button that is not on screen.
    if (!Visible(button)) {
        out << "Level " << number << (open ? " cannot be opened" : " is not open") << "\n";
        return;
    }
    Press(button, open ? "The open button" : "The play button", context);
}

}  // namespace

void PlayHardmode::Draw(std::ostream& out) {
    const GUIScreenHardmode* screen = Screen();
    if (screen == nullptr) return;
    const bool basic = Basic(*screen);
    out << "Hard " << (basic ? "basic" : "super") << ": ";
    // A locked super track shows just the basic wins it still waits for and skips the cells and
    // the reward; a missing bar reads 0/0.
    if (!basic && Visible(screen->contentSuperHardLocked.get())) {
        const Quorvik::Engine::GUIBar* bar = screen->barSuperHardOpen.get();
        out << "locked, basic wins " << (bar ? std::lround(bar->Value()) : 0) << "/" << (bar ? std::lround(bar->Max()) : 0) << "\n";
        return;
    }
    const std::vector<GUIHardmodeItem*> cells = Cells(*screen);
    int32_t left = 0;
    // Counts cells without the completed mark, locked ones included: five cells with two done
    // leave 3 to pass.
    for (const GUIHardmodeItem* cell : cells) left += Visible(cell->conventCompleted.get()) ? 0 : 1;
    if (cells.empty()) out << "no levels";
    else out << "levels " << Text(cells.front()->textLevel) << "-" << Text(cells.back()->textLevel) << ", " << left << " to pass";
    out << "; " << Reward((basic ? screen->barHardmodeBasicRewardProgress : screen->barHardmodeSuperRewardProgress).get()) << "\n";
    for (const GUIHardmodeItem* cell : cells) DrawCell(*cell, out);
}

void PlayHardmode::Register() { PlayVerbs::Add("hard", Usage, Hard); }

}  // namespace Trevalo

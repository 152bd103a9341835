/*
 * Prints the lobby as text and turns typed verbs or cursor keys into presses on the game's own
 * buttons. Draw reads the widgets and the profile afresh at each call, and nothing is kept here
 * between calls. The handlers added in Register find their screen, HUD or popup, press its button,
 * and let the frames run with PlayInterface::Settle before they return. KeyCommand presses nothing
 * itself: it yields the words of a verb, so keys and typed commands share one path. Shown gates
 * play, tab and settings, while skip and next look for their popup alone.
 */
#include "App/Trevalo/PlayLobby.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "App/Trevalo/GarageVerbs.h"
#include "App/Trevalo/PlayHardmode.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayLeaderboard.h"
#include "App/Trevalo/PlayNotifications.h"
#include "App/Trevalo/PlaySeason.h"
#include "App/Trevalo/PlayShop.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/Map.h"
#include "Assets/Scripts/Board/MapNode.h"
#include "Assets/Scripts/GUI/GUIBankLayer.h"
#include "Assets/Scripts/GUI/GUIHudLobby.h"
#include "Assets/Scripts/GUI/GUIPopupOpenGift.h"
#include "Assets/Scripts/GUI/GUIPopupRewardMoney.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUIScreenGarage.h"
#include "Assets/Scripts/GUI/GUIScreenHardmode.h"
#include "Assets/Scripts/GUI/GUIScreenLeaderboard.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/GUI/GUIScreenProfile.h"
#include "Assets/Scripts/GUI/GUIScreenShop.h"
#include "Assets/Scripts/GUI/GUITransitPopupLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::GUIButton;
using Quorvik::Engine::GUIHud;
using Quorvik::Engine::GUILayer;
using Quorvik::Engine::GUIPopup;
using Quorvik::Engine::GUIScreen;
using TabType = GUITab::TabType;
using Args = std::vector<std::string>;
using Context = PlayVerbs::Context;

// The nodes drawn: two done levels, the current one and the coming ones.
constexpr int32_t NodesBefore = 2;
// At level 10 the window is nodes 8 to 15. At level 1 it starts at -1, and numbers without a node
// are left out by DrawMap.
constexpr int32_t NodesAfter = 5;

// Used in both directions: DrawTabs and KeyCommand print these names, and Tab compares the typed
// word with them. A renamed entry therefore changes the command as well as the drawing.
constexpr std::pair<TabType, const char*> TabNames[] = {
    {TabType::Shop, "shop"}, {TabType::HardMode, "hardmode"}, {TabType::Map, "map"},
    {TabType::Leaderboard, "leaderboard"}, {TabType::Garage, "garage"}, {TabType::Locked, "locked"}};

// A type missing from the table reads "none", so a new TabType needs an entry there to be drawn
// and picked by its own name.
const char* TabName(TabType type) {
    for (const auto& [tab, name] : TabNames)
        if (tab == type) return name;
    return "none";
}

// Turns the out-parameter lookup into a pointer that is null when no active screen of type T is
// found, so callers can test and use it in one step.
template <class T>
T* ActiveScreen() {
    T* screen = nullptr;
    return GUIScreen::Active(screen) ? screen : nullptr;
}
template <class T>
T* ActivePopup() {
    T* popup = nullptr;
    return GUIPopup::Active(popup) ? popup : nullptr;
}
// Stricter than the screen and popup lookups: an active HUD that is not open counts as none, so
// callers neither draw nor press its tabs.
GUIHudLobby* Hud() {
    GUIHudLobby* hud = nullptr;
    return GUIHud::Active(hud) && hud->IsOpen() ? hud : nullptr;
}

// A null part counts as hidden, which lets callers pass an unset widget reference straight in. The
// hierarchy test also makes a part hidden when a parent object is switched off.
bool Visible(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeInHierarchy(); }

// Gives 0 while the profile has no statistics segment, so the status line can be written even
// then.
int32_t Level() {
    const auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    return statistics != nullptr ? statistics->LevelsProgression() : 0;
}

// A widget's text without its quotes, its control bytes made harmless.
std::string Unquoted(const std::string& text) {
    // Relies on Quoted putting one quote at each end: five plain letters come back as seven
    // characters, and the five from index 1 are kept.
    const std::string quoted = PlayInterface::Quoted(text);
    return quoted.substr(1, quoted.size() - 2);
}

// "coins 160  tickets 0 ..." as the bank layer's widgets show them.
std::string BankLine() {
    GUIBankLayer* bank = GUILayer::Layer<GUIBankLayer>();
    if (bank == nullptr) return "Bank  no bank layer";
    const auto& money = bank->moneyBank;
    const std::pair<const char*, const Vantor::Ref<GUIMoney>*> widgets[] = {
        {"coins", &money.moneyCoins}, {"tickets", &money.moneyTickets}, {"cups", &money.moneyCups},
        {"hints", &money.moneyHints}, {"sirens", &money.moneySirens}};
    std::string line = "Bank";
    // A counter whose widget or text is missing is dropped together with its name, so a reader of
    // the line must go by the names and not by position.
    for (const auto& [name, widget] : widgets) {
        GUIMoney* at = widget->get();
        Quorvik::Engine::GUIText* text = at != nullptr ? at->text.get() : nullptr;
        if (text != nullptr) line += std::string("  ") + name + " " + Unquoted(text->Text());
    }
    return line;
}

// A line can read "Tabs  shop  [map]  garage locked": brackets mark the selection, and the lock is
// told separately, so one tab can carry both.
void DrawTabs(GUIHudLobby& hud, std::ostream& out) {
    out << "Tabs";
    for (const auto& tab : hud.guiTabs) {
        const GUITab* at = tab.get();
        if (at == nullptr) continue;
        const bool selected = at == hud.SelectedTab();
        out << "  " << (selected ? "[" : "") << TabName(at->type) << (selected ? "]" : "") << (at->Locked() ? " locked" : "");
    }
    out << "\n";
    // A bubble still moving in or out is drawn too, so its text is not missed when the drawing
    // falls within its animation.
    const GUIBubble* bubble = hud.infoBubble.get();
    if (bubble != nullptr && (bubble->IsShow() || bubble->IsTransit()) && hud.textBubble.get() != nullptr)
        out << "Bubble " << PlayInterface::Quoted(hud.textBubble->Text()) << "\n";
}

// The lobby map's nodes around the progression level, with the looks they show.
void DrawMap(std::ostream& out) {
    auto* manager = Quorvik::Engine::GameLauncher::Manager<::LevelManager>();
    ::Map* map = nullptr;
    // Without the level manager or a loaded map the line says so and the rest of the lobby is
    // still drawn.
    if (manager == nullptr || !manager->TryLevel<::Map>(map) || map == nullptr) {
        out << "Map  not loaded\n";
        return;
    }
    const int32_t level = map->RuntimeLevel();
    out << "Map";
    for (int32_t number = level - NodesBefore; number <= level + NodesAfter; ++number) {
        MapNode* node = nullptr;
        if (!map->TryNode(number, node) || node == nullptr) continue;
        // The looks are tested independently of one another, so a node prints a word for each
        // state object that is visible, for example "12 active gift".
        out << "  " << number;
        if (Visible(node->stateDone.get())) out << " done";
        if (Visible(node->stateActive.get())) out << " active";
        if (Visible(node->stateNext.get())) out << " next";
        if (Visible(node->gift.get())) out << " gift";
    }
    out << "\n";
}

// The map screen's strip of nodes, shown with the newer background only.
void DrawStrip(GUIScreenMap& map, std::ostream& out) {
    GUIMapScroll* scroll = map.mapScroll.get();
    if (!Visible(scroll)) return;
    out << "Strip";
    for (const auto& node : scroll->guiNodes) {
        const GUIMapNodeVisuals* visuals = node ? node->guiNode.get() : nullptr;
        // Nodes numbered 0 or below and nodes without visuals are passed over. The numbers come
        // from the strip's nodes themselves, not from the window that DrawMap counts through.
        if (visuals == nullptr || node->NodeNumber() <= 0) continue;
        out << "  " << node->NodeNumber();
        if (Visible(visuals->stateDone.get())) out << " done";
        if (Visible(visuals->stateActive.get())) out << " active";
        if (Visible(visuals->stateNext.get())) out << " next";
        // The gift has one root for the active look and one for the next look; either gives the
        // same single mark.
        if (Visible(visuals->rootGiftActive.get()) || Visible(visuals->rootGiftNext.get())) out << " gift";
    }
    out << "\n";
}

// The popup over the lobby with its texts and buttons; false without one.
bool DrawPopup(std::ostream& out) {
    // Picks the named popup sections out of the whole interface reading. The button index starts
    // again at 0 for each section, and the result tells Draw which key hints fit.
    const PlayInterface::View view = PlayInterface::Read();
    bool drawn = false;
    for (const PlayInterface::Section& section : view.sections) {
        if (section.kind != "Popup" || section.name.empty()) continue;
        int32_t index = 0;
        PlayInterface::DrawSection(section, out, -1, index);
        drawn = true;
    }
    return drawn;
}

// Writes the reason itself when the press fails, so a caller adds a line only on true. The covered
// case reads the button's name and so relies on PlayInterface::Press filling `covered` for a real
// button only. On success the frames have already run when this returns, and pointers fetched
// before it may no longer match what is shown.
bool Press(GUIButton* button, Context& context, const std::string& missing) {
    std::string covered;
    if (!PlayInterface::Press(button, &covered)) {
        // Under an open popup the line names what covers the button, as press does.
        if (!covered.empty()) context.out << button->sceneObject()->name() << " is covered by " << covered << "\n";
        else context.out << missing << "\n";
        return false;
    }
    PlayInterface::Settle(context.frames);
    return true;
}

// Tells the refusal itself, so a handler just returns on false. A lobby in the middle of a
// transition is refused as well, because Shown demands that it be at rest.
bool InLobby(Context& context) {
    if (PlayLobby::Shown()) return true;
    context.out << "Not in the lobby\n";
    return false;
}

void Play(const Args&, Context& context) {
    if (!InLobby(context)) return;
    auto* map = ActiveScreen<GUIScreenMap>();
    if (map == nullptr) {
        context.out << "Play is on the map: tab map\n";
        return;
    }
    // Taken before Press, which lets frames run: the line then names the level as it stood when
    // the button was pressed.
    const int32_t level = Level();
    if (Press(map->buttonNext.get(), context, "No play button on the map")) context.out << "Play level " << level << "\n";
}

void Tab(const Args& args, Context& context) {
    if (!InLobby(context)) return;
    // A missing or surplus word leaves the name empty. No tab name is empty, so the search fails
    // and the usage line is printed.
    const std::string name = args.size() == 2 ? args[1] : std::string();
    GUITab* found = nullptr;
    if (GUIHudLobby* hud = Hud())
        for (const auto& tab : hud->guiTabs)
            if (GUITab* at = tab.get(); at != nullptr && name == TabName(at->type)) found = at;
    if (found == nullptr) {
        context.out << "Bad tab, use tab shop|hardmode|map|leaderboard|garage\n";
        return;
    }
    // Read before the press, since the frames that follow can change the button. A refused tab is
    // pressed all the same, so the game can answer as it does to a touch, and the locked line is
    // added only if the press went through.
    const bool refused = found->button.get() != nullptr && !found->button->Interact();
    if (Press(found->button.get(), context, "The tab " + name + " has no button") && refused)
        context.out << "Tab " << name << " is locked\n";
}

void Settings(const Args&, Context& context) {
    if (!InLobby(context)) return;
    GUIHudLobby* hud = Hud();
    // A missing HUD is passed on as a null button, so both cases end in the same message.
    Press(hud != nullptr ? hud->buttonSettings.get() : nullptr, context, "No settings button in the lobby");
}

// Does not ask InLobby: it depends only on the gift box popup being active.
void Skip(const Args&, Context& context) {
    auto* box = ActivePopup<GUIPopupOpenGift>();
    Press(box != nullptr ? box->skipButton.get() : nullptr, context, "No gift box to skip");
}

// Confirm presses without running frames, so the settling is done here. The message also appears
// while the cards are shown but still moving, because Confirm refuses them then.
void Next(const Args&, Context& context) {
    if (!PlayLobby::Confirm()) {
        context.out << "No reward cards to confirm\n";
        return;
    }
    PlayInterface::Settle(context.frames);
}

}  // namespace

// The casts accept derived screens and give false for a null screen. A new tab screen must be
// added here, or Shown stays false on it and the lobby verbs are refused.
bool PlayLobby::IsLobbyScreen(GUIScreen* screen) {
    return dynamic_cast<GUIScreenMap*>(screen) != nullptr || dynamic_cast<GUIScreenShop*>(screen) != nullptr ||
           dynamic_cast<GUIScreenHardmode*>(screen) != nullptr || dynamic_cast<GUIScreenLeaderboard*>(screen) != nullptr ||
           dynamic_cast<GUIScreenGarage*>(screen) != nullptr || dynamic_cast<GUIScreenProfile*>(screen) != nullptr;
}

// Both the flow and the screen must be at rest. The order matters: Active has to succeed before
// the screen is dereferenced.
bool PlayLobby::Shown() {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    GUIScreen* screen = nullptr;
    return flow != nullptr && !flow->InTransition() && GUIScreen::Active(screen) && screen->IsOpen() &&
           !screen->InTransition() && IsLobbyScreen(screen);
}

// Lets a verb tell "go to the map tab first" from "not open yet"; PlayMonthly chooses its message
// by it.
bool PlayLobby::OffMap(FeatureType feature) {
    return Shown() && ActiveScreen<GUIScreenMap>() == nullptr && GUIProfileLayer::IsFeatureOpenAndAvailable(feature);
}

std::string PlayLobby::StatusLine() { return "Lobby  level " + std::to_string(Level()); }

void PlayLobby::Draw(std::ostream& out, bool escapes) {
    // The escape codes move the cursor to the top left and clear the screen, so in a terminal each
    // drawing replaces the last. Piped output goes without them.
    if (escapes) out << "\x1b[H\x1b[2J";
    out << StatusLine() << "\n" << BankLine() << "\n";
    GUIHudLobby* hud = Hud();
    if (hud != nullptr) DrawTabs(*hud, out);
    DrawMap(out);
    GUIScreen* screen = nullptr;
    if (GUIScreen::Active(screen)) out << "Screen " << screen->sceneObject()->name() << "\n";
    PlayLeaderboard::Draw(out);
    PlaySeason::Draw(out);
    PlayHardmode::Draw(out);
    PlayShop::Draw(out);
    DrawGarageScreen(out);
    if (auto* map = ActiveScreen<GUIScreenMap>()) {
        DrawStrip(*map, out);
        if (Visible(map->buttonNext.get())) out << "Play  level " << Level() << "\n";
    }
    // Collects the visible feature buttons of the map screen and then of the HUD into one
    // comma-separated line, which is omitted when there are none.
    std::string features;
    const auto list = [&features](const std::vector<Vantor::Ref<GUIFeatureButton>>& buttons) {
        for (const auto& button : buttons)
            if (Visible(button.get())) features += (features.empty() ? "" : ", ") + button->sceneObject()->name();
    };
    if (auto* map = ActiveScreen<GUIScreenMap>()) list(map->features);
    if (hud != nullptr) list(hud->features);
    if (!features.empty()) out << "Features  " << features << "\n";
    PlayNotifications::DrawBadges(out);
    // Stays true for the gift box, which has its own line and skips DrawPopup. The seconds are
    // rounded up, so 2.1 s left reads 3 and 0 is not shown while time remains.
    bool popup = true;
    if (auto* box = ActivePopup<GUIPopupOpenGift>())
        out << "Gift box (opens by itself in " << static_cast<int32_t>(std::ceil(box->DelayLeft()))
            << (escapes ? " s; space opens it now)\n" : " s; skip opens it now)\n");
    else popup = DrawPopup(out);
    PlayVerbs::DrawViews(out);
    // The terminal names the keys that act now (as KeyCommand takes them); piped play, the commands.
    if (!escapes) out << "Lobby commands: play, tab NAME, settings, skip, next\n";
    else if (ActivePopup<GUIPopupOpenGift>() != nullptr) out << "Keys: space opens the gift box, q quit\n";
    else if (ActivePopup<GUIPopupRewardMoney>() != nullptr) out << "Keys: space takes the reward cards, q quit\n";
    else if (popup) out << "Keys: tab picks the popup's buttons, q quit\n";
    else out << "Keys: space plays, left and right tabs, s settings, tab interface, q quit\n";
    // Pushes the drawing out now, so it does not sit in the stream's buffer while the game runs
    // on.
    out.flush();
}

// True while any popup moves, the transit layer is open, the reward cards are about to leave, or
// the league reward is under way.
bool PlayLobby::Busy() {
    GUIPopup* popup = nullptr;
    if (GUIPopup::Active(popup) && popup->InTransition()) return true;
    auto* transit = GUILayer::Layer<GUITransitPopupLayer>();
    if (transit != nullptr && transit->IsOpen()) return true;
    // The box waits for the player, who may skip it or wait it out; the cards leave a moment
    // after Next.
    auto* cards = ActivePopup<GUIPopupRewardMoney>();
    return (cards != nullptr && cards->ExitPending()) || PlayLeaderboard::Busy();
}

// Leaves the settling to the caller. The check for a transition keeps the press off cards that are
// still moving in or out.
bool PlayLobby::Confirm() {
    auto* cards = ActivePopup<GUIPopupRewardMoney>();
    return cards != nullptr && !cards->InTransition() && PlayInterface::Press(cards->nextButton.get());
}

// The result is a verb split into words, such as "tab" and "map", ready to be run like a typed
// line; an empty one means the key does nothing here.
std::vector<std::string> PlayLobby::KeyCommand(PlayTerminal::Key key) {
    using Key = PlayTerminal::Key;
    switch (key) {
        case Key::Tap:
            // The popups come before play, so space acts on what lies over the lobby and not on
            // the map's button beneath it.
            if (ActivePopup<GUIPopupRewardMoney>() != nullptr) return {"next"};
            if (ActivePopup<GUIPopupOpenGift>() != nullptr) return {"skip"};
            return {"play"};
        case Key::Siren: return {"settings"};
        case Key::Left:
        case Key::Right: {
            GUIHudLobby* hud = Hud();
            if (hud == nullptr || hud->guiTabs.empty()) return {};
            const int32_t count = static_cast<int32_t>(hud->guiTabs.size());
            // Without a selected tab the move starts from the first one. The ends do not wrap:
            // with five tabs, right from index 4 stays at 4 and yields the tab already selected.
            int32_t at = 0;
            for (int32_t i = 0; i < count; ++i)
                if (hud->guiTabs[static_cast<std::size_t>(i)].get() == hud->SelectedTab()) at = i;
            at = key == Key::Left ? std::max(0, at - 1) : std::min(count - 1, at + 1);
            const GUITab* tab = hud->guiTabs[static_cast<std::size_t>(at)].get();
            return tab != nullptr ? std::vector<std::string>{"tab", TabName(tab->type)} : std::vector<std::string>{};
        }
        default: return {};
    }
}

// Wider than Register: garage, daily, season and hard are not added here but count as lobby verbs
// too.
bool PlayLobby::Owns(const std::string& verb) {
    // The garage's card presses redraw the lobby like its own buttons.
    return verb == "play" || verb == "tab" || verb == "settings" || verb == "skip" || verb == "next" || verb == "garage" || verb == "daily" ||
           verb == "season" || verb == "hard";
}

// Tab is added without Bare because its handler reads its arguments and checks their count; the
// other handlers ignore theirs.
void PlayLobby::Register() {
    PlayVerbs::Add("play", "play", PlayVerbs::Bare("play", Play));
    PlayVerbs::Add("tab", "tab NAME", Tab);
    PlayVerbs::Add("settings", "settings", PlayVerbs::Bare("settings", Settings));
    PlayVerbs::Add("skip", "skip", PlayVerbs::Bare("skip", Skip));
    PlayVerbs::Add("next", "next", PlayVerbs::Bare("next", Next));
}

}  // namespace Trevalo

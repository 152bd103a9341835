/*
 * Implements the terminal's garage command and the text drawing of the garage screen. Garage
 * parses the arguments, finds the vehicle in the profile and picks one of two paths: with the
 * lobby shown, OnCard opens the garage tab and presses the vehicle's card, while elsewhere Open
 * and Equip change the profile directly. On the lobby path the result is read back from the same
 * vehicle object after the press has settled, so the message reports what the game did and not
 * what was asked. The unlock action leaves both paths aside and shows a popup. The drawing
 * functions at the end read the screen's live objects and change nothing in the profile.
 */
#include "App/Trevalo/GarageVerbs.h"

#include <string>
#include <vector>

#include "App/Trevalo/PlayBoard.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayLobby.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Scripts/GUI/GUIHudLobby.h"
#include "Assets/Scripts/GUI/GUIPopupVehicleUnlock.h"
#include "Assets/Scripts/GUI/GUIScreenGarage.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Vantor/Core/SceneObject.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::CostValue;
using Quorvik::Engine::EnumUtils;

// Used both when the verb is registered and in the bad-command message, so a new action has to be
// added here as well as to the list of known actions in Garage.
constexpr const char* Usage = "garage [open|buy|equip|unequip|unlock VEHICLE]";

std::string Name(const ProfileGarageVehicle& vehicle) { return EnumUtils::Name(vehicle.Type()); }

std::string Price(const CostValue& cost) { return PlayBoard::Money(cost, ", "); }

// What the vehicle waits for, in the terminal's words (the locale texts come with the screens).
std::string Condition(const ProfileGarageVehicle& vehicle) {
    const std::string& value = vehicle.ConditionValue();
    switch (vehicle.ConditionType()) {
        case AccessCondition::None: return "free";
        case AccessCondition::Progress: return "after level " + value;
        case AccessCondition::Season: return "season " + value + " won";
        case AccessCondition::Monthly: return "monthly challenge " + value + " completed";
        case AccessCondition::Bundle: return "bundle " + value + " bought";
        case AccessCondition::HardmodeBasic: return "basic hard-mode reward";
        case AccessCondition::HardmodeSuper: return "super hard-mode reward";
        case AccessCondition::DailyBonus: return "daily gift";
        case AccessCondition::Leaderboard: return "league reward";
    }
    // Reached by a condition value that has no case above; the enum's own name is printed instead.
    return EnumUtils::Name(vehicle.ConditionType());
}

// The order of the tests decides the word: an equipped vehicle reads "equipped" even though it is
// open too. For one not yet open, CanOpenVehicle separates "closed" from the rest, and
// AvailableBuyVehicle then tells "for sale" (garage buy) from "to open" (garage open).
std::string State(const ProfileGarage& garage, const ProfileGarageVehicle& vehicle) {
    if (vehicle.IsEquipped()) return "equipped";
    if (vehicle.IsOpen()) return "open";
    if (garage.CanOpenVehicle(&vehicle)) return garage.AvailableBuyVehicle(&vehicle) ? "for sale" : "to open";
    return "closed";
}

void List(ProfileGarage& garage, const ProfileBank* bank, std::ostream& out) {
    out << "Garage: " << garage.MeasureOwnedVehicles() << " open, " << garage.UserEquippedAmount() << " equipped";
    // The bank segment may be absent; the list is then printed without the coins.
    if (bank) out << ", coins " << bank->Get(Quorvik::Engine::CurrencyValue::Type("Coins")).Precision();
    out << "\n";
    for (const auto& vehicle : garage.Vehicles()) {
        if (!garage.IsVehicleAvailable(vehicle.get())) continue;
        // The number in brackets is printed because Find accepts it in place of the name.
        out << "  " << Name(*vehicle) << " (" << static_cast<int32_t>(vehicle->Type()) << ")  " << State(garage, *vehicle);
        if (!vehicle->IsOpen()) {
            out << "  " << Condition(*vehicle);
            // A cost that formats to nothing gets no price part, so a vehicle without a price ends
            // its line at the condition.
            const std::string price = Price(vehicle->CostOpen());
            if (!price.empty()) out << "  price " << price;
        }
        out << "\n";
    }
}

// A member name exactly, or a member's number.
bool Find(ProfileGarage& garage, const std::string& text, ProfileGarageVehicle*& vehicle) {
    VehicleType type{};
    // Cleared first, so a caller that gets false from one of the checks below holds null and not a
    // stale pointer.
    vehicle = nullptr;
    if (!EnumUtils::TryParse(text, type)) return false;
    const std::string name = EnumUtils::Name(type);
    // Holds the text to one exact spelling, whatever else the parse lets through. For a member
    // numbered 3, "3" and its exact name pass, while "03" fails because it equals neither the name
    // nor "3".
    if (name != text && std::to_string(static_cast<int32_t>(type)) != text) return false;
    if (name == std::to_string(static_cast<int32_t>(type))) return false;  // a number of no member
    // A valid type is not enough: the garage must hold a vehicle of it, so this can still return
    // false.
    return garage.TryGetVehicle(type, vehicle);
}

// The flow controller's buy-and-open: the condition met and the price covered, then the vehicle
// is opened and its price taken with the garage's source.
void Open(ProfileGarage& garage, ProfileBank* bank, ProfileGarageVehicle& vehicle, bool buy, std::ostream& out) {
    const std::string name = Name(vehicle);
    // Copied before anything changes, so the check, the payment and the message all use the price
    // from before the opening.
    const CostValue cost = vehicle.CostOpen();
    if (vehicle.IsOpen()) {
        out << name << " is already open\n";
    } else if (buy != garage.AvailableBuyVehicle(&vehicle)) {
        // Open and buy are kept apart: asking to buy a vehicle that is not for sale (true against
        // false), or to open one that is (false against true), changes nothing and names the other
        // command.
        out << name << (buy ? " is not sold: garage open " : " is sold: garage buy ") << name << "\n";
    } else if (!garage.AvailableOpenVehicle(&vehicle) || !garage.CanOpenVehicle(&vehicle)) {
        // Splits the refusal by cause: if the vehicle is available to open but the bank falls
        // short, the price is the obstacle; otherwise its condition is reported. Without a bank
        // the condition text is used.
        if (garage.AvailableOpenVehicle(&vehicle) && bank && !bank->EnoughBuy(cost))
            out << name << " costs " << Price(cost) << ": not enough in the bank\n";
        else out << name << " is not open yet: " << Condition(vehicle) << "\n";
    } else if (bank == nullptr || !bank->EnoughBuy(cost) || !garage.OpenVehicle(&vehicle)) {
        // The tests before this run left to right, so OpenVehicle is called only when a bank
        // exists and covers the cost. A missing bank, a short one or a refusal by the garage all
        // end here.
        out << name << " can't be opened\n";
    } else {
        // The vehicle is already open at this point. An empty cost skips the purchase, and the
        // spend-money task advances only when Buy returns true, so a free vehicle does not count
        // as spending.
        if (!cost.IsEmpty() && bank->Buy(cost, "garage_open_" + name)) ::ProfileManager::UpdateTaskSpendMoney(cost);
        out << "Opened " << name << (cost.IsEmpty() ? std::string() : " for " + Price(cost)) << "\n";
    }
}

// Serves both directions through the equip flag. A request that matches the present state is
// answered without touching the garage; otherwise only the chosen side of the conditional runs, so
// equipping asks CanEquipVehicle before EquipVehicle, while unequipping relies on the result of
// UnequipVehicle alone.
void Equip(ProfileGarage& garage, ProfileGarageVehicle& vehicle, bool equip, std::ostream& out) {
    const std::string name = Name(vehicle);
    if (!vehicle.IsOpen()) {
        out << name << " is not open\n";
    } else if (vehicle.IsEquipped() == equip) {
        out << name << (equip ? " is already equipped\n" : " is not equipped\n");
    } else if (equip ? garage.CanEquipVehicle(&vehicle) && garage.EquipVehicle(&vehicle)
                     : garage.UnequipVehicle(&vehicle)) {
        out << name << (equip ? " equipped" : " unequipped") << "; the cars wear it from the next level\n";
    } else if (!equip) {
        out << "The garage needs at least one vehicle equipped\n";
    } else {
        out << name << " can't be equipped\n";
    }
}

// The garage screen's part of the terminal.

GUIScreenGarage* GarageScreen() {
    GUIScreenGarage* screen = nullptr;
    // Active must come first, since it is what fills in the pointer that IsOpen is called on. A
    // screen that is active but not open counts as none.
    return Quorvik::Engine::GUIScreen::Active(screen) && screen->IsOpen() ? screen : nullptr;
}

// Null counts as hidden, which lets the drawing code pass unset references without checking them
// first.
bool Visible(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeInHierarchy(); }

std::string Shown(Quorvik::Engine::GUIText* text) {
    return PlayInterface::Quoted(text != nullptr ? PlayInterface::Plain(text->Text()) : std::string());
}

// "Open "Coins100" Unreachable refused": a visible button with its label and states.
void DrawButton(Quorvik::Engine::GUIButton* button, const char* name, const std::string& label, const std::string& state,
                std::ostream& out) {
    // A hidden button leaves no trace in the line; one that is visible but does not accept a press
    // is still drawn, marked "refused".
    if (!Visible(button)) return;
    out << "  " << name;
    if (!label.empty()) out << " " << label;
    if (!state.empty()) out << " " << state;
    if (!button->Interact()) out << " refused";
}

void DrawCard(GUIGarageVehicleItem& card, bool selected, std::ostream& out) {
    ProfileGarageVehicle* vehicle = nullptr;
    // Profile fills in the vehicle and reports whether the card has one; a card without a vehicle
    // prints "none".
    out << "  " << (card.Profile(vehicle) ? Name(*vehicle) : std::string("none")) << "  " << Shown(card.textHeader.get());
    // The equipped back is tested first and wins if both backs are visible; "locked" is what
    // remains when neither is.
    const char* look = Visible(card.backEquipped.get())    ? "equipped"
                       : Visible(card.backAvailable.get()) ? "available"
                                                           : "locked";
    out << "  " << look << (selected ? " selected" : "");
    // The badge itself is optional, so it is checked before its content is reached.
    if (card.notificationBadge.get() != nullptr && Visible(card.notificationBadge->content.get())) out << " new";
    const auto* tint = card.buttonOpenColorize.get();
    DrawButton(card.buttonOpen.get(), "Open", Shown(card.textConditions.get()), tint != nullptr ? tint->State() : "", out);
    DrawButton(card.buttonEquip.get(), "Equip", "", "", out);
    DrawButton(card.buttonUnequip.get(), "Unequip", "", "", out);
    DrawButton(card.buttonSelect.get(), "Select", "", "", out);
    out << "\n";
}

void DrawCards(GUIScreenGarage& screen, const GUIScreenGarage::Cards& cards, const char* title, std::ostream& out) {
    // The title waits for the first visible card, so a grid with none prints nothing at all.
    bool headed = false;
    for (const auto& card : cards) {
        GUIGarageVehicleItem* at = card.get();
        if (!Visible(at)) continue;
        if (!headed) out << title << "\n";
        headed = true;
        // Selection is decided by identity: the card must be the very object the screen reports as
        // selected.
        DrawCard(*at, at == screen.SelectedItem(), out);
    }
}

// The first shown card of the vehicle; none without one.
GUIGarageVehicleItem* CardOf(GUIScreenGarage& screen, const ProfileGarageVehicle& vehicle) {
    // The collection is searched before the showroom, so a vehicle with visible cards in both
    // gives the collection's card. Cards are matched by the address of their vehicle, so the
    // caller must pass the garage's own object and not a copy.
    for (const auto* cards : {&screen.guiVehiclesCollection, &screen.guiVehiclesAvailable})
        for (const auto& card : *cards)
            if (GUIGarageVehicleItem* at = card.get(); Visible(at) && at->Profile() == &vehicle) return at;
    return nullptr;
}

// The garage tab, pressed when another tab shows; none when it does not open.
GUIScreenGarage* OpenTab(PlayVerbs::Context& context) {
    // A garage already showing is used as it is, with no tab press.
    if (GUIScreenGarage* screen = GarageScreen()) return screen;
    GUIHudLobby* hud = nullptr;
    GUITab* tab = nullptr;
    if (Quorvik::Engine::GUIHud::Active(hud))
        for (const auto& at : hud->guiTabs)
            if (at.get() != nullptr && at->type == GUITab::TabType::Garage) tab = at.get();
    Quorvik::Engine::GUIButton* button = tab != nullptr ? tab->button.get() : nullptr;
    // A missing tab and a button that refuses presses are both reported as locked. In the second
    // case the press is still made and its frames run before the message, so the lobby's own
    // response to it can play out.
    if (button == nullptr || !button->Interact()) {
        if (button != nullptr) PlayInterface::Press(button);
        PlayInterface::Settle(context.frames);
        context.out << "Tab garage is locked\n";
        return nullptr;
    }
    std::string covered;
    if (!PlayInterface::Press(button, &covered)) {
        context.out << "The garage tab is covered by " << (covered.empty() ? std::string("nothing shown") : covered) << "\n";
        return nullptr;
    }
    // The screen is looked up again only after the press has had its frames; a press that went
    // through does not by itself prove that the garage opened.
    PlayInterface::Settle(context.frames);
    GUIScreenGarage* screen = GarageScreen();
    if (screen == nullptr) context.out << "The garage did not open\n";
    return screen;
}

// Presses the card's button as a finger would; false (and why) when it cannot be reached.
bool PressCard(Quorvik::Engine::GUIButton* button, const std::string& name, PlayVerbs::Context& context) {
    std::string covered;
    if (!PlayInterface::Press(button, &covered)) {
        context.out << name << "'s card is " << (covered.empty() ? std::string("not shown") : "covered by " + covered) << "\n";
        return false;
    }
    // Callers read the vehicle's state straight after this returns, so the frames must run here
    // first.
    PlayInterface::Settle(context.frames);
    return true;
}

bool ShopOpen() {
    auto* shop = Quorvik::Engine::GUILayer::Layer<GUIShopLayer>();
    return shop != nullptr && shop->IsOpen();
}

// The lobby's garage: the card's own button does what the player asks.
void OnCard(ProfileGarage& garage, ProfileGarageVehicle& vehicle, const std::string& action, PlayVerbs::Context& context) {
    std::ostream& out = context.out;
    const std::string name = Name(vehicle);
    // Open and buy press the same card button; they differ only in the check against
    // AvailableBuyVehicle below.
    const bool open = action == "open" || action == "buy";
    // Casting the stream expression to void lets this void function print and return in one
    // statement. These checks come before OpenTab, so a request refused here leaves the lobby on
    // its current tab.
    if (open && vehicle.IsOpen()) return void(out << name << " is already open\n");
    if (open && (action == "buy") != garage.AvailableBuyVehicle(&vehicle))
        return void(out << name << (action == "buy" ? " is not sold: garage open " : " is sold: garage buy ") << name << "\n");
    if (!open && !vehicle.IsOpen()) return void(out << name << " is not open\n");
    if (action == "equip" && vehicle.IsEquipped()) return void(out << name << " is already equipped\n");
    if (action == "unequip" && !vehicle.IsEquipped()) return void(out << name << " is not equipped\n");
    GUIScreenGarage* screen = OpenTab(context);
    if (screen == nullptr) return;
    GUIGarageVehicleItem* card = CardOf(*screen, vehicle);
    if (card == nullptr) return void(out << name << " has no card in the garage\n");
    Quorvik::Engine::GUIButton* button = open                 ? card->buttonOpen.get()
                                         : action == "equip" ? card->buttonEquip.get()
                                                             : card->buttonUnequip.get();
    // The price and the shop's state are both taken before the press, because the press may change
    // them and the messages below compare against how things stood.
    const CostValue cost = vehicle.CostOpen();
    const bool shop = ShopOpen();
    if (!PressCard(button, name, context)) return;
    if (open) {
        // The outcome is worked out from what changed. An open vehicle means success; next comes a
        // vehicle earned elsewhere; then a shop that was closed before the press and is open now,
        // which means the bank fell short. A shop that was already open proves nothing, so that
        // case falls through to the condition text.
        if (vehicle.IsOpen()) out << "Opened " << name << (cost.IsEmpty() ? std::string() : " for " + Price(cost)) << "\n";
        else if (vehicle.GarageAvailableRequirementRedirect()) out << name << " is earned elsewhere: " << Condition(vehicle) << "\n";
        else if (!shop && ShopOpen()) out << name << " costs " << Price(cost) << ": not enough in the bank; the shop opens\n";
        else out << name << " is not open yet: " << Condition(vehicle) << "\n";
    } else if (action == "equip") {
        out << name << (vehicle.IsEquipped() ? " equipped; the cars wear it from the next level\n" : " can't be equipped\n");
    } else {
        // A vehicle still equipped after the press means the unequip was turned down.
        out << (vehicle.IsEquipped() ? std::string("The garage needs at least one vehicle equipped")
                                     : name + " unequipped; the cars no longer wear it from the next level")
            << "\n";
    }
}

// The vehicle's unlock popup, shown as the game shows it when a vehicle is earned; never over
// an open popup, which the show would replace.
void Unlock(ProfileGarageVehicle& vehicle, PlayVerbs::Context& context) {
    if (const std::string cover = PlayInterface::Cover(); !cover.empty()) {
        context.out << "No vehicle unlock popup: covered by " << cover << "\n";
        return;
    }
    ProfileGarageVehicle* shown = &vehicle;
    // The callback sets this by reference and the message reads it after Settle, so a popup set up
    // during Show or during the settled frames counts as opened. It stays false if the callback
    // gets a null popup.
    bool opened = false;
    Quorvik::Engine::GUIPopup::Show<GUIPopupVehicleUnlock>([shown, &opened](GUIPopupVehicleUnlock* popup) {
        opened = popup != nullptr;
        if (popup != nullptr) popup->Setup(shown);
    });
    PlayInterface::Settle(context.frames);
    context.out << (opened ? "Vehicle unlock popup shows " + Name(vehicle) : std::string("No vehicle unlock popup")) << "\n";
}

// args[0] is the verb itself: one argument lists the garage, and an action needs exactly three.
// "garage buy" has two and gets the usage line. The profile's garage is required for everything,
// while the bank may be null and is passed on as a pointer for List and Open to check.
void Garage(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    std::ostream& out = context.out;
    ProfileGarage* garage = Quorvik::Engine::ProfileManager::Segment<ProfileGarage>();
    if (garage == nullptr) {
        out << "No garage in the profile\n";
        return;
    }
    ProfileBank* bank = Quorvik::Engine::ProfileManager::Segment<ProfileBank>();
    if (args.size() == 1) {
        List(*garage, bank, out);
        return;
    }
    const std::string& action = args[1];
    const bool known = action == "open" || action == "buy" || action == "equip" || action == "unequip" || action == "unlock";
    if (!known || args.size() != 3) {
        out << "Bad garage command, use " << Usage << "\n";
        return;
    }
    ProfileGarageVehicle* vehicle = nullptr;
    if (!Find(*garage, args[2], vehicle)) {
        out << "No vehicle <" << args[2] << "> in the garage\n";
        return;
    }
    // Handled before the lobby test, so it works both in the lobby and in a level; Unlock makes
    // its own check for a covering popup.
    if (action == "unlock") return Unlock(*vehicle, context);
    // In the lobby the garage tab's cards take the press; a level has no tab to open, and
    // under an open popup or the shop layer no garage is reached at all.
    if (PlayLobby::Shown()) return OnCard(*garage, *vehicle, action, context);
    // Open and Equip work on the profile without pressing anything, so nothing in them would
    // notice a covering view; it has to be ruled out here.
    if (const std::string cover = PlayInterface::Cover(); !cover.empty()) {
        out << "No garage to open here: covered by " << cover << "\n";
        return;
    }
    if (action == "open" || action == "buy") Open(*garage, bank, *vehicle, action == "buy", out);
    else Equip(*garage, *vehicle, action == "equip", out);
}

}  // namespace

// The garage command exists only once this has been called.
void RegisterGarageVerbs() { PlayVerbs::Add("garage", Usage, Garage); }

void DrawGarageScreen(std::ostream& out) {
    GUIScreenGarage* screen = GarageScreen();
    if (screen == nullptr) return;
    out << "Garage  " << Shown(screen->textEquipped.get()) << "\n";
    // Stays "none" when no model is visible; if several are, the last one in the list is named.
    // Visible also filters out null entries before Type is read.
    std::string model = "none";
    for (const auto& at : screen->guiSelectedModel)
        if (Visible(at.get())) model = EnumUtils::Name(at->Type());
    out << "Selected  " << Shown(screen->textSelected.get()) << "  model " << model << "\n";
    DrawCards(*screen, screen->guiVehiclesCollection, "Collection", out);
    DrawCards(*screen, screen->guiVehiclesAvailable, "Showroom", out);
}

}  // namespace Trevalo

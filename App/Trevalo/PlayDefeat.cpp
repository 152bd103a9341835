/*
 * Prints the open defeat popup and answers the `revive` and `retry` commands by pressing its
 * buttons. Each of these starts from Active, which gives null unless a defeat popup is open. A
 * press reports only whether it was made, so Revive judges the outcome afterwards by checking
 * whether the same popup is still up, and then prints either the refusal with the popup redrawn or
 * the bank before and after. The helpers for text, button state and visibility accept null, which
 * lets Draw handle popups that lack some parts.
 */
#include "App/Trevalo/PlayDefeat.h"

#include <string>
#include <vector>

#include "App/Trevalo/PlayBoard.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayShop.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Scripts/GUI/GUIPopupDefeat.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatFireTruck.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatLives.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatMoves.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::CostValue;
using Quorvik::Engine::GUIButton;
using Quorvik::Engine::GUIPopup;

// Pairs a reason string, compared by its exact text, with the heading printed for it.
struct Cause {
    const char* reason;
    const char* heading;
};

// The popup's analytics reason names its cause.
constexpr Cause Causes[] = {
    {"not_enough_moves", "Out of moves"},       {"not_enough_lives", "Out of lives"},
    {"pedestrian", "A pedestrian was hit"},     {"gas_truck", "The gas truck blew up"},
    {"ambulance", "The ambulance was blocked"}, {"fire_truck", "The fire truck came too late"},
};

// A reason missing from the table still gets a heading that shows it raw, such as "Defeated
// (flood)".
std::string Heading(const GUIPopupDefeatCore& popup) {
    const std::string reason = popup.AnalyticsDefeatReason();
    for (const Cause& cause : Causes)
        if (reason == cause.reason) return cause.heading;
    return "Defeated (" + reason + ")";
}

// Puts a word in place of empty text, so a price or balance never prints as a blank.
std::string Money(const CostValue& cost) {
    const std::string text = PlayBoard::Money(cost, ", ");
    return text.empty() ? "nothing" : text;
}

bool Shown(const Vantor::Component* component) {
    return component != nullptr && component->sceneObject() != nullptr && component->sceneObject()->activeInHierarchy();
}

// A button's state as the player sees it.
std::string State(GUIButton* button) {
    // Tested first because Shown handles null; Interact is then called only on a button that
    // exists.
    if (!Shown(button)) return "hidden";
    return button->Interact() ? "ready" : "refused";
}

std::string Words(Quorvik::Engine::GUIText* text) {
    return text != nullptr ? PlayInterface::Plain(text->Text()) : std::string();
}

// What a coin revive gives, as the popup's own description writes it: empty for a popup without one.
std::string BuyDescription(GUIPopupDefeatCore& popup) {
    // Each kind of popup keeps this text in a field of its own, so the kind is found by cast. With
    // an empty result, Offer prints the price alone.
    if (auto* moves = dynamic_cast<GUIPopupDefeatMoves*>(&popup)) return Words(moves->textMovesBuy.get());
    if (auto* lives = dynamic_cast<GUIPopupDefeatLives*>(&popup)) return Words(lives->descriptionBuyText.get());
    if (auto* fire = dynamic_cast<GUIPopupDefeatFireTruck*>(&popup)) return Words(fire->textBuy.get());
    return {};
}

// A price and what it gives.
std::string Offer(const std::string& price, const std::string& gives) { return gives.empty() ? price : price + ", " + gives; }

// Without a profile layer the balance reads as none, and Money prints that instead of the command
// failing.
CostValue Bank() {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    return flow != nullptr ? flow->BankValue() : CostValue::None;
}

// Presses one of the popup's buttons and lets what it started run; false, with `missing` or
// the line naming its cover (the shop layer opened over the popup), when it is not pressed.
bool Press(GUIButton* button, const std::string& missing, PlayVerbs::Context& context) {
    // The button's own name is used only when something covers it; otherwise the caller's
    // `missing` text is printed, which needs no button.
    std::string covered;
    if (!PlayInterface::Press(button, &covered)) {
        context.out << (covered.empty() ? missing : button->sceneObject()->name() + " is covered by " + covered) << "\n";
        return false;
    }
    PlayInterface::Settle(context.frames);
    return true;
}

void Revive(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    GUIPopupDefeatCore* popup = PlayDefeat::Active();
    // Any count other than one word after the command leaves this empty, and the check below
    // rejects it.
    const std::string way = args.size() == 2 ? args[1] : "";
    if (way != "coins" && way != "tickets") {
        context.out << "Revive needs coins or tickets\n";
        return;
    }
    if (popup == nullptr) {
        context.out << "No defeat popup to revive from\n";
        return;
    }
    GUIButtonAdRevive* ads = popup->ButtonAds();
    GUIButton* button = way == "coins" ? popup->ButtonBuy() : ads != nullptr ? ads->button.get() : nullptr;
    // Read before the press, which can change the button. It does not stop the press; it only
    // picks "refused" or "not granted" in the message.
    const bool refused = button != nullptr && !button->Interact();
    // Short of tickets, the ticket button plays a rewarded ad instead.
    const bool ad = way == "tickets" && popup->ButtonAds() != nullptr && !popup->ButtonAds()->SkipAvailable();
    // Taken before the press so that the last line can show the change.
    const CostValue before = Bank();
    if (!Press(button, "Revive for " + way + " is not on the popup", context)) return;
    // The same popup still being active means the revive did not go through. The pointers are
    // compared first, so `popup` is used after the press only if it is still the active one.
    if (PlayDefeat::Active() == popup && popup->ButtonBuy() != nullptr) {
        // The shop is mentioned only if its open event names a revive purchase as the source, so a
        // shop opened for another reason is not blamed on missing coins.
        GUIShopLayer* shop = Quorvik::Engine::GUILayer::Layer<GUIShopLayer>();
        context.out << "Revive for " << way << (refused ? " refused" : " not granted");
        if (shop != nullptr && shop->IsOpen() && shop->OpenEvent() &&
            shop->OpenEvent()->Source == ShopOpenSource::RevivePurchaseAttempt)
            context.out << ": short of coins, the shop opens";
        context.out << "\n";
        PlayShop::Draw(context.out);
        PlayDefeat::Draw(context.out);
        return;
    }
    context.out << (ad ? std::string("Revived by an ad") : "Revived for " + way) << ": bank " << Money(before) << " -> " << Money(Bank()) << "\n";
}

}  // namespace

// A popup that is active but not open counts as none, and the cast gives null for popups of other
// kinds.
GUIPopupDefeatCore* PlayDefeat::Active() {
    GUIPopup* popup = nullptr;
    if (!GUIPopup::Active(popup) || !popup->IsOpen()) return nullptr;
    return dynamic_cast<GUIPopupDefeatCore*>(popup);
}

void PlayDefeat::Draw(std::ostream& out) {
    GUIPopupDefeatCore* popup = Active();
    if (popup == nullptr) return;
    // Both revive prices below come from this configuration, not from the button labels.
    const auto& config = MigrateSetting::LoseScreenReviveConfig();
    out << Heading(*popup) << "\n";
    if (Shown(popup->contentButtonBuy.get()))
        out << "  revive coins    " << Offer(Money(config.CoinsReviveCost()), BuyDescription(*popup)) << "  "
            << State(popup->ButtonBuy()) << "\n";
    // May be null: the row is still printed, with the price alone and the state "hidden".
    GUIButtonAdRevive* ads = popup->ButtonAds();
    out << "  revive tickets  " << Offer(Money(config.TicketsReviveCost()) + " or an ad", Words(ads ? ads->descriptionVideo.get() : nullptr))
        << "  " << State(ads ? ads->button.get() : nullptr) << "\n";
    GUIButton* retry = popup->buttonRetry.get();
    out << "  retry           ";
    // Visibility comes before the countdown: a hidden button reads "shown soon", a visible one
    // with 3 seconds left reads "in 3 s", and at zero the row says what retry does.
    if (!Shown(retry)) out << "shown soon";
    else if (popup->CountdownLeft() > 0) out << "in " << popup->CountdownLeft() << " s";
    else out << "the level from the start";
    out << "  " << State(retry) << "\n";
    // The offer's root must be visible, and then each bundle is checked by itself, so hidden
    // bundles leave no row.
    if (GUILoseScreenOffer* offer = popup->loseScreenOffer.get(); offer != nullptr && Shown(offer->root.get()))
        for (const auto& view : offer->guiOfferBundles)
            if (view.get() != nullptr && Shown(view.get())) {
                out << "  offer         ";
                PlayShop::DrawOffer(*view, out);
            }
    out << "  bank            " << Money(Bank()) << "\n";
    out.flush();
}

void PlayDefeat::Register() {
    PlayVerbs::Add("revive", "revive coins|tickets", Revive);
    PlayVerbs::Add("retry", "retry", PlayVerbs::Bare("retry", [](const std::vector<std::string>&, PlayVerbs::Context& context) {
        GUIPopupDefeatCore* popup = Active();
        if (popup == nullptr) {
            context.out << "No defeat popup to retry from\n";
            return;
        }
        GUIButton* retry = popup->buttonRetry.get();
        // A visible button can still refuse input while the countdown runs, so both are checked
        // before pressing.
        if (!Shown(retry) || !retry->Interact()) {
            context.out << "Retry is not ready: wait out the countdown\n";
            return;
        }
        if (Press(retry, "Retry is not on the popup", context)) context.out << "Retry: the level starts again\n";
    }));
}

}  // namespace Trevalo

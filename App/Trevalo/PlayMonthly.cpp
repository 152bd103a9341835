/*
 * Runs the `monthly` verb: it opens the monthly popup from the map when needed, presses one of its
 * buttons if asked, and prints what the popup then shows. Monthly drives this, fetching the popup
 * anew through Popup after frames have run, because a press can open or close it. Draw mixes two
 * sources: the month, level and attempt counts come from the profile, while the timers, track, bar
 * and buttons come from the widgets. No state is kept between commands.
 */
#include "App/Trevalo/PlayMonthly.h"

#include <cstdio>
#include <string>
#include <vector>

#include "App/Trevalo/PlayBoard.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayLobby.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/GUI/GUIFeatureMonthlyButton.h"
#include "Assets/Scripts/GUI/GUIPopupMonthly.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::GUIButton;
using Quorvik::Engine::GUIPopup;
using Args = std::vector<std::string>;
using Context = PlayVerbs::Context;

// Serves both the error line and the registration, so the two cannot drift apart. A new action
// also needs a place in Monthly's check and in its button choice.
constexpr const char* Usage = "monthly [play|buy|ads|claim|info]";

// Null counts as hidden, so a true result also proves the pointer can be used; many lines below
// lean on that.
bool Visible(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeInHierarchy(); }

// A missing text widget gives an empty string, so the lines built from it keep their shape.
std::string Plain(const Vantor::Ref<Quorvik::Engine::GUIText>& text) {
    return text.get() != nullptr ? PlayInterface::Plain(text->Text()) : std::string();
}

// A popup still moving counts as absent. Callers must therefore settle the frames after a press
// before they ask again.
GUIPopupMonthly* Popup() {
    GUIPopupMonthly* popup = nullptr;
    return GUIPopup::Active(popup) && popup->IsOpen() && !popup->InTransition() ? popup : nullptr;
}

// Searches the active map screen alone, so on another tab the result is null even if the feature
// is open. The button found may still be hidden; the caller checks that.
GUIFeatureMonthlyButton* Button() {
    Quorvik::Engine::GUIScreen* screen = nullptr;
    auto* map = Quorvik::Engine::GUIScreen::Active(screen) ? dynamic_cast<GUIScreenMap*>(screen) : nullptr;
    if (map == nullptr) return nullptr;
    for (const auto& feature : map->features)
        if (auto* button = dynamic_cast<GUIFeatureMonthlyButton*>(feature.get())) return button;
    return nullptr;
}

// "level 3 Coins5, Cups1, Monthly1", "gift gift_small", "vehicle SnowCat" or "-", as the track
// widget shows it.
std::string Item(const GUIElementMonthlyProgressItem& item) {
    // Hidden content ends the matter at once, so such an item gets no "done" mark either.
    if (!Visible(item.content.get())) return "-";
    std::string text;
    if (Visible(item.rootLevel.get())) {
        text = "level " + Plain(item.levelTextNumber);
        // Only the visible money widgets are listed, each as its type followed directly by its
        // text: type Coins with text 5 becomes "Coins5".
        if (const GUIRewardValue* reward = item.levelRewardValue.get(); Visible(reward)) {
            std::string values;
            for (const auto& money : reward->values)
                if (Visible(money.get())) values += (values.empty() ? "" : ", ") + money->type + Plain(money->text);
            if (!values.empty()) text += " " + values;
        }
    } else if (Visible(item.rootRewardVehicle.get())) {
        // The vehicle's name depends on a loaded model; without one the item reads "vehicle ?".
        const GUIVehicleModel* model = item.rewardVehicleModel.get() ? item.rewardVehicleModel->Vehicle() : nullptr;
        text = "vehicle " + (model ? Quorvik::Engine::EnumUtils::Name(model->type) : std::string("?"));
    } else if (Visible(item.rootRewardGift.get())) {
        text = "gift";
        for (const auto& picture : item.guiRewardGifts)
            if (Visible(picture.get())) text += " " + picture->Identifier();
    }
    if (Visible(item.commonPassed.get())) text += "  done";
    return text;
}

void Draw(GUIPopupMonthly& popup, std::ostream& out) {
    const ProfileMonthly* monthly = ::ProfileManager::Segment<ProfileMonthly>();
    // Filled in by ActiveMonth. Without the segment or an active month the drawing stops after one
    // line, before `month` is used.
    ProfileMonthlyMonth* month = nullptr;
    if (monthly == nullptr || !monthly->ActiveMonth(month)) {
        out << "Monthly: no month in play\n";
        return;
    }
    // The hidden timer root is what makes a month read "endless"; its text is not consulted then.
    out << "Monthly " << month->Identifier() << ", "
        << (Visible(popup.rootTimerMonths.get()) ? Plain(popup.textTimerMonths) + " left" : std::string("endless"))
        << ", levels " << monthly->MonthLevelsPassed() << "/" << monthly->MonthLevelsMax() << ", "
        << monthly->PlayAttemptsFree() << " free " << monthly->PlayAttemptsBuy() << " bought\n";
    if (const GUIElementMonthlyProgress* progress = popup.elementProgress.get(); Visible(progress))
        for (const auto& ref : progress->guiItems) {
            const GUIElementMonthlyProgressItem* item = ref.get();
            if (!Visible(item)) continue;
            // The arrow marks an item whose content shows without the shade over it, so it follows
            // the popup's look and not the profile's level count.
            const bool current = Visible(item->content.get()) && !Visible(item->commonShade.get());
            out << (current ? "  > " : "    ") << Item(*item) << "\n";
        }
    if (const GUIElementMonthlyRewardsBar* rewards = popup.elementRewards.get();
        Visible(rewards) && Visible(rewards->guiBar.get())) {
        char bar[32];
        // Three fixed decimals keep the line even: a value of 0.5 prints as 0.500. The size passed
        // to snprintf bounds the write to the buffer.
        std::snprintf(bar, sizeof bar, "%.3f", static_cast<double>(rewards->guiBar->Value()));
        out << "bar " << bar;
        if (Visible(rewards->vehicle.get()) && rewards->vehicle->Vehicle() != nullptr)
            out << "  vehicle " << Quorvik::Engine::EnumUtils::Name(rewards->vehicle->Vehicle()->type);
        out << "\n";
    }
    // The refill timer takes precedence: while it is visible the buttons are not listed, even if
    // their root is visible too.
    if (Visible(popup.rootLevelTimer.get())) {
        out << "refill in " << Plain(popup.textTimerLevels) << "\n";
    } else if (Visible(popup.rootLevelButtons.get())) {
        std::string buttons;
        // Hidden buttons are left out, and a visible one that does not accept presses is marked,
        // as in "play (refused), ads". When none is visible the line says "none".
        const auto add = [&](const Vantor::Ref<GUIButton>& button, const std::string& name) {
            if (!Visible(button.get())) return;
            buttons += (buttons.empty() ? "" : ", ") + name + (button->Interact() ? "" : " (refused)");
        };
        add(popup.buttonPlay, "play");
        add(popup.buttonBuy, "buy " + Plain(popup.textButtonBuy));
        add(popup.buttonAds, "ads");
        add(popup.buttonClaim, "claim");
        out << "buttons " << (buttons.empty() ? "none" : buttons) << "\n";
    }
}

void Monthly(const Args& args, Context& context) {
    std::ostream& out = context.out;
    const std::string action = args.size() == 2 ? args[1] : std::string();
    const bool known = action.empty() || action == "play" || action == "buy" || action == "ads" || action == "claim" ||
                       action == "info";
    // Both a surplus word and an unknown action are turned away before anything is pressed, so a
    // mistyped command does not open the popup.
    if (args.size() > 2 || !known) {
        out << "Bad monthly command, use " << Usage << "\n";
        return;
    }
    // With the popup already open the lobby check and the map button are skipped, and the action
    // goes straight to it.
    GUIPopupMonthly* popup = Popup();
    if (popup == nullptr) {
        if (!PlayLobby::Shown()) {
            out << "Not in the lobby\n";
            return;
        }
        GUIFeatureMonthlyButton* button = Button();
        if (button == nullptr || !Visible(button)) {
            // Separates a feature that is available but sits on another tab from one not open yet,
            // so the player knows whether changing tabs helps.
            if (PlayLobby::OffMap(FeatureType::MonthlyChallenge)) out << "The monthly button is not on screen: tab map\n";
            else out << "No monthly button in the lobby: the monthly challenge opens later\n";
            return;
        }
        std::string covered;
        if (!PlayInterface::Press(button->button.get(), &covered)) {
            out << "The monthly button " << (covered.empty() ? std::string("is not on screen") : "is covered by " + covered) << "\n";
            return;
        }
        // Lets the opening animation run out; Popup would give null while it lasts.
        PlayInterface::Settle(context.frames);
        popup = Popup();
        if (popup == nullptr) {
            out << "The monthly popup did not open\n";
            return;
        }
    }
    if (!action.empty()) {
        // The last branch can only be "info", because other words were rejected above. An action
        // added to that check but not here would press the info button.
        GUIButton* button = action == "play"    ? popup->buttonPlay.get()
                            : action == "buy"   ? popup->buttonBuy.get()
                            : action == "ads"   ? popup->buttonAds.get()
                            : action == "claim" ? popup->buttonClaim.get()
                                                : popup->buttonInfo.get();
        std::string covered;
        // Tested before the press, which also covers a button reference that is not set. A failed
        // press still falls through to the drawing below.
        if (!Visible(button)) {
            out << "No " << action << " button on the monthly popup\n";
        } else if (!PlayInterface::Press(button, &covered)) {
            out << "The " << action << " button " << (covered.empty() ? std::string("is not on screen") : "is covered by " + covered)
                << "\n";
        } else {
            PlayInterface::Settle(context.frames);
        }
    }
    // Looked up again because the action may have closed the popup, and the earlier pointer must
    // not be drawn from after the frames have run.
    if (GUIPopupMonthly* shown = Popup()) Draw(*shown, out);
    else out << "The monthly popup is closed\n";
}

}  // namespace

void PlayMonthly::Register() { PlayVerbs::Add("monthly", Usage, Monthly); }

}  // namespace Trevalo

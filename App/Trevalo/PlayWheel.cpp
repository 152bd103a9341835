/*
 * Runs the `wheel` verb: it opens or finds the fortune wheel's popup, presses a spin button if
 * asked, and draws the popup as it then stands. Spin presses through the interface, waits for the
 * wheel to finish its staging and reads the prize from the profile. Frames run in between, so the
 * popup is looked up again after each wait.
 */
#include "App/Trevalo/PlayWheel.h"

#include <string>
#include <vector>

#include "App/Trevalo/PlayBoard.h"
#include "App/Trevalo/PlayFeaturePopup.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayLobby.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Scripts/Features/ProfileWheel.h"
#include "Assets/Scripts/GUI/GUIFeatureWheelButton.h"
#include "Assets/Scripts/GUI/GUIPopupFortuneWheel.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {
namespace {

using Args = std::vector<std::string>;
using Context = PlayVerbs::Context;

constexpr const char* Usage = "wheel [spin|ad]";

// Null counts as not visible, so callers can pass an unset reference's pointer directly.
bool Visible(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeInHierarchy(); }

std::string Money(const Quorvik::Engine::MoneyValue& money) {
    // The formatter takes a cost, so the single value is wrapped in one.
    return money.IsEmpty() ? std::string("nothing") : PlayBoard::Money(Quorvik::Engine::CostValue::New({money}), ", ");
}

void Draw(GUIPopupFortuneWheel& popup, std::ostream& out) {
    const ProfileWheel* wheel = popup.Profile();
    if (wheel == nullptr) {
        out << "Wheel: no wheel in the profile\n";
        return;
    }
    if (wheel->AvailableFree()) out << "Wheel: " << wheel->CountFree() << " free\n";
    else out << "Wheel: next free in " << PlayInterface::Plain(popup.textTime ? popup.textTime->Text() : std::string()) << "\n";
    if (const GUIWheel* at = popup.wheel.get())
        for (const auto& ref : at->wheelRewards) {
            const GUIWheelReward* reward = ref.get();
            // Segments that are unset or inactive are left out of the list.
            if (!Visible(reward)) continue;
            out << "  Segment " << reward->Segment() << ": " << (reward->ShowsSpecial() ? "special, " : "") << Money(reward->Reward())
                << "\n";
        }
    const auto state = [](const Quorvik::Engine::GUIInteractable* button) {
        // Visibility is tested first, so Interact is never called on a null button.
        return !Visible(button) ? "hidden" : button->Interact() ? "ready" : "off";
    };
    out << "  Free spin " << state(popup.buttonFree.get()) << ", paid spin " << state(popup.buttonAds.get());
    // How the paid spin is paid is told only when it can be pressed.
    if (const GUIButtonAd* ads = popup.buttonAds.get(); Visible(ads) && ads->Interact())
        out << (ads->TicketsLook() ? " (tickets)" : " (ad)");
    out << "\n";
}

void Spin(GUIPopupFortuneWheel& popup, bool free, Context& context) {
    ProfileWheel* wheel = popup.Profile();
    // The paid spin has two parts: the inner button takes the press, while the ad button around it
    // tells whether a spin is available. For the free spin both are the same object.
    Quorvik::Engine::GUIButton* button = free ? popup.buttonFree.get() : (popup.buttonAds ? popup.buttonAds->button.get() : nullptr);
    const Quorvik::Engine::GUIInteractable* face = free ? static_cast<Quorvik::Engine::GUIInteractable*>(popup.buttonFree.get())
                                                        : popup.buttonAds.get();
    if (wheel == nullptr || button == nullptr || !Visible(button)) {
        context.out << "No spin button on screen\n";
        return;
    }
    if (face == nullptr || !face->Interact()) {
        context.out << (free ? "No free spin now" : "The paid spin is not available") << "\n";
        return;
    }
    // This count is the proof of a spin: if it is 4 before the press and still 4 after the wait,
    // the press led to none and "No spin" is printed.
    const int32_t before = free ? wheel->SequenceFree() : wheel->SequenceAds();
    std::string covered;
    if (!PlayInterface::Press(button, &covered)) {
        context.out << "The spin button is covered by " << covered << "\n";
        return;
    }
    PlayInterface::Settle(context.frames);
    // The popup may be destroyed while frames run, so from here on it is reached through this
    // reference and not through `popup`.
    Vantor::Ref<GUIPopupFortuneWheel> held(&popup);
    // A popup that is gone also ends the wait, as it has no staging left to finish.
    context.until([held] { return held.get() == nullptr || !held->Staging(); });
    GUIPopupFortuneWheel* live = held.get();
    ProfileWheel* now = live != nullptr ? live->Profile() : nullptr;
    if (live == nullptr || now == nullptr || (free ? now->SequenceFree() : now->SequenceAds()) == before) {
        context.out << "No spin\n";
        return;
    }
    const int32_t segment = live->wheel ? live->wheel->SegmentWin() : 0;
    context.out << "Won segment " << segment << ": " << Money(now->Reward(segment)) << "\n";
}

void Wheel(const Args& args, Context& context) {
    std::ostream& out = context.out;
    const bool open = args.size() == 1;
    const bool free = args.size() == 2 && args[1] == "spin";
    const bool paid = args.size() == 2 && args[1] == "ad";
    // A wrong word or too many words stop here, before anything is pressed.
    if (!open && !free && !paid) {
        out << "Bad wheel command, use " << Usage << "\n";
        return;
    }
    if (!PlayLobby::Shown()) {
        out << "Not in the lobby\n";
        return;
    }
    GUIPopupFortuneWheel* popup = PlayFeaturePopup::Open<GUIPopupFortuneWheel, GUIFeatureWheelButton>("wheel", context);
    if (popup == nullptr) return;
    if (free || paid) Spin(*popup, free, context);
    // The spin ran frames, so the earlier pointer may no longer hold; the popup is fetched anew.
    if (GUIPopupFortuneWheel* shown = PlayFeaturePopup::Shown<GUIPopupFortuneWheel>()) Draw(*shown, out);
    else out << "The wheel popup is closed\n";
}

}  // namespace

void PlayWheel::Register() { PlayVerbs::Add("wheel", Usage, Wheel); }

}  // namespace Trevalo

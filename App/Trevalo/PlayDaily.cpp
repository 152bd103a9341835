/*
 * Answers the `daily` command by pressing on-screen buttons and printing what the daily gift
 * popup's views show. Daily checks the words, then that the lobby is up, reuses an open popup or
 * presses the lobby button to get one, and presses a claim button when asked. Press runs frames
 * until the popup has finished reacting, so the popup is looked up afresh before Draw reads it.
 * Most of the printed state follows from which views are visible; the week, the day number and
 * part of the claimed state come from profile data.
 */
#include "App/Trevalo/PlayDaily.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "App/Trevalo/PlayBoard.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayLobby.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Scripts/Features/ProfileDaily.h"
#include "Assets/Scripts/GUI/GUIFeatureGiftsDailyButton.h"
#include "Assets/Scripts/GUI/GUIHudLobby.h"
#include "Assets/Scripts/GUI/GUIPopupDailyGift.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::GUIButton;
using Quorvik::Engine::GUIPopup;
using Args = std::vector<std::string>;
using Context = PlayVerbs::Context;

constexpr const char* Usage = "daily [claim|gift N]";
constexpr int32_t CloseSeconds = 30;  // the longest the popup's delayed close may take

// Accepts null, so optional view references can be passed unchecked. A view under a hidden parent
// counts as hidden too.
bool Visible(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeInHierarchy(); }

// Null while the popup is still opening or closing, so callers press and draw it only once it is
// at rest.
GUIPopupDailyGift* Popup() {
    GUIPopupDailyGift* popup = nullptr;
    return GUIPopup::Active(popup) && popup->IsOpen() && !popup->InTransition() ? popup : nullptr;
}

// Inactive children are searched too: null means the HUD holds no such button, while a hidden one
// is returned for Daily to report.
GUIFeatureGiftsDailyButton* Button() {
    Quorvik::Engine::GUIHud* hud = nullptr;
    if (!Quorvik::Engine::GUIHud::Active(hud) || hud == nullptr) return nullptr;
    for (GUIFeatureGiftsDailyButton* button : hud->sceneObject()->GetComponentsInChildren<GUIFeatureGiftsDailyButton>(true))
        return button;
    return nullptr;
}

// "gift box", "vehicle RoadsterCar" or the amounts, as the day's item shows them.
std::string Reward(const GUICalendarItem& item) {
    // An item without a gift leaves the reward null; both casts below then fail and the text is
    // "nothing".
    const auto& day = item.ProfileGift();
    const auto* reward = day ? day->setup.Reward.get() : nullptr;
    if (const auto* vehicle = dynamic_cast<const Settings::Rewards::VehicleReward*>(reward))
        return "vehicle " + Quorvik::Engine::EnumUtils::Name(vehicle->vehicleType);
    const auto* money = dynamic_cast<const Settings::Gifts::DailyCurrencyReward*>(reward);
    if (money == nullptr) return "nothing";
    // A box that still hides its amount.
    if (!Visible(item.textReward.get())) return "gift box";
    return (money->IsGift() ? "gift box of " : "") + PlayBoard::Money(money->CostValue(), ", ");
}

void Draw(GUIPopupDailyGift& popup, std::ostream& out) {
    const ProfileDaily* daily = ::ProfileManager::Segment<ProfileDaily>();
    if (daily == nullptr) {
        out << "Daily: no calendar in the profile\n";
        return;
    }
    // The week index counts from zero, so index 0 prints as week 1.
    out << "Daily week " << daily->GetWeekIndex(daily->DayNumber()) + 1 << " day " << daily->DayNumber();
    // The claim background is tested first, so a visible timer is reported only when nothing can
    // be claimed.
    if (Visible(popup.buttonBackgroundReward.get())) out << " claimable";
    else if (Visible(popup.contentTimer.get()))
        out << " next day in " << PlayInterface::Plain(popup.textTimer.get() ? popup.textTimer->Text() : std::string());
    else out << " no gift today";
    out << "\n";
    for (const auto& ref : popup.gridItems) {
        GUICalendarItem* item = ref.get();
        if (!Visible(item) || !item->ProfileGift()) continue;
        const bool current = Visible(item->backgroundCurrent.get());
        const bool passed = Visible(item->backgroundPassed.get());
        // Either sign is enough: the passed mark on the view or the claimed flag in the profile.
        // Today's gift has no passed mark to rely on, so the flag is what turns "today" into
        // "today, claimed".
        const bool claimed = passed || item->ProfileGift()->IsClaimed();
        const std::string header = item->textHeader.get() ? PlayInterface::Plain(item->textHeader->Text()) : std::string();
        out << "  " << header << "  " << (current ? (claimed ? "today, claimed" : "today") : claimed ? "claimed" : "coming")
            << "  " << Reward(*item) << "\n";
    }
    if (const Quorvik::Engine::GUIBar* bar = popup.barCumulative.get(); Visible(popup.contentGifts.get()) && bar != nullptr)
        out << "Month " << std::lround(bar->Value()) << "/" << std::lround(bar->Max()) << "\n";
    int32_t number = 0;
    for (const auto& ref : popup.giftsItems) {
        // Counted before hidden gifts are skipped, so the printed number is the position that
        // `daily gift N` expects: with the first gift hidden, the second still prints as Gift 2.
        ++number;
        GUIGiftReward* item = ref.get();
        std::shared_ptr<const IRewardValue> value;
        if (!Visible(item) || !item->Value(value)) continue;
        // The claimed mark wins over the available one; a gift showing neither is locked.
        const char* state = Visible(item->contentClaimed.get()) ? "claimed" : Visible(item->contentAvailable.get()) ? "ready" : "locked";
        const std::string day = item->textRequirement.get() ? PlayInterface::Plain(item->textRequirement->Text()) : std::string();
        out << "  Gift " << number << "  day " << day << "  " << state << "  " << PlayBoard::Money(value->Value(), ", ") << "\n";
    }
}

// Presses a button of the popup and lets what it started run: the popup's delayed close and
// its transitions.
void Press(GUIButton* button, const std::string& name, Context& context) {
    // Stays empty unless another view covers the button, which picks between the two messages.
    std::string covered;
    if (!PlayInterface::Press(button, &covered)) {
        context.out << (covered.empty() ? name + " is not on screen" : name + " is covered by " + covered) << "\n";
        return;
    }
    PlayInterface::Settle(context.frames);
    // 30 * 60 = 1800 frames, a cap that keeps a close that stays pending from hanging the command.
    const int32_t most = CloseSeconds * 60;
    for (int32_t frame = 0; frame < most; ++frame) {
        GUIPopupDailyGift* popup = nullptr;
        // The popup is fetched again on each frame, because the close being waited for can take it
        // away between two frames.
        if (!GUIPopup::Active(popup) || popup == nullptr || !popup->ClosePending()) break;
        context.frames(1);
    }
    PlayInterface::Settle(context.frames);
}

void Daily(const Args& args, Context& context) {
    std::ostream& out = context.out;
    const bool open = args.size() == 1;
    const bool claim = args.size() == 2 && args[1] == "claim";
    int32_t gift = 0;
    // The lambda runs only after the word count and "gift" match, so args[2] exists. The whole
    // word must be a number of at least 1: "3" passes, while "3x" leaves a character unread, "0"
    // is too small and an overflowing number sets the error code.
    const bool month = args.size() == 3 && args[1] == "gift" && [&] {
        auto [end, ec] = std::from_chars(args[2].data(), args[2].data() + args[2].size(), gift);
        return ec == std::errc() && end == args[2].data() + args[2].size() && gift >= 1;
    }();
    if (!open && !claim && !month) {
        out << "Bad daily command, use " << Usage << "\n";
        return;
    }
    if (!PlayLobby::Shown()) {
        out << "Not in the lobby\n";
        return;
    }
    GUIPopupDailyGift* popup = Popup();
    if (popup == nullptr) {
        GUIFeatureGiftsDailyButton* button = Button();
        if (button == nullptr || !Visible(button)) {
            // A missing or hidden button has two explanations: the lobby is on another tab, or the
            // feature has not opened yet.
            if (PlayLobby::OffMap(FeatureType::DailyReward)) out << "The daily gift button is not on screen: tab map\n";
            else out << "No daily gift button in the lobby: the daily gift opens later\n";
            return;
        }
        std::string covered;
        if (!PlayInterface::Press(button->button.get(), &covered)) {
            out << "The daily gift button " << (covered.empty() ? std::string("is not on screen") : "is covered by " + covered) << "\n";
            return;
        }
        PlayInterface::Settle(context.frames);
        // The press only starts the opening; after the settling frames the popup must be found
        // again, and may still be absent.
        popup = Popup();
        if (popup == nullptr) {
            out << "The daily gift popup did not open\n";
            return;
        }
    }
    if (claim) {
        Press(popup->buttonReward.get(), "The claim button", context);
    } else if (month) {
        // Gift 1 is element 0. N is at least 1 here, so the subtraction cannot wrap, and the size
        // check below rejects numbers past the end.
        const std::size_t at = static_cast<std::size_t>(gift - 1);
        GUIGiftReward* item = at < popup->giftsItems.size() ? popup->giftsItems[at].get() : nullptr;
        if (item == nullptr || !Visible(item)) {
            out << "No month gift " << gift << "\n";
            return;
        }
        if (!Visible(item->buttonClaim.get())) {
            out << "Month gift " << gift << " is not ready\n";
            return;
        }
        Press(item->buttonClaim.get(), "The gift's claim button", context);
    }
    // The earlier pointer is not reused, since a claim may have closed the popup.
    if (GUIPopupDailyGift* shown = Popup()) Draw(*shown, out);
    else out << "The daily gift popup is closed\n";
}

}  // namespace

void PlayDaily::Register() { PlayVerbs::Add("daily", Usage, Daily); }

}  // namespace Trevalo

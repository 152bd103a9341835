/*
 * Shows a player's profile and keeps the name and avatar current while the screen is open.
 * ShowScreen fills the labels from the profile segment, then registers the button clicks and the
 * two static profile events. Their handles are stored in the screen, and HideScreen or the
 * destructor gives them back through Unsubscribe. The edit popups are opened without a callback
 * from the buttons, so a changed name or avatar reaches the screen only through those events.
 */
#include "Assets/Scripts/GUI/GUIScreenProfile.h"

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/GUI/GUIHudLobby.h"
#include "Assets/Scripts/GUI/GUILeaderBoardItem.h"
#include "Assets/Scripts/GUI/GUIPopupEditAvatar.h"
#include "Assets/Scripts/GUI/GUIPopupEditName.h"
#include "Assets/Scripts/GUI/GUIPopupInfoLeaderboard.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/Native/ShareNative.h"
#include "Runtime/Engine/Utils/Scene/ScreenshotUtils.h"

using namespace Quorvik::Engine;

namespace {
// A reference that resolves to nothing is skipped, so a layout lacking one of the labels still
// gets the others filled.
void Put(const Vantor::Ref<GUIText>& text, const std::string& value) {
    if (GUIText* at = text.get()) at->Text(value);
}
}  // namespace

// The handles are not copied. With copied handles, destroying the copy would remove the listeners
// that belong to the source screen.
GUIScreenProfile::GUIScreenProfile(const GUIScreenProfile& other)
    : GUIAbstractScreen(other),
      buttonBack(other.buttonBack),
      buttonShare(other.buttonShare),
      buttonEditName(other.buttonEditName),
      buttonEditAvatar(other.buttonEditAvatar),
      buttonLeague(other.buttonLeague),
      textName(other.textName),
      textLevelsPassed(other.textLevelsPassed),
      textCarsMoved(other.textCarsMoved),
      textCarsOwned(other.textCarsOwned),
      textCoinsEarned(other.textCoinsEarned),
      textHintsEarned(other.textHintsEarned),
      textSirensEarned(other.textSirensEarned),
      imageAvatar(other.imageAvatar),
      textTropheyLeague(other.textTropheyLeague) {}

// The avatar and name events are static and outlive the screen, so its listeners have to be taken
// off here if HideScreen never ran.
GUIScreenProfile::~GUIScreenProfile() { Unsubscribe(); }

void GUIScreenProfile::Welcome(Action callback) {
    // The first lambda ties the callback to the popup's hiding, the second covers a popup that
    // could not be shown. Without the second, a caller waiting for the welcome to end would never
    // go on.
    GUIPopup::Show<GUIPopupEditName>([callback](GUIPopupEditName* popup) { popup->OnHide(callback); },
                                     [callback](GUIPopupEditName* popup) {
                                         // No popup to wait for: the welcome is over.
                                         if (popup == nullptr && callback) callback();
                                     });
}

// Fills everything at once from one profile. Without a profile the league falls back to Bronze and
// the six statistics are blanked, so no figures of an earlier player stay visible.
void GUIScreenProfile::Setup(ProfilePlayer* profile) {
    GUILeaderboardLeagueHeader* header = textTropheyLeague.get();
    if (profile == nullptr) {
        if (header != nullptr) header->Setup(LeagueType::Bronze, nullptr);
        for (auto* text : {&textLevelsPassed, &textCarsMoved, &textCarsOwned, &textCoinsEarned, &textHintsEarned, &textSirensEarned})
            Put(*text, "");
        return;
    }
    // A profile without an avatar passes a null sprite, which replaces the picture shown before.
    if (GUIImage* image = imageAvatar.get()) image->Sprite(profile->PlayerAvatar() ? profile->PlayerAvatar()->SpriteIcon() : nullptr);
    Put(textName, GUILeaderBoardItem::PlainName(profile->PlayerName()));
    Put(textLevelsPassed, FormatUtils::LongValue(profile->StatisticsLevelsPassed()));
    Put(textCarsMoved, FormatUtils::IntValue(profile->StatisticsCarsMoved()));
    Put(textCarsOwned, FormatUtils::IntValue(profile->GarageCarsOwned()));
    Put(textHintsEarned, FormatUtils::IntValue(profile->StatisticsHintsEarned()));
    Put(textSirensEarned, FormatUtils::IntValue(profile->StatisticsSirensEarned()));
    Put(textCoinsEarned, FormatUtils::InfiniteMoneyFormat(profile->StatisticsCoinsEarned(), false));
    if (header != nullptr) header->Setup(profile->LeaderboardLeague(), nullptr);
}

void GUIScreenProfile::ShowScreen(Action callback) {
    if (GUIHudLobby* hud = nullptr; GUIHud::Active(hud) && hud != nullptr) {
        hud->UnselectAll(false);
        hud->OverlayProfile(true);
    }
    auto* player = ::ProfileManager::Segment<ProfilePlayer>();
    Setup(player);
    // Dropping earlier listeners first keeps a second ShowScreen without a HideScreen between from
    // registering twice, which would make one click act two times.
    Unsubscribe();
    // The listeners hold a reference instead of a bare this and test it on each call, so an event
    // raised after the screen is gone does nothing.
    Vantor::Ref<GUIScreenProfile> self(this);
    // Stores each button with its handle, because the removal needs the very button that issued
    // it. A button missing from the layout adds no entry.
    const auto subscribe = [&](Vantor::Ref<GUIButton>& button, void (GUIScreenProfile::*click)()) {
        if (GUIButton* at = button.get())
            buttonHandles.emplace_back(button, at->OnClick.Add([self, click](Vantor::PointerEventData*) {
                if (GUIScreenProfile* screen = self.get()) (screen->*click)();
            }));
    };
    subscribe(buttonBack, &GUIScreenProfile::ButtonBack_OnClick);
    subscribe(buttonShare, &GUIScreenProfile::ButtonShare_OnClick);
    subscribe(buttonEditName, &GUIScreenProfile::ButtonEditName_OnClick);
    subscribe(buttonEditAvatar, &GUIScreenProfile::ButtonEditAvatar_OnClick);
    subscribe(buttonLeague, &GUIScreenProfile::ButtonLeague_OnClick);
    // Only the picture is replaced here; the statistics stay as Setup wrote them when the screen
    // was shown.
    avatarHandle = ProfilePlayer::OnAvatarUpdate.Add([self](ProfilePlayer* profile) {
        GUIScreenProfile* screen = self.get();
        if (screen == nullptr || profile == nullptr) return;
        if (GUIImage* image = screen->imageAvatar.get())
            image->Sprite(profile->PlayerAvatar() ? profile->PlayerAvatar()->SpriteIcon() : nullptr);
    });
    nameHandle = ProfilePlayer::OnNameUpdate.Add([self](ProfilePlayer* profile) {
        if (GUIScreenProfile* screen = self.get(); screen != nullptr && profile != nullptr)
            Put(screen->textName, GUILeaderBoardItem::PlainName(profile->PlayerName()));
    });
    GUIAbstractScreen::ShowScreen(std::move(callback));
}

void GUIScreenProfile::HideScreen(Action callback) {
    if (GUIHudLobby* hud = nullptr; GUIHud::Active(hud) && hud != nullptr) hud->OverlayProfile(false);
    // Listeners go before the base class starts hiding, so clicks made from here on no longer
    // reach this screen.
    Unsubscribe();
    ::AnalyticsManager::LogPlayerProfileClose();
    GUIAbstractScreen::HideScreen(std::move(callback));
}

std::string GUIScreenProfile::ShareFile(DateTime utc) {
    std::string name = std::string(ShareName) + DateUtils::StringFromDatetime(utc);
    // Cuts at the last dot, so a time ending in "30.123Z" keeps "30" and then gains the extension.
    // A name without a dot is kept whole and still gets the extension.
    const std::size_t dot = name.rfind('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + "." + ScreenshotUtils::Extension;
}

void GUIScreenProfile::ButtonBack_OnClick() { GUIScreen::Show<GUIScreenMap>(); }

void GUIScreenProfile::ButtonShare_OnClick() {
    // The screenshot comes first because the share popup needs its path, and the popup must not be
    // in the picture.
    const std::string path = ScreenshotUtils::Shot(ShareFile(DateGlobal::UtcNow()));
    ShareNative::SharePopUp(LocalisationSettings::GuiPlayerProfileMessageShare(), path);
    ::AnalyticsManager::LogPlayerProfileShare();
}

void GUIScreenProfile::ButtonEditName_OnClick() { GUIPopup::Show<GUIPopupEditName>(); }
void GUIScreenProfile::ButtonEditAvatar_OnClick() { GUIPopup::Show<GUIPopupEditAvatar>(); }
void GUIScreenProfile::ButtonLeague_OnClick() { GUIPopup::Show<GUIPopupInfoLeaderboard>(); }

// Can be called repeatedly: the list is emptied and both handles are reset, so a second call finds
// nothing to remove. That lets ShowScreen, HideScreen and the destructor each call it without
// checking.
void GUIScreenProfile::Unsubscribe() {
    for (auto& [button, handle] : buttonHandles)
        if (GUIButton* at = button.get()) at->OnClick.Remove(handle);
    buttonHandles.clear();
    if (avatarHandle.Valid()) ProfilePlayer::OnAvatarUpdate.Remove(avatarHandle);
    if (nameHandle.Valid()) ProfilePlayer::OnNameUpdate.Remove(nameHandle);
    avatarHandle = {};
    nameHandle = {};
}

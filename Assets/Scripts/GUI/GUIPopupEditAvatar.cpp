/*
 * Lets the player pick an avatar in two steps: a click only moves the selection, and Apply stores
 * it in the profile. Showing the popup subscribes to the Apply button and to the click event
 * shared by the icons, then draws the icons and remembers the avatar in use. Hiding undoes the
 * subscriptions and compares the avatar then in use with the remembered one for analytics. The
 * selection lives in selectedAvatar, which Fill and icon clicks set and ButtonApply_OnClick reads.
 */
#include "Assets/Scripts/GUI/GUIPopupEditAvatar.h"

#include <utility>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

GUIPopupEditAvatar::~GUIPopupEditAvatar() { Unsubscribe(); }

// Rebuilds the icon list from the children, with true passed to the search. The order found here
// matters, because Fill pairs icons and avatars by index.
void GUIPopupEditAvatar::OnEditorBeforeSerialize() {
    GUIAbstractPopup::OnEditorBeforeSerialize();
    avatarsIcons.clear();
    if (sceneObject() != nullptr)
        for (GUIAvatarIcon* icon : sceneObject()->GetComponentsInChildren<GUIAvatarIcon>(true)) avatarsIcons.emplace_back(icon);
}

void GUIPopupEditAvatar::ShowPopup(Action callback) {
    selectedAvatar.reset();
    // Drops subscriptions from an earlier showing, so a second ShowPopup without a hide doesn't
    // handle each click twice.
    Unsubscribe();
    Vantor::Ref<GUIPopupEditAvatar> self(this);
    if (GUIButton* apply = buttonApply.get()) {
        // Keeps the button actually subscribed to, so Unsubscribe removes the handler from that
        // one even if buttonApply is changed later.
        applySubscribed = buttonApply;
        applyHandle = apply->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIPopupEditAvatar* popup = self.get()) popup->ButtonApply_OnClick();
        });
    }
    // OnClick is static, one event for all icons, so its handle needs no icon kept beside it.
    iconHandle = GUIAvatarIcon::OnClick.Add([self](GUIAvatarIcon* icon) {
        if (GUIPopupEditAvatar* popup = self.get()) popup->AvatarIcon_OnClick(icon);
    });
    Fill();
    const auto* player = ::ProfileManager::Segment<ProfilePlayer>();
    // An absent player or avatar counts as an empty identifier, here and in HidePopup, so the two
    // compare equal if nothing changes.
    cachedAvatarImageId = player != nullptr && player->PlayerAvatar() ? player->PlayerAvatar()->Identifier() : std::string();
    GUIAbstractPopup::ShowPopup(std::move(callback));
}

// Pairs icon i with avatar i. With 12 icons and 9 avatars, icons 0 to 8 are set up and 9 to 11
// hidden; with 15 avatars the last three get no icon.
void GUIPopupEditAvatar::Fill() {
    const auto* player = ::ProfileManager::Segment<ProfilePlayer>();
    // Stands in when there is no player section, which hides every icon.
    static const std::vector<std::shared_ptr<ProfileAvatar>> none;
    const auto& avatars = player != nullptr ? player->Avatars() : none;
    for (std::size_t i = 0; i < avatarsIcons.size(); ++i) {
        GUIAvatarIcon* icon = avatarsIcons[i].get();
        if (icon == nullptr) continue;
        if (i >= avatars.size() || !avatars[i]) {
            if (icon->sceneObject()->activeSelf()) icon->sceneObject()->SetActive(false);
            continue;
        }
        if (!icon->sceneObject()->activeSelf()) icon->sceneObject()->SetActive(true);
        icon->Setup(avatars[i]);
        const bool current = avatars[i]->IsPlayer();
        icon->Selection(current);
        if (current) selectedAvatar = avatarsIcons[i];
    }
}

void GUIPopupEditAvatar::AvatarIcon_OnClick(GUIAvatarIcon* icon) {
    if (icon == nullptr) return;
    GUIAvatarIcon* selected = selectedAvatar.get();
    // Compared by identifier, so clicking the selected avatar again changes nothing and doesn't
    // reach the notification step.
    if (selected != nullptr && selected->Identifier() == icon->Identifier()) return;
    if (selected != nullptr) selected->Selection(false);
    icon->Selection(true);
    selectedAvatar = Vantor::Ref<GUIAvatarIcon>(icon);
    icon->TryMarkNotificationSeen();
}

void GUIPopupEditAvatar::ButtonApply_OnClick() {
    GUIAvatarIcon* selected = selectedAvatar.get();
    auto* player = ::ProfileManager::Segment<ProfilePlayer>();
    if (selected == nullptr || player == nullptr) return;
    // A locked avatar is not taken: the icon keeps showing what opens it. The current one stays.
    const std::shared_ptr<ProfileAvatar>& chosen = selected->Profile();
    if (!chosen || (!chosen->IsOpen() && !chosen->IsPlayer())) return;
    player->UpdateAvatar(selected->Profile());
    ClosePopup(nullptr);
}

void GUIPopupEditAvatar::HidePopup(Action callback) {
    Unsubscribe();
    // Every icon still active had an avatar on display, so its notification is marked seen even if
    // it was never clicked.
    for (const auto& held : avatarsIcons)
        if (GUIAvatarIcon* icon = held.get(); icon != nullptr && icon->sceneObject()->activeSelf()) icon->TryMarkNotificationSeen();
    const auto* player = ::ProfileManager::Segment<ProfilePlayer>();
    const std::string current = player != nullptr && player->PlayerAvatar() ? player->PlayerAvatar()->Identifier() : std::string();
    ::AnalyticsManager::LogPlayerAvatarEdit(current != cachedAvatarImageId, current);
    selectedAvatar.reset();
    GUIAbstractPopup::HidePopup(std::move(callback));
}

void GUIPopupEditAvatar::Unsubscribe() {
    // The handles are cleared below, so a repeated call, such as the destructor's after a hide,
    // removes nothing twice.
    if (GUIButton* apply = applySubscribed.get(); apply != nullptr && applyHandle.Valid()) apply->OnClick.Remove(applyHandle);
    if (iconHandle.Valid()) GUIAvatarIcon::OnClick.Remove(iconHandle);
    applySubscribed.reset();
    applyHandle = {};
    iconHandle = {};
}

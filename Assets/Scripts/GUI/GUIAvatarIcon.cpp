/*
 * Binds one avatar profile to a slot's picture, marks and badge, and reports taps through a static
 * event shared by all the slots. Setup stores the profile and repaints from it; while the icon is
 * enabled, an avatar update runs Setup again with that stored profile. Enabling subscribes to the
 * button and the player's avatar event, and both disabling and destruction undo this through
 * Unsubscribe.
 */
#include "Assets/Scripts/GUI/GUIAvatarIcon.h"

#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {
void Show(const Vantor::Ref<Vantor::RectTransform>& rect, bool active) { GUIExtensions::GuiSetActive(rect.get(), active); }
}  // namespace

// The handles and the subscribed button are left empty on purpose: a copy holding them would
// remove the original's handlers when destroyed.
GUIAvatarIcon::GUIAvatarIcon(const GUIAvatarIcon& other)
    : GUIBehaviour(other),
      image(other.image),
      button(other.button),
      notificationBadge(other.notificationBadge),
      textBubble(other.textBubble),
      contentActive(other.contentActive),
      contentLocked(other.contentLocked),
      contentSelected(other.contentSelected),
      profile(other.profile) {}

GUIAvatarIcon::~GUIAvatarIcon() { Unsubscribe(); }

void GUIAvatarIcon::Setup(const std::shared_ptr<ProfileAvatar>& profileAvatar) {
    profile = profileAvatar;
    // Without an avatar the slot loses its text and marks, but the picture and badge key stay as
    // they were.
    if (!profile) {
        if (GUIText* bubble = textBubble.get()) bubble->Text("");
        Show(contentLocked, false);
        Show(contentActive, false);
        Show(contentSelected, false);
        return;
    }
    if (GUIImage* picture = image.get()) picture->Sprite(profile->SpriteIcon());
    Show(contentActive, profile->IsPlayer());
    Show(contentLocked, !profile->IsOpen());
    // The function holds the avatar itself, not the icon, so it stays usable after the slot is
    // given another profile.
    if (!profile->IsOpen())
        GUIFormattedText::Write(textBubble.get(), [avatar = profile] { return avatar->FormatRequirements(); });
    if (GUINotificationTemp* badge = notificationBadge.get()) badge->Key(profile->Identifier());
}

void GUIAvatarIcon::Selection(bool value) { Show(contentSelected, value); }

bool GUIAvatarIcon::Selected() const {
    const Vantor::RectTransform* selected = contentSelected.get();
    return selected != nullptr && selected->sceneObject()->activeSelf();
}

void GUIAvatarIcon::TryMarkNotificationSeen() {
    const std::string key = Identifier();
    if (!key.empty() && NotificationsManager::HasActiveTempNotification(key)) NotificationsManager::SeenTempNotification(key, true);
}

std::string GUIAvatarIcon::Identifier() const { return profile ? profile->Identifier() : std::string(); }

void GUIAvatarIcon::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // Dropping earlier handlers first keeps a repeated enable from subscribing twice.
    Unsubscribe();
    Vantor::Ref<GUIAvatarIcon> self(this);
    if (GUIButton* at = button.get()) {
        subscribed = button;
        clickHandle = at->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIAvatarIcon* icon = self.get()) OnClick.Raise(icon);
        });
    }
    avatarHandle = ProfilePlayer::OnAvatarUpdate.Add([self](ProfilePlayer*) {
        if (GUIAvatarIcon* icon = self.get()) icon->Setup(icon->profile);
    });
}

void GUIAvatarIcon::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIAvatarIcon::Unsubscribe() {
    // Removal goes through the button that was subscribed, since the public button field may have
    // been reassigned meanwhile.
    if (GUIButton* at = subscribed.get(); at != nullptr && clickHandle.Valid()) at->OnClick.Remove(clickHandle);
    if (avatarHandle.Valid()) ProfilePlayer::OnAvatarUpdate.Remove(avatarHandle);
    subscribed.reset();
    clickHandle = {};
    avatarHandle = {};
}

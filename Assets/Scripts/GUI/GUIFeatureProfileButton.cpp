/*
 * Shows the player's avatar and keeps it current through a static ProfilePlayer event. Enable
 * subscribes and then fills the image from the present profile; disable and the destructor drop
 * the subscription.
 */
#include "Assets/Scripts/GUI/GUIFeatureProfileButton.h"

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIScreenProfile.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Runtime/Engine/GUI/GUIScreen.h"

GUIFeatureProfileButton::~GUIFeatureProfileButton() { Unsubscribe(); }

void GUIFeatureProfileButton::OnLifecycleEnable(bool refresh) {
    GUIFeatureButton::OnLifecycleEnable(refresh);
    // A second Add would overwrite the handle and leave the earlier listener with no way to be
    // removed.
    Unsubscribe();
    Vantor::Ref<GUIFeatureProfileButton> self(this);
    avatarHandle = ProfilePlayer::OnAvatarUpdate.Add([self](ProfilePlayer* profile) {
        if (GUIFeatureProfileButton* button = self.get()) button->SetupImage(profile);
    });
    // The event reports only later changes, so the present avatar is set here.
    if (auto* player = ::ProfileManager::Segment<ProfilePlayer>()) SetupImage(player);
}

void GUIFeatureProfileButton::OnLifecycleDisable(bool refresh) {
    GUIFeatureButton::OnLifecycleDisable(refresh);
    Unsubscribe();
}

void GUIFeatureProfileButton::SetupImage(ProfilePlayer* profile) {
    Visible(profile != nullptr);
    if (profile == nullptr) return;
    if (Quorvik::Engine::GUIImage* image = avatarImage.get())
        image->Sprite(profile->PlayerAvatar() ? profile->PlayerAvatar()->SpriteIcon() : nullptr);
}

void GUIFeatureProfileButton::Button_OnClick(Vantor::PointerEventData*) {
    Quorvik::Engine::GUIScreen::Show<GUIScreenProfile>();
    ::AnalyticsManager::LogPlayerProfileOpenManual();
}

void GUIFeatureProfileButton::Unsubscribe() {
    if (avatarHandle.Valid()) ProfilePlayer::OnAvatarUpdate.Remove(avatarHandle);
    // Reset so that a repeated call, such as the destructor after disable, finds no valid handle
    // and removes nothing.
    avatarHandle = {};
}

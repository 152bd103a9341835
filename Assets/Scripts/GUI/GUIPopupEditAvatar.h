#pragma once

#include <string>
#include <vector>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIAvatarIcon.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

// Changes the player's avatar: one icon per avatar, the current one selected; Apply takes the
// selected one when it is open.
class GUIPopupEditAvatar : public GUIAbstractPopup<GUIPopupEditAvatar> {
public:
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonApply;
    std::vector<Vantor::Ref<GUIAvatarIcon>> avatarsIcons;
    Vantor::Ref<GUIAvatarIcon> selectedAvatar;
    std::string cachedAvatarImageId;

    GUIPopupEditAvatar() = default;
    // A copy keeps the scene data; its selection and subscriptions start over.
    GUIPopupEditAvatar(const GUIPopupEditAvatar& other)
        : GUIAbstractPopup(other), buttonApply(other.buttonApply), avatarsIcons(other.avatarsIcons) {}
    ~GUIPopupEditAvatar() override;

    void OnEditorBeforeSerialize() override;
    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;

    void AvatarIcon_OnClick(GUIAvatarIcon* icon);
    void ButtonApply_OnClick();

private:
    void Fill();
    void Unsubscribe();

    Vantor::EventHandle applyHandle, iconHandle;
    Vantor::Ref<Quorvik::Engine::GUIButton> applySubscribed;
};

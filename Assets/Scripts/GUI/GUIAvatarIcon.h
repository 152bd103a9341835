#pragma once

#include <memory>
#include <string>

#include "Assets/Scripts/GUI/GUINotificationTemp.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"

class ProfileAvatar;

// One avatar slot of the avatar popup: its picture, the marks of the current, locked and selected
// avatar, the requirement of a locked one and its "new" mark.
class GUIAvatarIcon : public Quorvik::Engine::GUIBehaviour {
public:
    static inline Vantor::Event<GUIAvatarIcon*> OnClick;

    Vantor::Ref<Quorvik::Engine::GUIImage> image;
    Vantor::Ref<Quorvik::Engine::GUIButton> button;
    Vantor::Ref<GUINotificationTemp> notificationBadge;
    Vantor::Ref<Quorvik::Engine::GUIText> textBubble;
    Vantor::Ref<Vantor::RectTransform> contentActive, contentLocked, contentSelected;
    std::shared_ptr<ProfileAvatar> profile;

    GUIAvatarIcon() = default;
    // A copy keeps the scene data and avatar; it subscribes on its own activation.
    GUIAvatarIcon(const GUIAvatarIcon& other);
    ~GUIAvatarIcon() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIAvatarIcon>(*this); }

    void Setup(const std::shared_ptr<ProfileAvatar>& profileAvatar);
    void Selection(bool value);
    void TryMarkNotificationSeen();
    std::string Identifier() const;
    const std::shared_ptr<ProfileAvatar>& Profile() const { return profile; }
    bool Selected() const;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void Unsubscribe();

    Vantor::EventHandle clickHandle, avatarHandle;
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
};

#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIFeatureButton.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

class ProfilePlayer;

// The lobby's way to the player profile, showing the player's avatar.
class GUIFeatureProfileButton : public GUIFeatureButton {
public:
    Vantor::Ref<Quorvik::Engine::GUIImage> avatarImage;

    GUIFeatureProfileButton() = default;
    // A copy keeps the scene data; it subscribes on its own activation.
    GUIFeatureProfileButton(const GUIFeatureProfileButton& other) : GUIFeatureButton(other), avatarImage(other.avatarImage) {}
    ~GUIFeatureProfileButton() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFeatureProfileButton>(*this); }

    // Hidden without the player section; otherwise shown with the current avatar.
    void SetupImage(ProfilePlayer* profile);
    void Button_OnClick(Vantor::PointerEventData* eventData) override;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void Unsubscribe();

    Vantor::EventHandle avatarHandle;
};

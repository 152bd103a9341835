#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

class ProfileStoreProposal;

// The car-speed boost proposal: a free use while one is left, else a rewarded ad.
class GUIPopupProposal : public GUIAbstractPopup<GUIPopupProposal> {
public:
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonAd;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonFree;

    GUIPopupProposal() = default;
    // A copy keeps the scene data; its proposal and subscriptions start over.
    GUIPopupProposal(const GUIPopupProposal& other)
        : GUIAbstractPopup(other), buttonAd(other.buttonAd), buttonFree(other.buttonFree) {}
    ~GUIPopupProposal() override;

    // Binds the store section's proposal and sets the buttons up.
    void Prepare(ProfileStoreProposal* proposal);
    void Setup(ProfileStoreProposal* proposal);
    ProfileStoreProposal* Proposal() const { return profile.get(); }
    // True from a tap until the grant it started has answered.
    bool Granting() const { return granting; }

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;
    void BackButton_OnClick(Vantor::PointerEventData* eventData) override;
    void UnderButton_OnOnClick(Vantor::PointerEventData* eventData) override;

    void Button_OnClick();
    void ButtonAd_NonDown();

protected:
    void OnLifecycleDestroy() override;

private:
    void Unsubscribe();

    std::shared_ptr<ProfileStoreProposal> profile;
    bool granting = false;
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribedAd, subscribedFree;
    Vantor::EventHandle handleAd, handleAdNon, handleFree;
};

#pragma once

#include <memory>
#include <string>

#include "Assets/Scripts/GUI/GUIBubble.h"
#include "Assets/Scripts/GUI/GUIFeatureButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Values/FireTimer.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class ProfileBoost;
class ProfileStoreProposal;

// The lobby button of one boost proposal: it offers the boost while it can be taken and counts
// it down while it runs; a tap then shows a hint bubble for a while.
class GUIFeatureProposalButton : public GUIFeatureButton {
public:
    std::string identifier;
    Vantor::Ref<Quorvik::Engine::GUIText> textTimer;
    float bubbleTimeHide = 1.8f;
    Vantor::Ref<GUIBubble> bubbleHint;
    Vantor::Ref<Vantor::RectTransform> availableContent;
    Vantor::Ref<Vantor::RectTransform> unavailableContent;

    GUIFeatureProposalButton() = default;
    // A copy keeps the scene data; its proposal, subscriptions and timer start over.
    GUIFeatureProposalButton(const GUIFeatureProposalButton& other);
    ~GUIFeatureProposalButton() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFeatureProposalButton>(*this); }

    void Setup(ProfileStoreProposal* proposal);
    ProfileStoreProposal* Proposal() const { return profile.get(); }
    bool BubbleTimerRunning() const { return bubbleTimer != nullptr; }

    void Button_OnClick(Vantor::PointerEventData* eventData) override;
    void Button_NonClick(Vantor::PointerEventData* eventData) override;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnLifecycleDestroy() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void Unsubscribe();
    void ShowHint();
    void HideHint();
    bool Counts(const ProfileBoost* boost) const;
    void Timer(const ProfileBoost& boost);

    std::shared_ptr<ProfileStoreProposal> profile;
    std::shared_ptr<Quorvik::Engine::FireTimer> bubbleTimer;
    Vantor::EventHandle handleActivate, handleUpdate, handleDeactivate;
};

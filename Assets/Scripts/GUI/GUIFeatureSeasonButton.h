/*
 * Binds a feature button to one ProfileSeason: Setup takes the season, the lifecycle and frame
 * overrides extend the base button, and the claim handle with its flag holds the state of a single
 * subscription.
 */
#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIFeatureButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class ProfileSeason;

// The season's feature button: the time left and a marker while the next goal can be claimed.
// A tap opens the season popup.
class GUIFeatureSeasonButton : public GUIFeatureButton {
public:
    Vantor::Ref<Vantor::RectTransform> root;
    Vantor::Ref<Quorvik::Engine::GUIText> textTimer;
    Vantor::Ref<Vantor::RectTransform> contentTimer;
    Vantor::Ref<Vantor::RectTransform> effectReward;
    ProfileSeason* profile = nullptr;

    GUIFeatureSeasonButton() = default;
    // Copies the base and the four scene references only. The season pointer, claim handle and
    // flag fall back to their initialisers, so a clone starts without a season and holds no handle
    // to the source's subscription.
    GUIFeatureSeasonButton(const GUIFeatureSeasonButton& other)
        : GUIFeatureButton(other), root(other.root), textTimer(other.textTimer), contentTimer(other.contentTimer),
          effectReward(other.effectReward) {}
    ~GUIFeatureSeasonButton() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFeatureSeasonButton>(*this); }

    void Setup(ProfileSeason* season);
    void Button_OnClick(Vantor::PointerEventData* eventData) override;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    Vantor::EventHandle claimHandle;
    bool subscribed = false;
};

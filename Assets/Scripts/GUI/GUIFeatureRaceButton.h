#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/GUI/GUIFeatureButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

// The lobby's race button: the time left of a running race; a tap opens the race popup.
class GUIFeatureRaceButton : public GUIFeatureButton {
public:
    Vantor::Ref<Quorvik::Engine::GUIText> textTimer;
    Vantor::Ref<Vantor::RectTransform> contentTimer;

    GUIFeatureRaceButton() = default;
    // A copy keeps the scene data; its subscriptions start over.
    GUIFeatureRaceButton(const GUIFeatureRaceButton& other)
        : GUIFeatureButton(other), textTimer(other.textTimer), contentTimer(other.contentTimer) {}
    ~GUIFeatureRaceButton() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFeatureRaceButton>(*this); }

    void Button_OnClick(Vantor::PointerEventData* eventData) override;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void Setup(ProfileRace* race);
    void TimerUpdate(ProfileRace* race);
    void Unsubscribe();

    std::vector<std::pair<ProfileRace::RaceEvent*, Vantor::EventHandle>> handles;
};

#pragma once

#include <memory>
#include <vector>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

// A tab button of a screen with two panes: its selected and unselected looks and the rects shown
// only while it is selected, redrawn at the next post-update after a change.
class GUITabScreen : public Quorvik::Engine::GUIBehaviour {
public:
    Vantor::Ref<Quorvik::Engine::GUIButton> button;
    std::vector<Vantor::Ref<Vantor::RectTransform>> content;
    Vantor::Ref<Vantor::RectTransform> buttonSelected;
    Vantor::Ref<Vantor::RectTransform> buttonUnselected;

    Vantor::Event<GUITabScreen*> OnClick;

    GUITabScreen() = default;
    // A copy keeps the scene data; its subscription and pending refresh start over.
    GUITabScreen(const GUITabScreen& other);
    ~GUITabScreen() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUITabScreen>(*this); }

    bool IsSelected() const { return isSelected; }
    void IsSelected(bool value);
    bool RefreshPending() const { return lateCallback; }

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventPostUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void Refresh();
    void Unsubscribe();

    bool isSelected = false;
    bool lateCallback = false;
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
    Vantor::EventHandle handleClick;
};

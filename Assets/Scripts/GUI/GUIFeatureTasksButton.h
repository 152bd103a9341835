#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/GUI/GUIFeatureButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

// The lobby's daily tasks button: the period's time left and a mark while a task or a chest
// waits to be claimed; a tap opens the tasks popup.
class GUIFeatureTasksButton : public GUIFeatureButton {
public:
    Vantor::Ref<Quorvik::Engine::GUIText> timerText;
    Vantor::Ref<Vantor::RectTransform> contentTimer;
    Vantor::Ref<Vantor::RectTransform> contentHint;

    GUIFeatureTasksButton() = default;
    // A copy keeps the scene data; its subscriptions start over.
    GUIFeatureTasksButton(const GUIFeatureTasksButton& other)
        : GUIFeatureButton(other), timerText(other.timerText), contentTimer(other.contentTimer), contentHint(other.contentHint) {}
    ~GUIFeatureTasksButton() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFeatureTasksButton>(*this); }

    void Button_OnClick(Vantor::PointerEventData* eventData) override;
    void Setup(ProfileTasks* section);

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void TimerUpdate(ProfileTasks* section);
    void Unsubscribe();

    std::vector<std::function<void()>> removers;
};

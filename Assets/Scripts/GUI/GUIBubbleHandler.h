#pragma once

#include <functional>
#include <memory>

#include "Assets/Scripts/GUI/GUIBubble.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/Values/FireTimer.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

// Holds one bubble of its owner: its button shows it, it hides again after a delay when asked
// to, and any press on the interface hides it.
class GUIBubbleHandler : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUIBubbleHandler";
    using Action = std::function<void()>;

    Vantor::Ref<GUIBubble> preset;
    bool autoHide = false;
    float hideTimer = 1.8f;
    Vantor::Ref<Quorvik::Engine::GUIButton> button;

    GUIBubbleHandler() = default;
    // A copy keeps the scene data; its subscriptions and timer start over.
    GUIBubbleHandler(const GUIBubbleHandler& other)
        : GUIBehaviour(other), preset(other.preset), autoHide(other.autoHide), hideTimer(other.hideTimer), button(other.button) {}
    ~GUIBubbleHandler() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIBubbleHandler>(*this); }

    // The action receives the preset; nothing without one.
    void Prepare(const std::function<void(GUIBubble*)>& action) {
        if (GUIBubble* bubble = preset.get(); bubble != nullptr && action) action(bubble);
    }
    // Only when the preset is a T.
    template <class T>
    void Prepare(const std::function<void(T*)>& action) {
        if (auto* bubble = dynamic_cast<T*>(preset.get()); bubble != nullptr && action) action(bubble);
    }
    void Show(bool immediately, Action callback);
    void Hide(bool immediately, Action callback);
    bool HasTimer() const { return timer != nullptr; }

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleStart() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnLifecycleDestroy() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void Unsubscribe();

    std::shared_ptr<Quorvik::Engine::FireTimer> timer;
    Vantor::EventHandle clickHandle, interactHandle;
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

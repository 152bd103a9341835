#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Runtime/Engine/Components/AbstractAnimation.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"

// A panel shown and hidden by its animation; without one it switches at once.
class GUIBubble : public Quorvik::Engine::GUIBehaviour {
public:
    using Action = std::function<void()>;

    Vantor::Ref<Quorvik::Engine::AbstractAnimation> animation;

    GUIBubble() = default;
    // A copy keeps the scene data; its state starts hidden.
    GUIBubble(const GUIBubble& other) : GUIBehaviour(other), animation(other.animation) {}
    ~GUIBubble() override { *alive = false; }
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIBubble>(*this); }

    // A show while one plays forward, or a hide while one plays backward, joins that move: its
    // callback runs when the move ends. A move turned round drops the callbacks of the first.
    virtual void Show(bool immediately, Action callback);
    virtual void Hide(bool immediately, Action callback);
    bool IsShow() const { return isShow; }
    bool IsTransit() const { return transit != Transit::None; }

protected:
    // Never reappears shown after its widget was reactivated.
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    enum class Transit { None, Forward, Backward };
    void Pose(bool shown);
    // Ends the move: the callbacks that joined it, in the order asked.
    void Arrive(Transit move);

    bool isShow = false;
    Transit transit = Transit::None;
    std::vector<Action> waiting;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

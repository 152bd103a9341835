#pragma once

#include <memory>

#include "Assets/Scripts/Board/GUIBubbleHolder.h"
#include "Assets/Scripts/Board/GUIStageExitPointBubble.h"
#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Grid/Direction2D.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Math/Vector3.h"

// The exit point's model: it holds the arrow bubble it takes from the level overlay's pool and
// turns the arrow to the exit's look. A bubble taken later gets the stored direction first.
class ElementStageExitPointModel : public Quorvik::Engine::GameBehaviour {
public:
    ElementStageExitPointModel() = default;
    // A copy holds no bubble of its own yet.
    ElementStageExitPointModel(const ElementStageExitPointModel& other)
        : GameBehaviour(other), direction(other.direction) {}
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<ElementStageExitPointModel>(*this);
    }

    bool IsBubbleVisible() { return Holder().IsBubbleVisible(); }
    void UpdateDirection(Quorvik::Engine::Direction2D value);
    // Takes a bubble when none is held (shown with its animation or at once), then places it.
    void UpdateBubble(Vantor::Vector3 position, bool animate);
    void HideBubble() { Holder().HideBubble(); }
    // Forgets the bubble at once and gives it back once its hide animation ended.
    Vantor::Routine HideBubbleAnimated() { return Holder().HideBubbleAnimated(); }
    bool TryGetLevelLayer(IBubbleLayer*& layer) { return Holder().TryGetLevelLayer(layer); }

    Vantor::Ref<GUIStageExitPointBubble> bubble;
    Vantor::Ref<Quorvik::Engine::GUILayer> cachedLevelLayer;
    Quorvik::Engine::Direction2D direction = Quorvik::Engine::Direction2D::Up;

protected:
    void OnDisable() override { HideBubble(); }

private:
    GUIBubbleHolder<GUIStageExitPointBubble> Holder() {
        return {bubble, cachedLevelLayer, &IBubbleLayer::GetStageExitPointBubble,
                &IBubbleLayer::ReleaseStageExitPointBubble, this};
    }
};

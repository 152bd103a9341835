#pragma once

#include <memory>

#include "Assets/Scripts/Board/GUIStageExitPointBubble.h"
#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Grid/Direction2D.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Math/Vector3.h"

class GUILevelLayer;

// The exit point's model: it holds the arrow bubble it takes from the level overlay's pool and
// turns the arrow to the exit's look. A bubble taken later gets the stored direction first.
class ElementStageExitPointModel : public Quorvik::Engine::GameBehaviour {
public:
    std::unique_ptr<Vantor::Component> Clone() const override {
        auto copy = std::make_unique<ElementStageExitPointModel>(*this);
        // A copy holds no bubble of its own yet.
        copy->bubble = {};
        copy->cachedLevelLayer = {};
        return copy;
    }

    bool IsBubbleVisible() const;
    void UpdateDirection(Quorvik::Engine::Direction2D value);
    // Takes a bubble when none is held (shown with its animation or at once), then places it.
    void UpdateBubble(Vantor::Vector3 position, bool animate);
    void HideBubble();
    // Forgets the bubble at once and gives it back once its hide animation ended.
    Vantor::Routine HideBubbleAnimated();
    bool TryGetLevelLayer(GUILevelLayer*& layer);

    Vantor::Ref<GUIStageExitPointBubble> bubble;
    Vantor::Ref<GUILevelLayer> cachedLevelLayer;
    Quorvik::Engine::Direction2D direction = Quorvik::Engine::Direction2D::Up;

protected:
    void OnDisable() override { HideBubble(); }

private:
    void Release(GUIStageExitPointBubble* given);
};

/*
 * Raises the touch block before the entrance plays and lowers it once the exit has run, with the
 * base layer's show and hide called only from the animation callbacks.
 */
#include "Assets/Scripts/GUI/GUILayerAnimation.h"

#include <utility>

#include "Runtime/Engine/Extensions/CurveExtension.h"
#include "Vantor/Core/SceneObject.h"

using Quorvik::Engine::CurveExtension;

void GUILayerAnimation::Block(bool active) {
    if (auto* block = touchBlock.get(); block && block->sceneObject()) block->sceneObject()->SetActive(active);
}

void GUILayerAnimation::ActiveLayer(bool active) {
    GUILayer::ActiveLayer(active);
    Block(active);
}

void GUILayerAnimation::ShowLayer(Action callback) {
    Block(true);
    Vantor::Ref<GUILayerAnimation> self(this);
    CurveExtension::ExtForward(layerAnimation.get(), [self, callback = std::move(callback)]() mutable {
        if (GUILayerAnimation* layer = self.get()) layer->GUILayer::ShowLayer(std::move(callback));
    });
}

void GUILayerAnimation::HideLayer(Action callback) {
    Vantor::Ref<GUILayerAnimation> self(this);
    // The layer is looked up again when the exit ends; if the reference yields nothing by then,
    // the caller's callback is dropped along with the hide.
    CurveExtension::ExtBackward(layerAnimation.get(), [self, callback = std::move(callback)]() mutable {
        if (GUILayerAnimation* layer = self.get()) {
            layer->Block(false);
            layer->GUILayer::HideLayer(std::move(callback));
        }
    });
}

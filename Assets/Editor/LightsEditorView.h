/*
 * Copies the direction between record and view, then uses it to choose among the listed spots.
 * Unlike the arrow board, the view itself is not turned.
 */
#pragma once

#include <utility>
#include <vector>

#include "Assets/Editor/LightsData.h"
#include "Assets/Editor/TileElementEditorViewBase.h"

// Shows the light spot facing the record's direction.
class LightsEditorView : public Vantor::Cloneable<LightsEditorView, TileElementEditorView<LightsData>> {
public:
    Quorvik::Engine::Direction2D direction = Quorvik::Engine::Direction2D::Up;
    std::vector<std::pair<Quorvik::Engine::Direction2D, Vantor::Ref<Vantor::SceneObject>>> spots;

protected:
    void Pull(LightsData& record) override { direction = record.Direction(); }
    void Push(LightsData& record) override { record.SetDirection(direction); }
    void UpdateVisuals() override {
        // Each spot is set on every update, so a change from Up to Right hides the Up spot and
        // shows the Right one.
        for (auto& [spot, object] : spots) Show(object.get(), spot == direction);
    }
};

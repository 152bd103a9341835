#pragma once

#include <cstdint>

#include "Assets/Editor/PedestrianData.h"
#include "Assets/Editor/TileElementEditorViewBase.h"
#include "Vantor/Render/Renderer.h"

// A walker and, while selected, a wire copy of its model on every cell of its walk.
class PedestrianEditorView : public Vantor::Cloneable<PedestrianEditorView, TileElementEditorView<PedestrianData>> {
public:
    Quorvik::Engine::Direction2D direction = Quorvik::Engine::Direction2D::Up;
    int32_t distance = 0;
    Vantor::Ref<Vantor::Renderer> model;

    void OnDrawGizmosSelected() override;

protected:
    void Pull(PedestrianData& record) override {
        direction = record.Direction();
        distance = record.Distance();
    }
    void Push(PedestrianData& record) override {
        record.SetDirection(direction);
        record.SetDistance(distance);
    }
    void UpdateVisuals() override { Turn(direction); }

private:
    Vantor::Renderer* Model();
};

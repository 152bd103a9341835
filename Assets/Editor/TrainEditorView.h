/*
 * Copies direction and carriage count between the record and the view, then turns the train and
 * shows or hides its carriages.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Assets/Editor/TileElementEditorViewBase.h"
#include "Assets/Editor/TrainData.h"

// Turns to the train's direction and shows its first carriageCount carriages.
class TrainEditorView : public Vantor::Cloneable<TrainEditorView, TileElementEditorView<TrainData>> {
public:
    Quorvik::Engine::Direction2D direction = Quorvik::Engine::Direction2D::Up;
    int32_t carriageCount = 0;
    std::vector<Vantor::Ref<Vantor::SceneObject>> carriages;

protected:
    void Pull(TrainData& record) override {
        direction = record.Direction();
        carriageCount = record.CarriageCount();
    }
    void Push(TrainData& record) override {
        record.SetDirection(direction);
        record.SetCarriageCount(carriageCount);
    }
    void UpdateVisuals() override {
        Turn(direction);
        // With five carriages and a count of 3, indices 0 to 2 are shown and 3 and 4 hidden. The
        // signed cast makes a negative count hide them all.
        for (size_t i = 0; i < carriages.size(); ++i)
            Show(carriages[i].get(), static_cast<int64_t>(i) < carriageCount);
    }
};

/*
 * Declares the carriage, which holds a reference to one train and the handle of its subscription
 * to that train's move event; the two are set and cleared together.
 */
#pragma once

#include "Assets/Scripts/Board/ElementTrain.h"

// A carriage: it follows the first train of its look ahead of it, cell for cell.
class ElementCarriage : public ElementTrainBase {
public:
    ElementCarriage() = default;
    // Takes over neither train nor moveHandle: the subscription belongs to the source, and the
    // copy finds its own train in OnRuntimeComplete.
    ElementCarriage(const ElementCarriage& other) : ElementTrainBase(other) {}
    ~ElementCarriage() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementCarriage>(*this); }

    void Runtime(Level* level, ProfileElement* profile) override;
    void OnRuntimeComplete() override;
    bool IsTemplateFor(ElementType type) const override { return type == ElementType::Carriage; }

    ElementTrain* TryFindTrain();
    void OnTrainMoved(Vantor::Vector2Int trainDestination);
    Vantor::Vector2Int GetCarriagePosition(Vantor::Vector2Int trainDestination);
    ElementTrain* Train() const { return train.get(); }

    Vantor::Ref<ElementTrain> train;

private:
    void Forget();
    Vantor::EventHandle moveHandle;
};

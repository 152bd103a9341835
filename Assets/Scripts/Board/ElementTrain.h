#pragma once

#include "Assets/Scripts/Board/ElementTrainBase.h"
#include "Assets/Scripts/Board/TrainParts.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"


// The locomotive. It moves by itself whenever the rails ahead may have opened: when the level
// starts, when a tapped car starts driving away and when a bulldozer picks up a stone. It runs
// to the last free cell before the first obstacle, or off the board.
class ElementTrain : public ElementTrainBase {
public:
    // A move started, with its destination; the carriages follow it.
    Vantor::Event<Vantor::Vector2Int> OnMoveStart;

    ElementTrain() = default;
    ElementTrain(const ElementTrain& other);
    ~ElementTrain() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementTrain>(*this); }

    void Runtime(Level* level, ProfileElement* profile) override;
    void StartElement() override { TryMove(); }
    bool IsTemplateFor(ElementType type) const override { return type == ElementType::Train; }
    Vantor::Vector2Int Size() const override { return {1, 4}; }
    bool FireAway(Vantor::Vector3 position) override;
    void MoveTo(Vantor::Vector2Int cell) override;
    void PlayBrakingEffects() override;

    void TryMove();
    // The destination of the next move; false when the train would not move.
    bool TryFindTarget(Vantor::Vector2Int& cell);
    static bool CheckRailEnd(const Level& level, Vantor::Vector2Int cell);
    bool CheckCollisionAt(const Level* level, Vantor::Vector2Int cell) const;
    Vantor::Vector2Int NextTilePosition();

    Vantor::Ref<TrainAudio> audio;
    Vantor::Ref<TrainEffects> trainEffects;

protected:
    void Awake() override;

private:
    void Unsubscribe();
    Vantor::EventHandle awayStartHandle;
    Vantor::EventHandle evacuationHandle;
};

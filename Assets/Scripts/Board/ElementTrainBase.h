#pragma once

#include <memory>
#include <optional>

#include "Assets/Scripts/Board/Element.h"
#include "Assets/Scripts/Board/TrainSettings.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Math/Vector2Int.h"
#include "Vantor/Math/Vector3.h"

// The base of trains and carriages on rails. Only the model (`root`) travels during a move; the
// element's cell changes when the move ends, while its claim on the grid moves at the start.
class ElementTrainBase : public Element {
public:
    struct MovementData {
        Vantor::Vector3 StartLocal;
        Vantor::Vector3 EndLocal;
        float WayLength = 0.0f;
    };
    static constexpr const char* RootName = "Root";

    void Runtime(Level* level, ProfileElement* profile) override;
    bool ProcessTouch(const Vantor::RaycastHit& hit) override;
    bool CheckAway(Vantor::Vector3& position) override;
    bool FireAway(Vantor::Vector3 position) override;

    // Starts a move of this element to the cell.
    virtual void MoveTo(Vantor::Vector2Int cell);
    virtual void PlayBrakingEffects() {}

    virtual bool IsMoving() const { return static_cast<bool>(elementCoroutine); }
    bool IsAlreadyAt(Vantor::Vector2Int cell);
    // Outside the grid's field: a move there leaves the board.
    bool IsPositionAway(Vantor::Vector2Int cell) const;
    float GetMaxSpeed(bool away) const;
    // Moves the element's claim on the grid from its current anchor to the footprint at the cell.
    void UpdateTiles(Vantor::Vector2Int cell);
    const TrainSettings& Tuning() const;
    std::optional<Vantor::Vector2Int> CurrentTargetPosition() const { return currentTargetPosition; }
    float CurrentSpeed() const { return currentSpeed; }
    bool IsBrakingStarted() const { return isBrakingStarted; }

    Vantor::Ref<Vantor::Transform> root;
    std::shared_ptr<const TrainSettings> settings;

protected:
    void Awake() override;
    void ResetMovement();
    Vantor::Routine CoroutineMove(Vantor::Vector2Int target, bool away);
    Vantor::Routine MoveToTarget(MovementData data, bool away);
    void FinalizeMovement(Vantor::Vector2Int target, bool away);
    void Show(bool visible);

    Vantor::RoutineHandle elementCoroutine;
    bool isBrakingStarted = false;
    float currentSpeed = 0.0f;
    float accelerationElapsedTime = 0.0f;
    std::optional<Vantor::Vector2Int> currentTargetPosition;
};

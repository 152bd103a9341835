#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/Element.h"
#include "Assets/Scripts/Board/ElementVehicleModel.h"
#include "Runtime/Engine/Effects/EffectHintSystem.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Runtime/Engine/Values/PercentValue.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Math/Spline.h"
#include "Vantor/Math/Vector2Int.h"

// The board element of every tappable car. A tap plans the car's path by the route rules: a
// path that leaves the board is driven on a spline and the car is gone; a blocked one is driven
// up to the obstacle, the car collides and rolls back to its place. It also serves the hint and
// siren boosters of the level.
class ElementVehicle : public Element {
public:
    // One drive along a spline, forward or back.
    struct VehicleValue {
        float acceleration = 0.0f;
        float speed = 0.0f;
        float rollback = 0.0f;
        std::shared_ptr<Vantor::Spline> spline;
        std::vector<Vantor::Ref<Element>> collisions;
        std::vector<Vantor::Vector2Int> points;
        float currentSpeed = 0.0f;
        float currentDistance = 0.0f;
        Quorvik::Engine::PercentValue Boost = Quorvik::Engine::PercentValue::Zero;

        static VehicleValue New(float acceleration, float speed, float rollback, std::shared_ptr<Vantor::Spline> spline,
                                std::vector<Vantor::Ref<Element>> collisions, std::vector<Vantor::Vector2Int> points);
        // The way back: reversed acceleration, speeds swapped, at full reverse speed, unboosted.
        VehicleValue Rollback() const;
        // The speed step; the boost multiplies both top speed and acceleration.
        void Update(float deltaTime);
        // Distance over length; 1 for a spline of length 0, zero without a spline.
        Quorvik::Engine::PercentValue Percent() const;
        bool Spline() const { return spline && spline->Length() > 0.0f; }
        void Evaluate(Vantor::Vector3& position, Vantor::Vector3& tangent, Vantor::Vector3& up) const;
        const std::vector<Vantor::Ref<Element>>& Collisions() const { return collisions; }
        const std::vector<Vantor::Vector2Int>& Points() const { return points; }
    };

    struct Drive {
        float acceleration;
        float speed;
        float rollback;
    };
    static constexpr Drive DefaultDrive{3.0f, 10.0f, 10.0f};
    // A setup whose value is not above 0 would stall a drive: the defaults then, logged once.
    static Drive SafeDrive(Drive setup);

    // A tap started a passing drive.
    static inline Vantor::Event<> OnAwayStart;
    // Some car of the level is colliding or rolling back: no car takes a tap meanwhile.
    static inline bool collisionCoroutine = false;

    // The names of the parts in a car's tree.
    static constexpr const char* RootName = "Root";
    static constexpr const char* ModelName = "Model";
    static constexpr const char* HitName = "CollisionHit";
    static constexpr const char* ExplosionName = "CollisionExplosion";
    static constexpr const char* HintName = "PassHint";
    static constexpr const char* TouchName = "Touch";

    ElementVehicle() = default;
    ElementVehicle(const ElementVehicle& other);
    std::unique_ptr<Vantor::Component> Clone() const override;

    void Runtime(Level* level, ProfileElement* profile) override;
    void ResetElement() override;
    // A template of one kind answers for that kind alone; without one, for every plain car.
    bool IsTemplateFor(ElementType type) const override {
        if (templateKind != ElementType::None && templateKind != type) return false;
        return ElementTypeExtension::IsCar(type) && !ElementTypeExtension::IsAmbulance(type) &&
               !ElementTypeExtension::IsMixer(type) && !ElementTypeExtension::IsSchoolBus(type) &&
               !ElementTypeExtension::IsCashVan(type) && !ElementTypeExtension::IsFireTruck(type) &&
               !ElementTypeExtension::IsRetroCar(type) && !ElementTypeExtension::IsStageVehicle(type);
    }
    Vantor::Transform* BuilderTransform() override;
    using Element::LogicPosition;
    using Element::LogicRotation;
    void LogicPosition(Vantor::Vector2Int value) override;
    void LogicRotation(Quorvik::Engine::Direction2D value) override;
    bool ProcessTouch(const Vantor::RaycastHit& hit) override;
    using Element::CheckOnCollision;
    bool CheckOnCollision(const Pair& own, const Pair& other) override;
    void FireOnCollision(const Pair& own, const Pair& other) override;
    bool CheckAway(Vantor::Vector3& position) override;
    bool FireAway(Vantor::Vector3 position) override;

    // Takes the car's model from the global pool (LoadAndSetup).
    virtual void LoadModel() { LoadAndSetup(); }
    // The car can leave: live, not glowing yet, and its plain route escapes.
    virtual bool BonusHintEffect();
    virtual void BonusHintEffect(bool active);
    // The car can take the siren: live, standing and showing none yet.
    virtual bool BonusSignalEffect();
    // The siren drive out through every obstacle; `callback` once it is over.
    virtual void BonusSignalEffect(std::function<void()> callback);
    virtual void EffectPass(Vantor::Vector3 worldPosition, const Quorvik::Engine::CostValue& reward);
    virtual GoalType CalculaterDriveGoal() { return RuntimeGoal(); }
    virtual Vantor::Routine OnDriveStarting();
    virtual Vantor::Routine OnRollbackFinishing();
    virtual float BaseSpeedFactor() const { return 1.0f; }
    virtual Quorvik::Engine::PercentValue ComputeSpeedBoost() const;
    virtual bool RouteEndCentered() const { return false; }
    virtual void ReplaceInLevel() {}

    // True without a path; otherwise whether the world position's cell is on the path.
    bool DrivePathContains(Vantor::Vector3 worldPosition);
    // The drive spline of planned cells in the element's local space: the first cell, the
    // midpoints of consecutive cells and the last cell.
    std::shared_ptr<Vantor::Spline> SplineRoad(const std::vector<Vantor::Vector2Int>& points);
    // The drive value of a plan: its spline, the live elements of its collision cells, the speeds.
    VehicleValue ValueRoad(const std::vector<Vantor::Vector2Int>& points,
                           const std::vector<Vantor::Vector2Int>& collisions);

    // The loaded model; empty when the pool had none, and then every model operation does nothing.
    ElementVehicleModel* Model() const { return model.get(); }
    Vantor::Transform* RootModel() const { return rootModel.get(); }
    Quorvik::Engine::EffectHintSystem* PassHint() const { return passHint.get(); }
    bool IsMoving() const { return static_cast<bool>(elementCoroutine); }
    bool IsRollbackMove() const { return isRollbackMove; }
    bool IsPresentOnLevel();
    const VehicleValue& ElementValue() const { return elementValue; }

    // The path of the current drive, as a spline container would show it.
    std::shared_ptr<Vantor::Spline> spline;
    Vantor::Ref<Vantor::Transform> root;
    Vantor::Ref<Quorvik::Engine::EffectHintSystem> passHint;
    Vantor::Ref<Quorvik::Engine::EffectParticleSystem> collisionHit;
    Vantor::Ref<Quorvik::Engine::EffectParticleSystem> collisionExplosion;
    Vantor::Ref<Vantor::Transform> rootModel;
    std::string driveSound = "car_drive";
    ElementType templateKind = ElementType::None;
    Vantor::RoutineHandle elementCoroutine;
    VehicleValue elementValue;
    bool isRollbackMove = false;
    Vantor::Event<VehicleValue> CollisionStateStarted;
    Vantor::Event<> CollisionStateFinished;
    Vantor::Ref<ElementVehicleModel> model;

protected:
    void Awake() override;
    void Bind();
    // Plans with the route rules from the car's cell and look.
    bool Plan(bool siren, GoalType goal, std::vector<Vantor::Vector2Int>& points,
              std::vector<Vantor::Vector2Int>& collisions);
    void StartDrive(Vantor::Routine routine);
    void StopRoutines();
    void ToBuilderPlace();
    void EvaluateRoad();
    void Show(bool visible);
    // The old model back to the global pool; with a profile, a new one for the kind (a plain
    // car's for its garage vehicle) under rootModel, set up for the goal.
    void LoadAndSetup();
    // Dust of the current drive: boost dust when it is boosted.
    void DustEffect();
    void EnterCollisionState();
    void FinishCollisionState();
    // Back at the builder cell, live and colliding, no drive and no collision state.
    void Stand();
    void EffectExplosion(Vantor::Transform* at);
    void EffectCollision(Vantor::Transform* at);

    Vantor::Routine CoroutineDrivePass(VehicleValue value, std::function<void()> finished);
    Vantor::Routine CoroutineDriveCollision(VehicleValue value);
    Vantor::Routine CoroutineDriveRollback(VehicleValue value);
    Vantor::Routine CoroutineDriveInitial();

    bool copied = false;
};

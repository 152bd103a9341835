/*
 * Drives a car along a spline laid through the cells of its planned road. A tap packs the road
 * into a VehicleValue and starts a coroutine: a pass off the board, or a collision drive that ends
 * in a rollback to the start or, for a gas truck, in an explosion and a reset in place. Drives
 * replace one another, so the running one is stopped before the next starts. The drive's road and
 * distance live in elementValue, while the live, collide, rollback and collision flags tell the
 * board what the car is doing; Stand brings them back to rest.
 */
#include "Assets/Scripts/Board/ElementVehicle.h"

#include <algorithm>
#include <atomic>

#include "Assets/Scripts/Board/ElementVehicleModelExtension.h"
#include "Assets/Scripts/Board/ElementVehiclePass.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Runtime/Engine/Pools/Stack/PoolStackList.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Taptic/TapticManager.h"
#include "Runtime/Engine/Values/ValueLog.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/RoutineRunner.h"

using Quorvik::Engine::PercentValue;
using Quorvik::Engine::VibrateNative;
using Vantor::Vector2Int;
using Vantor::Vector3;

ElementVehicle::VehicleValue ElementVehicle::VehicleValue::New(float acceleration, float speed, float rollback,
                                                               std::shared_ptr<Vantor::Spline> spline,
                                                               std::vector<Vantor::Ref<Element>> collisions,
                                                               std::vector<Vantor::Vector2Int> points) {
    // Current speed, distance and Boost are not parameters and keep their defaults; ValueRoad sets
    // Boost afterwards.
    VehicleValue value;
    value.acceleration = acceleration;
    value.speed = speed;
    value.rollback = rollback;
    value.spline = std::move(spline);
    value.collisions = std::move(collisions);
    value.points = std::move(points);
    return value;
}

ElementVehicle::VehicleValue ElementVehicle::VehicleValue::Rollback() const {
    // Speed and rollback swap places and the acceleration turns negative, so the same spline is
    // travelled backwards from the distance reached. With acceleration 20, speed 10 and rollback
    // 4, the result has acceleration -20, a limit of 4 and a current speed of -4: the car rolls at
    // full rollback speed from the first frame. Boost is not carried over.
    VehicleValue value = New(-acceleration, rollback, speed, spline, collisions, points);
    value.currentSpeed = -rollback;
    value.currentDistance = currentDistance;
    return value;
}

void ElementVehicle::VehicleValue::Update(float deltaTime) {
    // The boost scales the acceleration and the limit alike. With m at 1.5, acceleration 10, speed
    // 6 and a step of 0.1, the car gains 1.5 a step up to 9. The clamp works in both directions
    // because a rollback has negative speed.
    const float m = Boost.MultiplierFloat(PercentValue::MultiType::Buff);
    currentSpeed += acceleration * m * deltaTime;
    currentSpeed = std::clamp(currentSpeed, -(speed * m), speed * m);
    currentDistance += currentSpeed * deltaTime;
}

PercentValue ElementVehicle::VehicleValue::Percent() const {
    if (!spline) return PercentValue::Zero;
    const float length = spline->Length();
    // A spline without length counts as finished, so a forward drive loop ends at once instead of
    // dividing by zero.
    return length > 0.0f ? PercentValue(currentDistance / length) : PercentValue::One;
}

void ElementVehicle::VehicleValue::Evaluate(Vantor::Vector3& position, Vantor::Vector3& tangent,
                                            Vantor::Vector3& up) const {
    if (!spline) {
        position = Vantor::Vector3::zero;
        tangent = Vantor::Vector3::forward;
        up = Vantor::Vector3::up;
        return;
    }
    // The distance can overshoot either end by part of a frame, so the share is clamped before the
    // spline is read.
    spline->Evaluate(std::clamp(Percent().value, 0.0f, 1.0f), position, tangent, up);
}

ElementVehicle::Drive ElementVehicle::SafeDrive(Drive setup) {
    // With no acceleration or speed a drive would never reach the end of its road, and with no
    // rollback it would not come back properly. One bad number, NaN included, replaces all three
    // by the defaults, so the set stays consistent. The error is logged only the first time.
    if (setup.acceleration > 0.0f && setup.speed > 0.0f && setup.rollback > 0.0f) return setup;
    static std::atomic<bool> logged{false};
    if (!logged.exchange(true)) {
        Quorvik::Engine::ValueLog::Error("ElementVehicle",
                                         "Check logic: vehicle setup needs speed, acceleration and rollback above 0; "
                                         "driving with the defaults");
    }
    return DefaultDrive;
}

// A copy refers to its own tree: the parts are found again by name when it is first attached.
ElementVehicle::ElementVehicle(const ElementVehicle& other)
    : Element(other), driveSound(other.driveSound), templateKind(other.templateKind), copied(true) {}

std::unique_ptr<Vantor::Component> ElementVehicle::Clone() const { return std::make_unique<ElementVehicle>(*this); }

void ElementVehicle::Awake() { Bind(); }

void ElementVehicle::Bind() {
    // Only a copy searches, and only at its first call, so Awake and Runtime can both call this in
    // either order.
    if (!copied) return;
    copied = false;
    Vantor::Transform* own = Transform();
    if (own == nullptr) return;
    // Searches the whole subtree depth first and skips the car's own object, even if it bears the
    // wanted name. Children are taken from the back of the stack, so if a name occurs twice among
    // siblings, the later one is found.
    auto find = [own](const char* name) -> Vantor::Transform* {
        std::vector<Vantor::Transform*> stack{own};
        while (!stack.empty()) {
            Vantor::Transform* t = stack.back();
            stack.pop_back();
            if (t != own && t->sceneObject()->name() == name) return t;
            for (int32_t i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
        }
        return nullptr;
    };
    root = find(RootName);
    rootModel = find(ModelName);
    if (Vantor::Transform* t = find(HitName)) collisionHit = t->GetComponent<Quorvik::Engine::EffectParticleSystem>();
    if (Vantor::Transform* t = find(ExplosionName))
        collisionExplosion = t->GetComponent<Quorvik::Engine::EffectParticleSystem>();
    if (Vantor::Transform* t = find(HintName)) passHint = t->GetComponent<Quorvik::Engine::EffectHintSystem>();
    // The touch collider stands for this car, not for the template it was copied from.
    if (Vantor::Transform* t = find(TouchName)) {
        if (auto* proxy = t->GetComponent<Quorvik::Engine::ColliderProxy>()) proxy->SetProxy(sceneObject());
    }
}

// Lifecycle.

void ElementVehicle::Runtime(Level* level, ProfileElement* profile) {
    Bind();
    // An old drive must not go on after its value is replaced below.
    StopRoutines();
    Element::Runtime(level, profile);
    Show(true);
    elementValue = VehicleValue();
    isRollbackMove = false;
    collisionCoroutine = false;
    if (auto* hint = passHint.get()) hint->HideImmediate();
    if (auto* hit = collisionHit.get()) {
        // EffectCollision moves this effect to the point of contact, so a reused car has to bring
        // it back.
        hit->transform()->SetLocalPosition(Vector3::zero);
        hit->Stop(Quorvik::Engine::EffectStopBehavior::StopEmitting);
    }
    if (auto* explosion = collisionExplosion.get()) explosion->Stop(Quorvik::Engine::EffectStopBehavior::StopEmitting);
    if (Vantor::Transform* model = rootModel.get()) model->sceneObject()->SetActive(true);
    LoadModel();
}

void ElementVehicle::ResetElement() {
    if (RuntimeCrash()) {
        RuntimeCrash(false);
    } else if (auto* explosion = collisionExplosion.get()) {
        explosion->Stop(Quorvik::Engine::EffectStopBehavior::StopAndClear);
    }
    // A rollback is cut short and the car put on its start cell at once. Stopping the routine
    // alone would leave the rollback flag set and the collision state open; Stand clears both.
    if (IsMoving() && isRollbackMove) {
        StopRoutines();
        BonusHintEffect(false);
        Stand();
    }
    // A car still passing or colliding keeps driving and shows; any other shows while it plays.
    Show(IsMoving() || (RuntimeLive() && !RuntimeCrash()));
}

// Gives the model's front part, or the car's own transform if there is none. For a bulldozer this
// is the blade: ElementStone seats its model here, and CheckOnCollision counts the children to see
// whether it is loaded.
Vantor::Transform* ElementVehicle::BuilderTransform() {
    ElementVehicleModel* loaded = model.get();
    if (loaded != nullptr) loaded->Bind();
    if (Vantor::Transform* front = loaded != nullptr ? loaded->Forward() : nullptr) return front;
    return Transform();
}

void ElementVehicle::LoadAndSetup() {
    auto& pool = Quorvik::Engine::IPool::Global();
    if (ElementVehicleModel* loaded = model.get()) {
        // A model no pool knows is not kept twice.
        if (!pool.Destroy(loaded)) Vantor::Object::Destroy(loaded->sceneObject());
    }
    model.reset();
    // The old model has been given back by now, so a car without a profile ends up without a
    // model.
    if (RuntimeProfile() == nullptr) return;
    const ElementType type = RuntimeType();
    const VehicleType vehicle = RuntimeVehicle();
    ElementVehicleModel* made = nullptr;
    // The pool finds a kind's model by its key after the first take.
    const int32_t look = type == ElementType::Vehicle ? static_cast<int32_t>(vehicle) : -1;
    pool.Create<ElementVehicleModel>(
        "model " + std::to_string(static_cast<int32_t>(type)) + " " + std::to_string(look),
        [type, vehicle](ElementVehicleModel* candidate) {
            if (type == ElementType::Vehicle)
                return candidate->Type() == ElementType::Vehicle && candidate->Vehicle() == vehicle;
            return candidate->Type() == type;
        },
        made, rootModel.get());
    if (made == nullptr) return;
    model = made;
    ElementVehicleModelExtension::ExtModel(made, RuntimeGoal(), sceneObject());
}

void ElementVehicle::DustEffect() {
    ElementVehicleModelExtension::ExtPlayDust(model.get(), elementValue.Boost.value > 0.0f);
}

void ElementVehicle::LogicPosition(Vector2Int value) {
    Element::LogicPosition(value);
    // Drives move only the body inside the element. Placing the element on a cell therefore also
    // removes whatever offset the last drive left, and LogicRotation does the same for the turn.
    if (Vantor::Transform* body = root.get()) body->SetLocalPosition(Vector3::zero);
}

void ElementVehicle::LogicRotation(Quorvik::Engine::Direction2D value) {
    Element::LogicRotation(value);
    if (Vantor::Transform* body = root.get()) body->SetLocalRotation(Vantor::Quaternion::identity);
}

bool ElementVehicle::IsPresentOnLevel() {
    if (RuntimeLive()) return true;
    Vantor::Transform* body = root ? root.get() : Transform();
    // A car that has left the live elements still counts as present while it drives inside the
    // bounds.
    return IsMoving() && runtimeLevel != nullptr && body != nullptr &&
           runtimeLevel->RuntimeBounds().Contains(body->position());
}

// The tap.

bool ElementVehicle::Plan(bool siren, GoalType goal, std::vector<Vector2Int>& points,
                          std::vector<Vector2Int>& collisions) {
    // Callers have already put the car's own cell into points. The lists are used after a refusal
    // too: they then describe the road up to the obstacle and what stands there.
    if (runtimeLevel == nullptr) return false;
    ElementType other = ElementType::None;
    return ElementVehiclePass::PassRoad(*runtimeLevel, RuntimeType(), siren, points, collisions,
                                        LogicPosition(), LogicRotation(), goal, other);
}

bool ElementVehicle::ProcessTouch(const Vantor::RaycastHit&) {
    // A car whose siren plays is bound for the siren drive: a tap would drop its pending start.
    if (IsMoving() || collisionCoroutine || ElementVehicleModelExtension::ExtIsPlayingSiren(model.get())) return false;
    const Vector2Int position = LogicPosition();
    const GoalType goal = CalculaterDriveGoal();
    if (!RuntimeLive() || runtimeLevel == nullptr) return false;
    LevelTile tile;
    if (!runtimeLevel->RuntimeTiles().TryElement(position, tile) || !tile.IsRoad()) return false;
    Quorvik::Engine::TapticManager::TryVibrate(VibrateNative::Type::LightImpact);

    auto pointsLease = Quorvik::Engine::PoolStackList<Vector2Int>::Stack();
    auto collisionsLease = Quorvik::Engine::PoolStackList<Vector2Int>::Stack();
    std::vector<Vector2Int>& points = pointsLease.Unit();
    std::vector<Vector2Int>& collisions = collisionsLease.Unit();
    points.push_back(position);
    const bool pass = Plan(false, goal, points, collisions);
    // The value holds its own copy of the road, so the leased lists can go back to their pool when
    // this call ends while the drive goes on.
    VehicleValue value = ValueRoad(points, collisions);
    Level* level = runtimeLevel;
    if (pass) {
        StopRoutines();
        // Started before the touch is reported and the event raised: the first step of the drive
        // takes the car out of the live elements, so trains that answer OnAwayStart look at the
        // board after that change.
        StartDrive(CoroutineDrivePass(std::move(value), nullptr));
        level->UsePlayerTouch(this, true, true);
        OnAwayStart.Raise();
    } else {
        bool train = false;
        // A moving train on the list refuses the tap with a warning. The car stays where it is, so
        // there is no rollback and no penalty, and the touch is not reported to the level.
        for (const auto& entry : value.collisions) {
            auto* rail = dynamic_cast<ElementTrainBase*>(entry.get());
            if (rail != nullptr && rail->IsMoving()) train = true;
        }
        if (train) {
            level->FireWarning(GUILevelWarningReason::TouchBlockedByTrain);
        } else {
            StopRoutines();
            StartDrive(CoroutineDriveCollision(std::move(value)));
            level->UsePlayerTouch(this, false, true);
        }
    }
    Quorvik::Engine::AudioManager::TryPlay(driveSound);
    return true;
}

ElementVehicle::VehicleValue ElementVehicle::ValueRoad(const std::vector<Vector2Int>& points,
                                                       const std::vector<Vector2Int>& collisions) {
    std::vector<Vantor::Ref<Element>> elements;
    elements.reserve(collisions.size());
    for (const Vector2Int cell : collisions) {
        // A cell outside the field, an empty one or one whose element is no longer live gives an
        // empty entry. The loops over collisions therefore have to expect null.
        Element* found = nullptr;
        if (runtimeLevel != nullptr && runtimeLevel->RuntimeTiles().FieldPosition(cell)) {
            const LevelTile& tile = runtimeLevel->RuntimeTiles()[cell];
            if (tile.HasElement() && tile.GameElement()->RuntimeLive()) found = tile.GameElement();
        }
        elements.emplace_back(found);
    }
    const float f = BaseSpeedFactor();
    // The car's own factor scales all three numbers: a factor of 1.2 turns a speed of 10 into 12.
    const Drive drive = SafeDrive({f * ProgressSettings::VehicleAcceleration(), f * ProgressSettings::VehicleSpeed(),
                                   f * ProgressSettings::VehicleRollback()});
    VehicleValue value =
        VehicleValue::New(drive.acceleration, drive.speed, drive.rollback, SplineRoad(points), std::move(elements), points);
    value.Boost = ComputeSpeedBoost();
    return value;
}

// The player's car-speed boost while it runs.
PercentValue ElementVehicle::ComputeSpeedBoost() const {
    const ProfileElement* profile = RuntimeProfile();
    const Quorvik::Engine::ProfileSegment* segment = profile != nullptr ? profile->Segment() : nullptr;
    ProfileStore* store = nullptr;
    // Each missing link on the way to the player's store simply means no boost.
    if (segment == nullptr || segment->User() == nullptr || !segment->User()->TrySegment(store)) return PercentValue::Zero;
    ProfileBoost* boost = nullptr;
    if (!store->TryBoost(BoostType::CarSpeed, boost) || !boost->IsActive()) return PercentValue::Zero;
    return PercentValue::New(boost->Value());
}

std::shared_ptr<Vantor::Spline> ElementVehicle::SplineRoad(const std::vector<Vantor::Vector2Int>& points) {
    auto made = std::make_shared<Vantor::Spline>();
    Vantor::Transform* own = Transform();
    const auto& plane = Level::Plane();
    // A cell's board position taken into this element's space.
    auto local = [&](Vantor::Vector2Int cell) {
        Vantor::Vector3 p = plane.PhysicalPosition(cell);
        if (own == nullptr) return p;
        if (own->parent() != nullptr) p = own->parent()->TransformPoint(p);
        return own->InverseTransformPoint(p);
    };
    // The body's parent may sit off the element's origin.
    Vector3 o = Vector3::zero;
    if (Vantor::Transform* body = root.get()) {
        if (body->parent() != nullptr && body->parent() != own) o = body->parent()->localPosition();
    }
    auto add = [&](Vantor::Vector3 position) {
        made->Add({position, Vantor::Vector3::zero, Vantor::Vector3::zero, Vantor::Quaternion::identity},
                  Vantor::Spline::TangentMode::AutoSmooth, 0.2f);
    };
    if (!points.empty()) add(local(points.front()));
    // The road runs through the midpoints between neighbouring cells, not through their centres,
    // which rounds off the corners. Three cells at 0, 1 and 2 on a line, with no offset, give
    // knots at 0, 0.5, 1.5 and 2. A single point gives just the first knot.
    for (size_t i = 0; i + 1 < points.size(); ++i) add(((local(points[i]) - o) + (local(points[i + 1]) - o)) * 0.5f);
    // The midpoints are corrected by the offset of the body's parent; RouteEndCentered decides
    // whether the last knot is too. ElementStageVehicle asks for it.
    if (points.size() >= 2) add(RouteEndCentered() ? local(points.back()) - o : local(points.back()));
    made->Prepare();
    spline = made;
    return made;
}

void ElementVehicle::EvaluateRoad() {
    Vantor::Transform* body = root.get();
    if (body == nullptr) return;
    Vector3 position, tangent, up;
    elementValue.Evaluate(position, tangent, up);
    body->SetLocalPosition(position);
    // A zero tangent has no direction to look in, so the car keeps its last rotation.
    if (tangent.sqrMagnitude() > 0.0f) body->SetLocalRotation(Vantor::Quaternion::LookRotation(tangent, up));
}

bool ElementVehicle::DrivePathContains(Vector3 worldPosition) {
    const auto& points = elementValue.points;
    // Without a recorded road there is nothing to restrict, so every position counts as on the
    // path.
    if (points.empty()) return true;
    Vantor::Transform* own = Transform();
    Vector3 p = worldPosition;
    // The plane's cells are laid out in the space of the element's parent, the same space
    // SplineRoad starts from.
    if (own != nullptr && own->parent() != nullptr) p = own->parent()->InverseTransformPoint(p);
    const Vector2Int cell = Level::Plane().LogicPosition(p);
    return std::find(points.begin(), points.end(), cell) != points.end();
}

// Routines.

void ElementVehicle::StartDrive(Vantor::Routine routine) {
    const Vantor::RoutineHandle handle = StartCoroutine(std::move(routine));
    // A routine that ended in its first step has already cleared itself.
    elementCoroutine = Vantor::RoutineRunner::IsRunning(handle) ? handle : Vantor::RoutineHandle{};
}

// Only halts the routines. The flags stay as the halted drive left them, so callers go on to reset
// them, stand the car up or start another drive.
void ElementVehicle::StopRoutines() {
    StopAllCoroutines();
    elementCoroutine = {};
}

void ElementVehicle::ToBuilderPlace() {
    LogicPosition(builderLevelXY);
    LogicRotation(builderLook);
}

void ElementVehicle::Show(bool visible) {
    if (Vantor::Transform* body = root.get()) body->sceneObject()->SetActive(visible);
}

// A derived car can override this to hold its drive back. It is awaited after the flags and the
// value are set, so the board already treats the car as driving during the wait.
Vantor::Routine ElementVehicle::OnDriveStarting() { co_await Vantor::NextFrame{}; }
Vantor::Routine ElementVehicle::OnRollbackFinishing() { co_await Vantor::NextFrame{}; }

void ElementVehicle::EnterCollisionState() {
    // Set before the event, so listeners that look at the car find it in the collision state.
    collisionCoroutine = true;
    CollisionStateStarted.Raise(elementValue);
}

void ElementVehicle::FinishCollisionState() {
    // Stand also runs for cars that never entered the state, and then nothing may be raised.
    if (!collisionCoroutine) return;
    collisionCoroutine = false;
    CollisionStateFinished.Raise();
}

Vantor::Routine ElementVehicle::CoroutineDrivePass(VehicleValue value, std::function<void()> finished) {
    BonusHintEffect(false);
    // No longer live, but still colliding: ElementStone lets a bulldozer take its model only while
    // the collide flag is on.
    RuntimeLive(false);
    RuntimeCollide(true);
    ToBuilderPlace();
    elementValue = std::move(value);
    DustEffect();
    // The stones a bulldozer carries away.
    for (const auto& entry : elementValue.collisions) {
        // A claimed stone is recognised by this flag: its pickup raises the evacuation event only
        // if it is not live.
        if (Element* taken = entry.get()) taken->RuntimeLive(false);
    }
    co_await OnDriveStarting();
    if (runtimeLevel != nullptr) runtimeLevel->StartCarMove();
    while (elementValue.Spline() && elementValue.Percent().value < 1.0f) {
        // The car is placed before the distance grows, so the first frame shows it at the start of
        // the road.
        EvaluateRoad();
        elementValue.Update(RuntimeDeltaUpdate());
        ProcessAway(false);
        co_await Vantor::NextFrame{};
    }
    // The last update passed the end without placing the car. Evaluate clamps the share, so this
    // puts it exactly on the last knot.
    EvaluateRoad();
    ProcessAway(true);
    // Hidden before it goes back to its start cell, otherwise it would appear there for a moment.
    // The callback comes last, when the handle is already cleared.
    Show(false);
    ToBuilderPlace();
    elementCoroutine = {};
    if (finished) finished();
}

Vantor::Routine ElementVehicle::CoroutineDriveCollision(VehicleValue value) {
    BonusHintEffect(false);
    // Unlike a passing car it stays live: it will come back to its cell, and CheckOnCollision
    // accepts a contact only between live elements.
    RuntimeLive(true);
    RuntimeCollide(true);
    ToBuilderPlace();
    elementValue = std::move(value);
    EnterCollisionState();
    DustEffect();
    co_await OnDriveStarting();
    if (runtimeLevel != nullptr) runtimeLevel->StartCarMove();
    while (elementValue.Spline() && elementValue.Percent().value < 1.0f) {
        EvaluateRoad();
        elementValue.Update(RuntimeDeltaUpdate());
        co_await Vantor::NextFrame{};
    }
    // No contacts on the way: the car meets its obstacle at the end of its path.
    elementCoroutine = {};
    // Runs after the handle is cleared, since it starts the next drive and stores that handle;
    // clearing later would wipe it out. The filled own pair makes this car react, and the empty
    // other pair means no second element is blown up.
    FireOnCollision({this, root ? root.get() : Transform()}, {nullptr, nullptr});
}

Vantor::Routine ElementVehicle::CoroutineDriveRollback(VehicleValue value) {
    BonusHintEffect(false);
    // The car is on its way back to its place: still on the board for the level's state, so
    // a lone blocked car is never a victory (and still counts for a defeat) while it rolls back.
    RuntimeCollide(false);
    // The car is live but not standing. BonusHintEffect refuses it by this flag, and ResetElement
    // uses it to cut the way back short.
    isRollbackMove = true;
    elementValue = std::move(value);
    DustEffect();
    // The share counts down here: a car stopped at 3 on a road of length 4 starts at 0.75 and is
    // done at 0 or below.
    while (elementValue.Spline() && elementValue.Percent().value > 0.0f) {
        EvaluateRoad();
        elementValue.Update(RuntimeDeltaUpdate());
        co_await Vantor::NextFrame{};
    }
    EvaluateRoad();
    // The collision state stays open until this hook has ended, because only Stand closes it.
    co_await OnRollbackFinishing();
    Stand();
}

Vantor::Routine ElementVehicle::CoroutineDriveInitial() {
    BonusHintEffect(false);
    // The empty value has no spline and nothing here waits, so the routine ends in its first step
    // and StartDrive keeps no handle.
    elementValue = VehicleValue();
    Stand();
    co_return;
}

void ElementVehicle::Stand() {
    RuntimeLive(true);
    RuntimeCollide(true);
    ToBuilderPlace();
    elementCoroutine = {};
    isRollbackMove = false;
    // Last, so listeners find the car live, on its start cell and without a running drive.
    FinishCollisionState();
}

// Collisions and leaving.

bool ElementVehicle::CheckOnCollision(const Pair& own, const Pair& other) {
    if (!Element::CheckOnCollision(own, other) || !IsMoving()) return false;
    Element* them = other.first;
    // Both sides have to be live, so a car that is already passing off the board does not crash
    // into anything here.
    if (them == nullptr || !them->RuntimeLive() || !RuntimeLive()) return false;
    const ElementType type = them->RuntimeType();
    // A car or train counts as hit only if the plan listed it, so brushing a neighbour on a turn
    // is not a collision.
    auto planned = [&] {
        for (const auto& entry : elementValue.collisions) {
            if (entry.get() == them) return true;
        }
        return false;
    };
    if (ElementTypeExtension::IsCar(type)) return planned();
    if (ElementTypeExtension::IsStone(type)) {
        // Any car but a bulldozer is stopped by a stone. A bulldozer is stopped only with a loaded
        // blade, since a free one picks the stone up instead.
        if (!ElementTypeExtension::IsBulldozer(RuntimeType())) return true;
        Vantor::Transform* blade = BuilderTransform();
        return blade != nullptr && blade->childCount() > 0;
    }
    if (ElementTypeExtension::IsTrain(type)) return planned();
    return false;
}

void ElementVehicle::FireOnCollision(const Pair& own, const Pair& other) {
    bool penalty = false;
    // A filled own pair means that this car drove into something. A gas truck explodes and is
    // reset in place without a penalty; any other car rolls back and may cost the player one.
    if (own.first != nullptr && own.second != nullptr) {
        if (RuntimeType() == ElementType::GasTruck) {
            EffectExplosion(own.second);
            StopRoutines();
            StartDrive(CoroutineDriveInitial());
        } else {
            EffectCollision(own.second);
            StopRoutines();
            // Built from the value of the drive just stopped, so the way back begins at the
            // distance reached.
            StartDrive(CoroutineDriveRollback(elementValue.Rollback()));
            penalty = true;
        }
    }
    auto* truck = dynamic_cast<ElementVehicle*>(other.first);
    // A gas truck that was hit explodes, and returning here skips the penalty for the car that hit
    // it.
    if (truck != nullptr && other.second != nullptr && truck->RuntimeType() == ElementType::GasTruck) {
        truck->EffectExplosion(other.second);
        Element::FireOnCollision(own, other);
        return;
    }
    if (penalty && runtimeLevel != nullptr && runtimeLevel->RuntimeProfile() != nullptr) {
        runtimeLevel->RuntimeProfile()->PlayerPenaltyLive(runtimeProfile);
    }
    Element::FireOnCollision(own, other);
}

void ElementVehicle::EffectExplosion(Vantor::Transform* at) {
    RuntimeCrash(true);
    // The body stays hidden after Stand has made the truck live again, until ResetElement or a new
    // attach shows it.
    Show(false);
    if (auto* explosion = collisionExplosion.get()) {
        if (at != nullptr) explosion->transform()->SetPosition(at->position());
        explosion->Play();
    }
    Quorvik::Engine::TapticManager::TryVibrate(VibrateNative::Type::HeavyImpact);
    Quorvik::Engine::AudioManager::TryPlay("audio_car_truckgas_hit");
}

void ElementVehicle::EffectCollision(Vantor::Transform* at) {
    if (auto* hit = collisionHit.get()) {
        if (at != nullptr) hit->transform()->SetPosition(at->position());
        hit->Play();
    }
    Quorvik::Engine::TapticManager::TryVibrate(VibrateNative::Type::HeavyImpact);
    Quorvik::Engine::AudioManager::TryPlay("car_collide_other");
}

bool ElementVehicle::CheckAway(Vector3& position) {
    position = Vector3::zero;
    // A live car is never away. One that is neither live nor moving counts as away at once, and a
    // moving one only when its snapped body position has left the bounds.
    if (RuntimeLive()) return false;
    Vantor::Transform* body = root ? root.get() : Transform();
    if (body != nullptr) position = Level::Plane().SnapPosition(body->position());
    if (!IsMoving()) return true;
    return runtimeLevel != nullptr && !runtimeLevel->RuntimeBounds().Contains(position);
}

bool ElementVehicle::FireAway(Vector3 position) {
    EffectPass(position, RuntimeReward());
    return Element::FireAway(position);
}

// A running season's event vehicle shows the season point it earned instead of its coins.
void ElementVehicle::EffectPass(Vector3 worldPosition, const Quorvik::Engine::CostValue& reward) {
    Quorvik::Engine::CostValue shown = reward;
    if (const ProfileElement* profile = RuntimeProfile();
        profile != nullptr && profile->Type() == ElementType::Vehicle && VehicleTypeExtension::IsSeason(profile->Vehicle()))
        if (const auto* seasons = Quorvik::Engine::ProfileManager::Segment<ProfileSeasons>();
            seasons != nullptr && seasons->IsVehicleSeasonActive(profile->Vehicle()))
            shown = Quorvik::Engine::CostValue::New({Quorvik::Engine::MoneyValue::New(MoneyType::Season, 1)});
    // An empty reward shows no hint and plays no sound.
    if (shown.IsEmpty()) return;
    Quorvik::Engine::AudioManager::TryPlay("car_pass");
    if (auto* hint = passHint.get()) hint->Show(worldPosition, FormatUtils::FormatVehicleHint(shown), nullptr);
}

// Boosters.

bool ElementVehicle::BonusHintEffect() {
    // A car rolling back stays live for the level's state but is not standing to be offered.
    if (!RuntimeLive() || isRollbackMove || ElementVehicleModelExtension::ExtIsPlayingHint(model.get())) return false;
    // A dry run of the plan: nothing is started, and only a car whose road is free right now is
    // offered.
    auto pointsLease = Quorvik::Engine::PoolStackList<Vector2Int>::Stack();
    auto collisionsLease = Quorvik::Engine::PoolStackList<Vector2Int>::Stack();
    pointsLease.Unit().push_back(LogicPosition());
    return Plan(false, RuntimeGoal(), pointsLease.Unit(), collisionsLease.Unit());
}

void ElementVehicle::BonusHintEffect(bool active) {
    if (active)
        ElementVehicleModelExtension::ExtPlayHint(model.get());
    else
        ElementVehicleModelExtension::ExtStopHint(model.get());
}

// A driving car is refused: the siren would stop a collision drive or a rollback before it ends
// the collision state, and no car could be tapped again.
bool ElementVehicle::BonusSignalEffect() {
    return RuntimeLive() && !ElementVehicleModelExtension::ExtIsPlayingSiren(model.get()) && !IsMoving();
}

void ElementVehicle::BonusSignalEffect(std::function<void()> callback) {
    // There is no drive to start for such a car, but the callback still runs, so the caller is not
    // left waiting.
    if (!RuntimeLive()) {
        if (callback) callback();
        return;
    }
    // The callbacks below can run long after this call, so they hold a reference and check it each
    // time instead of trusting the pointer.
    Vantor::Ref<ElementVehicle> self(this);
    // The reward is booked once the siren is off; no move is taken.
    std::function<void()> finish = [self, callback] {
        if (ElementVehicle* car = self.get(); car != nullptr && car->runtimeLevel != nullptr)
            car->runtimeLevel->UsePlayerTouch(car, true, false);
        if (callback) callback();
    };
    // Whichever comes first, the away or the end of the drive, stops the siren once.
    auto done = std::make_shared<bool>(false);
    // This function is copied, once for the away and once as the end of the drive, so the flag is
    // shared. If the car leaves the bounds first, that call sets it and the one at the end of the
    // drive returns at once.
    std::function<void()> away = [self, done, finish] {
        if (*done) return;
        *done = true;
        ElementVehicle* car = self.get();
        if (car == nullptr) {
            // With the car gone there is no siren to stop, but the caller's callback is still due.
            finish();
            return;
        }
        ElementVehicleModelExtension::ExtStopSiren(car->model.get(), car, finish);
    };
    ElementVehicleModelExtension::ExtModelToOverlay(model.get());
    ElementVehicleModelExtension::ExtPlaySiren(model.get(), this, [self, away] {
        ElementVehicle* car = self.get();
        if (car == nullptr) return;
        // The road is planned when the siren calls back, not when the booster is used, so it fits
        // the board as it is then.
        std::vector<Vector2Int> points{car->LogicPosition()};
        std::vector<Vector2Int> collisions;
        // The answer is not used: with the siren on, the car takes the pass drive whatever the
        // plan says.
        car->Plan(true, car->RuntimeGoal(), points, collisions);
        VehicleValue value = car->ValueRoad(points, collisions);
        // Comes before the wait and the drive, because it ends every routine the car has running.
        car->StopRoutines();
        car->WaitAway(away);
        car->StartDrive(car->CoroutineDrivePass(std::move(value), away));
    });
}

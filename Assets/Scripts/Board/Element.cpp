/*
 * Gives a board element its runtime state, its place on the level grid and its reactions to
 * collisions and to leaving the board. `Runtime` ties it to a level and, if there is one, to a
 * profile entry, which from then on is the source for the live and crash flags. Trigger messages
 * arrive from collider relays, are resolved into two pairs, filtered by the check methods and end
 * in a fire method that runs the one-shot callbacks and then raises the event. For the builder,
 * loading and saving copy between the fields and a settings record, and `BuilderUpdate` applies
 * the loaded cell and look to the transform.
 */
#include "Assets/Scripts/Board/Element.h"

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Runtime/Engine/Extensions/ComponentExtension.h"
#include "Runtime/Engine/Grid/Direction2DExtension.h"
#include "Runtime/Engine/Types/LayerType.h"
#include "Vantor/Core/Transform.h"

using Quorvik::Engine::Direction2D;
using Quorvik::Engine::Direction2DExtension;

// Everything is reset before the profile is read, so an element used again brings nothing over
// from its last level. Waiting one-shot callbacks are dropped here without being called.
void Element::Runtime(Level* level, ProfileElement* profile) {
    runtimeLevel = level;
    runtimeProfile = profile;
    runtimeType = builderType;
    runtimeGoal = builderGoal;
    runtimeLive = true;
    runtimeCrash = false;
    runtimeVehicle = GarageSettings::DefaultVehicle();
    runtimeParams.clear();
    runtimeParam = 0;
    runtimeCollide = true;
    waitCollision.clear();
    waitNonCollision.clear();
    waitAway.clear();
    lastAway = fireAway = false;
    // Without a profile the builder's type and goal stand, with a live, uncrashed element and the
    // default vehicle.
    if (profile != nullptr) {
        runtimeType = profile->Type();
        runtimeGoal = profile->Goal();
        runtimeLive = profile->Live();
        runtimeCrash = profile->Crash();
        runtimeVehicle = profile->Vehicle();
        runtimeParam = profile->Param();
        runtimeParams = profile->Params();
    }
}

// Without a level the step is zero, so movement scaled by it stands still.
float Element::RuntimeDeltaUpdate() const { return runtimeLevel ? runtimeLevel->runtimeDeltaUpdate : 0.0f; }
float Element::RuntimeDeltaFixed() const { return runtimeLevel ? runtimeLevel->runtimeDeltaFixed : 0.0f; }

// The profile wins over the field. Each read refreshes the cached value, so a change made directly
// in the profile is seen here.
bool Element::RuntimeLive() const {
    if (runtimeProfile != nullptr) runtimeLive = runtimeProfile->Live();
    return runtimeLive;
}
// Writes both copies; setting the field alone would be undone by the next read.
void Element::RuntimeLive(bool value) {
    runtimeLive = value;
    if (runtimeProfile != nullptr) runtimeProfile->Live(value);
}
bool Element::RuntimeCrash() const {
    if (runtimeProfile != nullptr) runtimeCrash = runtimeProfile->Crash();
    return runtimeCrash;
}
void Element::RuntimeCrash(bool value) {
    runtimeCrash = value;
    if (runtimeProfile != nullptr) runtimeProfile->Crash(value);
}

Quorvik::Engine::CostValue Element::RuntimeReward() const {
    return runtimeProfile != nullptr ? runtimeProfile->Reward() : Quorvik::Engine::CostValue();
}

// Works on the local position, so cells are relative to the parent. Without a transform the answer
// is cell (0, 0), which is also a valid cell.
Vantor::Vector2Int Element::LogicPosition() {
    Vantor::Transform* transform = Transform();
    return transform ? Level::Plane().LogicPosition(transform->localPosition()) : Vantor::Vector2Int{};
}
void Element::LogicPosition(Vantor::Vector2Int value) {
    if (Vantor::Transform* transform = Transform()) transform->SetLocalPosition(Level::Plane().PhysicalPosition(value));
}
Direction2D Element::LogicRotation() {
    Vantor::Transform* transform = Transform();
    return transform ? Level::Plane().QuaternionToDirection(transform->localRotation()) : Direction2D::Up;
}
void Element::LogicRotation(Direction2D value) {
    if (Vantor::Transform* transform = Transform()) {
        transform->SetLocalRotation(Level::Plane().QuaternionFromDirection(value));
    }
}

// Averages the centres of all cells the element covers. A size of 1 by 3 takes the origin cell and
// the two behind it, so the result is the middle one.
Vantor::Vector3 Element::WorldCenterPosition() {
    Vantor::Transform* transform = Transform();
    if (transform == nullptr) return {};
    const Vantor::Vector2Int size = Size();
    // An element without a usable size has no cells to average, and the division below would be by
    // zero.
    if (size.x < 1 || size.y < 1) return transform->position();
    const Vantor::Vector2Int origin = LogicPosition();
    // The origin is the front cell: the length runs against the look, and the width is a right
    // turn from that backward direction.
    const Direction2D back = Direction2DExtension::ExtOpposite(LogicRotation());
    const Direction2D side = Direction2DExtension::ExtRotate(back, Quorvik::Engine::Rotate2D::Right);
    const auto& plane = Level::Plane();
    Vantor::Vector3 sum{};
    for (int32_t j = 0; j < size.y; ++j) {
        for (int32_t i = 0; i < size.x; ++i) {
            Vantor::Vector2Int cell = origin;
            // Walks one cell at a time, leaving it to the plane to say which cell is next in a
            // direction.
            for (int32_t k = 0; k < j; ++k) cell = plane.DirectionPosition(cell, {back});
            for (int32_t k = 0; k < i; ++k) cell = plane.DirectionPosition(cell, {side});
            const Vantor::Vector3 p = plane.PhysicalPosition(cell);
            sum = Vantor::Vector3(sum.x + p.x, sum.y + p.y, sum.z + p.z);
        }
    }
    const float n = static_cast<float>(size.x * size.y);
    const Vantor::Vector3 centre(sum.x / n, sum.y / n, sum.z / n);
    // The cell positions are in the parent's space, so they are converted to world space; without
    // a parent the two are the same.
    return transform->parent() ? transform->parent()->TransformPoint(centre) : centre;
}

bool Element::CheckOnCollision(const Pair& own, const Pair& other) {
    return CheckOnCollision(own) && CheckOnCollision(other);
}
// One side passes if its collider is on the default layer and its element accepts collisions. Both
// sides must pass.
bool Element::CheckOnCollision(const Pair& pair) {
    return pair.second != nullptr &&
           Quorvik::Engine::ComponentExtension::ExtCompareLayer(pair.second,
                                                                Quorvik::Engine::LayerType::Default().Index()) &&
           pair.first != nullptr && pair.first->RuntimeCollide();
}
// One-shot callbacks run before the listeners of `OnCollision`, which therefore see any state
// those callbacks changed.
void Element::FireOnCollision(const Pair&, const Pair& other) {
    Drain(waitCollision);
    OnCollision.Raise(this, other.first);
}
bool Element::CheckNonCollision(const Pair& own, const Pair& other) {
    return CheckNonCollision(own) && CheckNonCollision(other);
}
// The exit uses the same test as the entry, at the time of leaving. An element that stopped
// colliding in between raises no exit event.
bool Element::CheckNonCollision(const Pair& pair) { return CheckOnCollision(pair); }
void Element::FireNonCollision(const Pair&, const Pair& other) {
    Drain(waitNonCollision);
    NonCollision.Raise(this, other.first);
}

// Points every child relay at this object. `Pairs` turns away a relay that does not resolve to
// this element.
void Element::BindColliderProxies() {
    Vantor::SceneObject* object = sceneObject();
    if (object == nullptr) return;
    for (auto* relay : object->GetComponentsInChildren<Quorvik::Engine::ColliderProxy>(true)) relay->SetProxy(object);
}

// Fills both pairs just on success. A collider with no relay or element behind it is ignored.
bool Element::Pairs(Quorvik::Engine::ColliderProxy* relay, Vantor::Collider* other, Pair& own, Pair& theirs) {
    if (relay == nullptr || relay->GetProxy<Element>() != this) return false;
    Quorvik::Engine::ColliderProxy* otherRelay = nullptr;
    Element* otherElement = nullptr;
    if (!Quorvik::Engine::ColliderProxy::TryGetProxy(other, otherRelay, otherElement)) return false;
    own = {this, relay->Transform()};
    theirs = {otherElement, otherRelay->Transform()};
    return true;
}

void Element::OnTriggerEnterProxy(Quorvik::Engine::ColliderProxy* relay, Vantor::Collider* other) {
    Pair own, theirs;
    if (Pairs(relay, other, own, theirs)) TriggerEnter(own, theirs);
}

void Element::OnTriggerExitProxy(Quorvik::Engine::ColliderProxy* relay, Vantor::Collider* other) {
    Pair own, theirs;
    if (Pairs(relay, other, own, theirs)) TriggerExit(own, theirs);
}

// An element made of several colliders can touch itself, and such contacts are dropped here.
void Element::TriggerEnter(const Pair& own, const Pair& other) {
    if (own.first != this || other.first == nullptr || other.first == this) return;
    if (CheckOnCollision(own, other)) FireOnCollision(own, other);
}
void Element::TriggerExit(const Pair& own, const Pair& other) {
    if (own.first != this || other.first == nullptr || other.first == this) return;
    if (CheckNonCollision(own, other)) FireNonCollision(own, other);
}

// Fires once and then latches. On the first check that finds it away, both flags become true and
// later calls return at once. `force` fires even if the element is not away, but not a second time
// after a successful fire.
void Element::ProcessAway(bool force) {
    if (lastAway && fireAway && !force) return;
    Vantor::Vector3 position{};
    const bool away = CheckAway(position);
    if (!fireAway && (away || force)) fireAway = FireAway(position);
    lastAway = away;
}
// The base element is never away, so it fires only when forced, with a zero position.
bool Element::CheckAway(Vantor::Vector3& position) {
    position = {};
    return false;
}
// Returning true sets the latch; false would let the next check try again.
bool Element::FireAway(Vantor::Vector3 position) {
    Drain(waitAway);
    OnAway.Raise(this, position);
    return true;
}

void Element::Drain(std::vector<Callback>& callbacks) {
    // Taken first: a callback may register the next one-shot.
    std::vector<Callback> pending;
    // The swap empties the list, so a callback added during the loop waits for the next drain and
    // cannot disturb the iteration.
    pending.swap(callbacks);
    for (auto& callback : pending) {
        if (callback) callback();
    }
}

// Creates the record type that `WillLoad` and `WillSave` cast to.
bool Element::Settings(std::shared_ptr<Quorvik::Engine::BuilderSettingsElement>& record) {
    record = std::make_shared<BuilderSettings::Element>();
    return true;
}

// The uid is taken from any record, the rest just from an element record. The transform is not
// moved until `BuilderUpdate`.
void Element::WillLoad(Quorvik::Engine::IPool&, Quorvik::Engine::BuilderSettingsElement* record) {
    if (record == nullptr) return;
    builderUid = record->uid;
    if (auto* element = dynamic_cast<BuilderSettings::Element*>(record)) {
        builderLevelXY = {element->levelX, element->levelY};
        builderLook = element->look;
        builderType = element->element;
        builderGoal = element->goal;
        builderParam = element->param;
    }
}

void Element::WillSave(Quorvik::Engine::IPool&, Quorvik::Engine::BuilderSettingsElement* record) {
    if (record == nullptr) return;
    // Even when saving, the uid goes from the record to the element.
    builderUid = record->uid;
    if (auto* element = dynamic_cast<BuilderSettings::Element*>(record)) {
        // Read from the transform, so an element moved since loading is saved at its present cell.
        builderLevelXY = LogicPosition();
        element->levelX = builderLevelXY.x;
        element->levelY = builderLevelXY.y;
        element->element = builderType;
        element->look = builderLook;
        element->goal = builderGoal;
        element->param = builderParam;
    }
}

// Uses the fields set by `WillLoad`, so it has to come after it.
void Element::BuilderUpdate() {
    LogicPosition(builderLevelXY);
    LogicRotation(builderLook);
}

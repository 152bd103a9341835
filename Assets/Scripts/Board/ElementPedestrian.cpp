/*
 * Moves a walker back and forth between its cell and its goal, and lets a moving car hit it on the
 * way. Only the model child is moved, through Place, and the collider sits on that child and
 * travels with it. Runtime sets the phase lengths; UpdateElement then drains one timer at a time
 * and reverses the direction for each new leg. A hit clears the live flag, which freezes the cycle
 * until the flag is set again, as ResetElement does.
 */
#include "Assets/Scripts/Board/ElementPedestrian.h"

#include <algorithm>

#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Builder/BuilderElement.h"
#include "Runtime/Engine/Components/ColliderProxy.h"
#include "Runtime/Engine/Taptic/TapticManager.h"
#include "Runtime/Engine/Types/LayerType.h"
#include "Vantor/Core/Retarget.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/Render/ParticleSystem.h"

using Quorvik::Engine::Direction2D;
using Quorvik::Engine::EffectStopBehavior;
using Vantor::Quaternion;
using Vantor::SceneObject;
using Vantor::Vector3;

namespace {

// The walker's body is well inside its cell: only a car on the cell itself reaches it.
constexpr float BodySize = 0.5f;

}  // namespace

SceneObject* ElementPedestrian::BuildTemplate(const VehicleTemplates::Kind& kind) {
    SceneObject* object = SceneObject::Create(std::string(ElementTypeExtension::ExtToCode(kind.type)));
    object->SetLayer(Quorvik::Engine::LayerType::Default().Index());
    Vantor::Transform* own = object->transform();
    object->AddComponent<Quorvik::Engine::BuilderElement>()->templateIndex = kind.templateIndex;
    auto* pedestrian = object->AddComponent<ElementPedestrian>();

    SceneObject* model = SceneObject::Create(ModelName, own);
    pedestrian->rootModel = model->transform();
    auto* animator = model->AddComponent<Vantor::Animator>();
    animator->AddParameter(WalkParameter, Vantor::Animator::ParameterType::Bool);
    pedestrian->animatorModel = animator;
    auto* body = model->AddComponent<Vantor::BoxCollider>();
    body->SetIsTrigger(true);
    // Centred at half its height of 1, the body spans 0 to 1 upwards and reaches 0.25 to each
    // side.
    body->SetCenter(Vector3(0.0f, 0.5f, 0.0f));
    body->SetSize(Vector3(BodySize, 1.0f, BodySize));
    model->AddComponent<Quorvik::Engine::ColliderProxy>();

    SceneObject* hit = SceneObject::Create(HitName, own);
    hit->AddComponent<Vantor::ParticleSystem>();
    auto* effect = hit->AddComponent<Quorvik::Engine::EffectParticleSystem>();
    effect->OnEditorSerialize();
    pedestrian->hitSystem = effect;
    // Runs after the model is complete, because it searches the children for collider relays and
    // can only point those that already exist.
    pedestrian->OnEditorSerialize();
    return object;
}

ElementPedestrian::ElementPedestrian(const ElementPedestrian& other)
    : Element(other),
      hitSystem(other.hitSystem),
      rootModel(other.rootModel),
      animatorModel(other.animatorModel),
      animatorWalk(other.animatorWalk),
      editorOnlyGoal(other.editorOnlyGoal),
      source(other.sceneObject()) {}

// A fresh copy still refers to parts of the tree it was copied from, so moving its model would
// move the original's. Each reference is swapped for its counterpart in this tree, then source is
// cleared so that later calls return at once. Runtime calls this too, in case the copy has not
// woken.
void ElementPedestrian::Bind() {
    const SceneObject* from = source.get();
    if (from == nullptr) return;
    source.reset();
    SceneObject* to = sceneObject();
    hitSystem = Vantor::Retarget::Of(hitSystem, from, to);
    rootModel = Vantor::Retarget::Of(rootModel, from, to);
    animatorModel = Vantor::Retarget::Of(animatorModel, from, to);
    OnEditorSerialize();
}

void ElementPedestrian::OnEditorSerialize() {
    if (SceneObject* object = sceneObject()) {
        for (auto* relay : object->GetComponentsInChildren<Quorvik::Engine::ColliderProxy>(true)) relay->SetProxy(object);
    }
}

// Set-up and cycle.

void ElementPedestrian::Runtime(Level* level, ProfileElement* profile) {
    Bind();
    Element::Runtime(level, profile);
    const float speed = ProgressSettings::PedestrianSpeed();
    progressWait = ProgressSettings::PedestrianTimeWait();
    progressRotate = ProgressSettings::PedestrianTimeRotate();
    // The time for one unit, which stays in force only without a profile. A speed of zero gives 0
    // instead of a division, and the walk phase is then skipped.
    progressWalk = speed != 0.0f ? 1.0f / speed : 0.0f;
    if (Vantor::Transform* model = rootModel.get()) {
        model->SetLocalPosition(Vector3::zero);
        model->SetLocalRotation(Quaternion::identity);
    }
    // With every timer at 0, the first update goes to the reload branch, which flips the direction
    // to forward, so the first leg starts from the walker's own cell.
    runtimeWalk = runtimeWait = runtimeRotate = 0.0f;
    runtimeForward = false;
    if (auto* hit = hitSystem.get()) {
        hit->transform()->SetLocalPosition(Vector3::zero);
        hit->Stop(EffectStopBehavior::StopAndClear);
    }
    // Needs the goal, so it follows the base call: 3 units at a speed of 1.5 take 2 seconds.
    if (profile != nullptr) progressWalk = speed != 0.0f ? Distance().magnitude() / speed : 0.0f;
}

// The order of the branches is the order of the phases: wait, walk, rotate, reload. Time left over
// when a phase ends is not carried into the next one.
void ElementPedestrian::UpdateElement(float dt) {
    Element::UpdateElement(dt);
    if (!RuntimeLive()) return;
    if (runtimeWait > 0.0f) {
        Place(RuntimeBeginPosition(), RuntimeBeginRotation());
        runtimeWait -= dt;
        Walking(false);
    } else if (runtimeWalk > 0.0f) {
        // With a walk of 2 seconds and 0.5 left, t is 0.75. The pose is set before the timer
        // drops, so the first walking frame is at the start of the leg, and the next phase puts
        // the model exactly at the end.
        const float t = progressWalk > 0.0f ? std::clamp((progressWalk - runtimeWalk) / progressWalk, 0.0f, 1.0f) : 0.0f;
        Place(Vector3::Lerp(RuntimeBeginPosition(), RuntimeEndPosition(), t), RuntimeBeginRotation());
        runtimeWalk -= dt;
        Walking(true);
    } else if (runtimeRotate > 0.0f) {
        // Stays within 0 to 1 without a clamp, since the timer is loaded from progressRotate and
        // then only falls.
        const float t = progressRotate > 0.0f ? (progressRotate - runtimeRotate) / progressRotate : 1.0f;
        Place(RuntimeEndPosition(), Quaternion::Slerp(RuntimeBeginRotation(), RuntimeEndRotation(), t));
        runtimeRotate -= dt;
        Walking(false);
    } else {
        runtimeWalk = progressWalk;
        runtimeWait = progressWait;
        runtimeRotate = progressRotate;
        // Swaps begin and end, so the new leg starts at the place and facing where the last one
        // finished.
        runtimeForward = !runtimeForward;
        Walking(false);
    }
}

// Leaves the timers and the pose alone, so a walker that was hit goes on from the phase where it
// stopped.
void ElementPedestrian::ResetElement() {
    RuntimeLive(true);
    if (auto* hit = hitSystem.get(); hit != nullptr && hit->IsPlaying()) hit->Stop(EffectStopBehavior::StopAndClear);
}

void ElementPedestrian::Walking(bool on) { animatorWalk.SetBool(animatorModel.get(), on); }

void ElementPedestrian::Place(Vector3 position, Quaternion rotation) {
    if (Vantor::Transform* model = rootModel.get()) {
        model->SetLocalPosition(position);
        model->SetLocalRotation(rotation);
    }
}

Vector3 ElementPedestrian::Distance() const {
    return Level::Plane().LookWorldFromDirection(Direction2D::Up) *
           static_cast<float>(GoalTypeExtension::Distance(RuntimeGoal()));
}
Vector3 ElementPedestrian::RuntimeBeginPosition() const { return runtimeForward ? Vector3::zero : Distance(); }
Vector3 ElementPedestrian::RuntimeEndPosition() const { return runtimeForward ? Distance() : Vector3::zero; }
Quaternion ElementPedestrian::DirectionUp() { return Level::Plane().QuaternionFromDirection(Direction2D::Up); }
Quaternion ElementPedestrian::DirectionDown() { return Level::Plane().QuaternionFromDirection(Direction2D::Down); }
Quaternion ElementPedestrian::RuntimeBeginRotation() const { return runtimeForward ? DirectionUp() : DirectionDown(); }
Quaternion ElementPedestrian::RuntimeEndRotation() const { return runtimeForward ? DirectionDown() : DirectionUp(); }

// Hits.

bool ElementPedestrian::CheckOnCollision(const Pair& own, const Pair& other) {
    // The own side by the base tests: the one-pair override is about the other side.
    if (!Element::CheckOnCollision(own) || !CheckOnCollision(other)) return false;
    // The type test has passed by now, so a failed cast means a car without a drive path to ask,
    // and that counts as a hit.
    auto* car = dynamic_cast<ElementVehicle*>(other.first);
    if (car == nullptr) return true;
    // A standing car's collider is on too: only a car driving off or into an obstacle hits.
    return car->IsMoving() && car->DrivePathContains(own.second->position());
}

bool ElementPedestrian::CheckOnCollision(const Pair& pair) {
    return Element::CheckOnCollision(pair) && ElementTypeExtension::IsCar(pair.first->RuntimeType());
}

void ElementPedestrian::FireOnCollision(const Pair& own, const Pair& other) {
    if (auto* hit = hitSystem.get()) {
        // An earlier burst is cleared before the effect moves to the place of this hit.
        hit->Stop(EffectStopBehavior::StopAndClear);
        if (own.second != nullptr) hit->transform()->SetPositionAndRotation(own.second->position(), Quaternion::identity);
        hit->Play();
    }
    RuntimeLive(false);
    // UpdateElement returns early once the walker is not live, so the walk animation has to be
    // switched off here.
    Walking(false);
    Quorvik::Engine::TapticManager::TryVibrate(Quorvik::Engine::VibrateNative::Type::HeavyImpact);
    Quorvik::Engine::AudioManager::TryPlay("car_collide_pedestrian");
    Element::FireOnCollision(own, other);
}

void ElementPedestrian::BuilderUpdate() {
    LogicPosition(builderLevelXY);
    LogicRotation(builderLook);
}

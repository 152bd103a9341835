#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/Board/Settings/ElementType.h"
#include "Assets/Scripts/Board/Settings/GoalType.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Builder/IBuilder.h"
#include "Runtime/Engine/Components/ColliderProxy.h"
#include "Runtime/Engine/Grid/Direction2D.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Math/Vector2Int.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Physics/RaycastHit.h"

class Level;
class ProfileElement;

// The proxy's enter and exit receivers share one signature; these give each its own name.
struct ElementTriggerEnter : Quorvik::Engine::ColliderProxy::ITriggerEnter {
    void OnProxy(Quorvik::Engine::ColliderProxy* relay, Vantor::Collider* other) final { OnTriggerEnterProxy(relay, other); }
    virtual void OnTriggerEnterProxy(Quorvik::Engine::ColliderProxy* relay, Vantor::Collider* other) = 0;
};
struct ElementTriggerExit : Quorvik::Engine::ColliderProxy::ITriggerExit {
    void OnProxy(Quorvik::Engine::ColliderProxy* relay, Vantor::Collider* other) final { OnTriggerExitProxy(relay, other); }
    virtual void OnTriggerExitProxy(Quorvik::Engine::ColliderProxy* relay, Vantor::Collider* other) = 0;
};

// The base of everything that stands on the board: the builder data of its record, the runtime
// state mirrored from its progress record, the lifecycle hooks the level calls, and the
// collision and away protocols with their static events.
class Element : public Quorvik::Engine::GameBehaviour,
                public Quorvik::Engine::IBuilderElement,
                public ElementTriggerEnter,
                public ElementTriggerExit {
public:
    using Callback = std::function<void()>;
    // An element with the transform of the collider that reported it.
    using Pair = std::pair<Element*, Vantor::Transform*>;

    static inline Vantor::Event<Element*, Element*> OnCollision;
    static inline Vantor::Event<Element*, Element*> NonCollision;
    static inline Vantor::Event<Element*, Vantor::Vector3> OnAway;

    // Attaches to a level and its record, or detaches with both empty; resets the runtime state.
    virtual void Runtime(Level* level, ProfileElement* profile);
    virtual void OnRuntimeComplete() {}
    virtual void StartElement() {}
    virtual void FixedElement(float) {}
    virtual void UpdateElement(float) { ProcessAway(false); }
    virtual void OnAwayUpdateElement() {}
    virtual void OnAnyCarMoveStarted() {}
    virtual void StopElement() {}
    virtual void ResetElement() {}
    // Whether this element's template is the one to create for an element of the type.
    virtual bool IsTemplateFor(ElementType type) const = 0;
    virtual void LevelFitted() {}
    virtual Vantor::Transform* BuilderTransform() { return Transform(); }

    virtual Level* RuntimeLevel() const { return runtimeLevel; }
    virtual float RuntimeDeltaUpdate() const;
    virtual float RuntimeDeltaFixed() const;
    virtual ProfileElement* RuntimeProfile() const { return runtimeProfile; }
    virtual ElementType RuntimeType() const { return runtimeType; }
    virtual VehicleType RuntimeVehicle() const { return runtimeVehicle; }
    virtual GoalType RuntimeGoal() const { return runtimeGoal; }
    // With a record the record is the truth: reading takes its flag into the field.
    virtual bool RuntimeLive() const;
    virtual void RuntimeLive(bool value);
    virtual bool RuntimeCrash() const;
    virtual void RuntimeCrash(bool value);
    virtual bool RuntimeCollide() const { return runtimeCollide; }
    virtual void RuntimeCollide(bool value) { runtimeCollide = value; }
    virtual Quorvik::Engine::CostValue RuntimeReward() const;
    virtual int32_t RuntimeParam() const { return runtimeParam; }
    virtual const std::vector<int32_t>& RuntimeParams() const { return runtimeParams; }
    // The cell and look direction on the board plane.
    virtual Vantor::Vector2Int LogicPosition();
    virtual void LogicPosition(Vantor::Vector2Int value);
    virtual Quorvik::Engine::Direction2D LogicRotation();
    virtual void LogicRotation(Quorvik::Engine::Direction2D value);
    virtual Vantor::Vector2Int Size() const { return ElementTypeExtension::SizeTiles(runtimeType); }
    virtual Vantor::Vector3 WorldCenterPosition();
    // A touch ray hit this element; whether the touch was taken.
    virtual bool ProcessTouch(const Vantor::RaycastHit&) { return false; }

    virtual bool CheckOnCollision(const Pair& own, const Pair& other);
    virtual bool CheckOnCollision(const Pair& pair);
    virtual void FireOnCollision(const Pair& own, const Pair& other);
    virtual bool CheckNonCollision(const Pair& own, const Pair& other);
    virtual bool CheckNonCollision(const Pair& pair);
    virtual void FireNonCollision(const Pair& own, const Pair& other);
    // The collider relays: the proxy's and the other collider's elements with their transforms.
    void OnTriggerEnterProxy(Quorvik::Engine::ColliderProxy* relay, Vantor::Collider* other) override;
    void OnTriggerExitProxy(Quorvik::Engine::ColliderProxy* relay, Vantor::Collider* other) override;
    void TriggerEnter(const Pair& own, const Pair& other);
    void TriggerExit(const Pair& own, const Pair& other);
    virtual void ProcessAway(bool force);
    virtual bool CheckAway(Vantor::Vector3& position);
    virtual bool FireAway(Vantor::Vector3 position);
    virtual void WaitCollision(Callback callback) { waitCollision.push_back(std::move(callback)); }
    virtual void WaitNonCollision(Callback callback) { waitNonCollision.push_back(std::move(callback)); }
    virtual void WaitAway(Callback callback) { waitAway.push_back(std::move(callback)); }

    bool Target(Vantor::Transform*& target) override {
        target = nullptr;
        return false;
    }
    bool Settings(std::shared_ptr<Quorvik::Engine::BuilderSettingsElement>& record) override;
    void PreCreate(Quorvik::Engine::IPool&) override {}
    void WillLoad(Quorvik::Engine::IPool&, Quorvik::Engine::BuilderSettingsElement* record) override;
    void DidLoad(Quorvik::Engine::IPool&, Quorvik::Engine::BuilderSettingsElement*,
                 const Quorvik::Engine::BuilderSupport&) override {
        BuilderUpdate();
    }
    void WillSave(Quorvik::Engine::IPool&, Quorvik::Engine::BuilderSettingsElement* record) override;
    void DidSave(Quorvik::Engine::IPool&, Quorvik::Engine::BuilderSettingsElement*,
                 const Quorvik::Engine::BuilderSupport&) override {
        BuilderUpdate();
    }
    void PreDestroy(Quorvik::Engine::IPool&) override {
        builderType = ElementType::None;
        builderGoal = GoalType::None;
    }
    virtual void BuilderUpdate();
    // A pooled copy of a template keeps the template as its colliders' proxy: they are made to
    // stand for this element, or its contacts and taps reach the template.
    void BindColliderProxies();

    int32_t BuilderUid() const { return builderUid; }
    GoalType BuilderGoal() const { return builderGoal; }

    Level* runtimeLevel = nullptr;
    ProfileElement* runtimeProfile = nullptr;
    mutable bool runtimeLive = false;
    mutable bool runtimeCrash = false;
    ElementType runtimeType = ElementType::None;
    GoalType runtimeGoal = GoalType::None;
    VehicleType runtimeVehicle = VehicleType::WhiteSedan;
    bool runtimeCollide = false;
    std::vector<Callback> waitCollision;
    std::vector<Callback> waitNonCollision;
    std::vector<Callback> waitAway;
    bool lastAway = false;
    bool fireAway = false;
    int32_t runtimeParam = 0;
    std::vector<int32_t> runtimeParams;
    int32_t builderUid = 0;
    Vantor::Vector2Int builderLevelXY{};
    Quorvik::Engine::Direction2D builderLook = Quorvik::Engine::Direction2D::Up;
    ElementType builderType = ElementType::None;
    GoalType builderGoal = GoalType::None;
    int32_t builderParam = 0;

private:
    // This element's side and the other collider's element side; false unless both are elements.
    bool Pairs(Quorvik::Engine::ColliderProxy* relay, Vantor::Collider* other, Pair& own, Pair& theirs);
    static void Drain(std::vector<Callback>& callbacks);
};

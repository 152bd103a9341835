#pragma once

#include <memory>

#include "Assets/Scripts/Board/ElementType.h"
#include "Assets/Scripts/Board/GoalType.h"
#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Builder/IBuilder.h"

// The base of everything that stands on the board. So far the state the tiles read and the
// builder hooks, which do nothing here; the lifecycle, touch and collision protocols come with
// the board runtime.
class Element : public Quorvik::Engine::GameBehaviour, public Quorvik::Engine::IBuilderElement {
public:
    // Whether this element's template is the one to create for an element of the type.
    virtual bool IsTemplateFor(ElementType type) const = 0;
    // Kind in play, and whether the element is still on the board and in play.
    virtual ElementType RuntimeType() const { return runtimeType; }
    virtual bool RuntimeLive() const { return runtimeLive; }

    bool Target(Vantor::Transform*& target) override {
        target = Transform();
        return target != nullptr;
    }
    void PreCreate(Quorvik::Engine::IPool&) override {}
    void WillLoad(Quorvik::Engine::IPool&, Quorvik::Engine::BuilderSettingsElement*) override {}
    void DidLoad(Quorvik::Engine::IPool&, Quorvik::Engine::BuilderSettingsElement*,
                 const Quorvik::Engine::BuilderSupport&) override {}
    bool Settings(std::shared_ptr<Quorvik::Engine::BuilderSettingsElement>&) override { return false; }
    void WillSave(Quorvik::Engine::IPool&, Quorvik::Engine::BuilderSettingsElement*) override {}
    void DidSave(Quorvik::Engine::IPool&, Quorvik::Engine::BuilderSettingsElement*,
                 const Quorvik::Engine::BuilderSupport&) override {}
    void PreDestroy(Quorvik::Engine::IPool&) override {}

    bool runtimeLive = false;
    bool runtimeCrash = false;
    ElementType runtimeType = ElementType::None;
    GoalType runtimeGoal = GoalType::None;
};

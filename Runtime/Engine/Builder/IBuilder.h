#pragma once

#include <functional>
#include <memory>

#include "Runtime/Engine/Builder/BuilderSettingsEditor.h"
#include "Runtime/Engine/Builder/BuilderSettingsElement.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

class BuilderSupport;

// The board's hooks around a build, implemented by the level.
class IBuilderEditor {
public:
    virtual ~IBuilderEditor() = default;
    virtual bool Parent(Vantor::Transform*& parent) = 0;
    virtual void PreCreate(IPool& pool) = 0;
    virtual void WillLoad(IPool& pool, BuilderSettingsEditor* builder) = 0;
    virtual void DidLoad(IPool& pool, BuilderSettingsEditor* builder) = 0;
    virtual void WillSave(IPool& pool, BuilderSettingsEditor* builder) = 0;
    virtual void DidSave(IPool& pool, BuilderSettingsEditor* builder) = 0;
    virtual void PostDestroy(IPool& pool) = 0;
};

// An element's hooks, implemented by every board element.
class IBuilderElement {
public:
    virtual ~IBuilderElement() = default;
    virtual bool Target(Vantor::Transform*& target) = 0;
    virtual void PreCreate(IPool& pool) = 0;
    virtual void WillLoad(IPool& pool, BuilderSettingsElement* record) = 0;
    virtual void DidLoad(IPool& pool, BuilderSettingsElement* record, const BuilderSupport& support) = 0;
    // True when the element supplies its own record.
    virtual bool Settings(std::shared_ptr<BuilderSettingsElement>& record) = 0;
    virtual void WillSave(IPool& pool, BuilderSettingsElement* record) = 0;
    virtual void DidSave(IPool& pool, BuilderSettingsElement* record, const BuilderSupport& support) = 0;
    virtual void PreDestroy(IPool& pool) = 0;
};

// Where the records of a level come from: the current level's progress answers, maybe later.
class IBuilderProfile {
public:
    virtual ~IBuilderProfile() = default;
    virtual void Settings(std::function<void(BuilderSettingsEditor*)> callback) = 0;
};

}  // namespace Quorvik::Engine

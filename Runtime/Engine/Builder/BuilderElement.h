#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Builder/IBuilder.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

// On every element template: which template it came from, its uid in the level, and the
// element hooks it forwards to.
class BuilderElement : public Vantor::Cloneable<BuilderElement, GameBehaviour> {
public:
    Vantor::Ref<Vantor::SceneObject> element;
    int32_t templateIndex = 0;
    int32_t uid = 0;

    virtual int32_t TemplateIndex() const { return templateIndex; }
    virtual int32_t Uid() const { return uid; }
    virtual void PreLoad(IPool& pool);
    // Copies the record's template index and uid.
    virtual void Settings(const BuilderSettingsElement& record);
    virtual void Load(IPool& pool, BuilderSettingsElement* record, const BuilderSupport& support);
    // The element's record: its hooks' own or a new one, reconciled with this component.
    virtual void Settings(std::shared_ptr<BuilderSettingsElement>& record);
    virtual void Save(IPool& pool, BuilderSettingsElement* record, const BuilderSupport& support);
    virtual void PreDestroy(IPool& pool);

    bool TryGetBuilderElement(IBuilderElement*& hooks) const;
    bool TryGetTransformElement(Vantor::Transform*& transform);
    bool TryGetBuilderComponent(Vantor::Component*& component) const;

};

// The elements of one load or save pass.
class BuilderSupport {
public:
    explicit BuilderSupport(std::vector<BuilderElement*> elements) : elements(std::move(elements)) {}
    std::vector<BuilderElement*> elements;
    // Not 0 and held by exactly one element of the pass.
    bool CorrectUid(int32_t uid) const;
};

}  // namespace Quorvik::Engine

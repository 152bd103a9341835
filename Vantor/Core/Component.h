#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Vantor/Core/Object.h"

namespace Vantor {

class SceneObject;
class Transform;

// A part of a scene object. Copies (Instantiate) go through Clone; a component without one
// is skipped with a log line (derive from Cloneable<T, Base> to get it).
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}

    const std::string& name() const override;
    void SetName(std::string name) override;
    SceneObject* sceneObject() const { return sceneObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    std::string ToString() const override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& result) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

protected:
    void DestroyNow() override;

private:
    friend class SceneObject;
    SceneObject* sceneObject_ = nullptr;
};

}  // namespace Vantor

#include "Vantor/Core/SceneObject.h"

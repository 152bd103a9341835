#pragma once

#include <string>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"

namespace Quorvik::Engine::PoolKit {

// A board element: its template index is what a level asks the pool for.
class Element : public Vantor::Cloneable<Element, Vantor::Behaviour> {
public:
    int kind = 0;
};
class Other : public Vantor::Cloneable<Other, Vantor::Behaviour> {};

// Registers the template "Pools/<name>" with an Element of that kind.
inline void Template(const std::string& name, int kind) {
    Vantor::Templates::Register("Pools/" + name, [name, kind] {
        auto* object = Vantor::SceneObject::Create(name);
        object->AddComponent<Element>()->kind = kind;
        return object;
    });
}

}  // namespace Quorvik::Engine::PoolKit

#pragma once

#include <memory>

#include "Vantor/Core/Component.h"

namespace Vantor {

// Gives a component a Clone that copy-constructs it: class Foo : public Cloneable<Foo, Behaviour>.
template <class Derived, class Base>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Vantor

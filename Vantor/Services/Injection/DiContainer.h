#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace Vantor {

// A small dependency-injection container: a contract bound to one class is resolved to a
// single shared instance, created on first use. Main thread only.
class DiContainer {
public:
    template <class Contract, class Impl>
    void BindSingle() {
        bindings_[std::type_index(typeid(Contract))] = Binding{
            [] { return std::shared_ptr<void>(std::static_pointer_cast<Contract>(std::make_shared<Impl>())); }, {}};
    }
    template <class Contract>
    bool HasBinding() const {
        return bindings_.count(std::type_index(typeid(Contract))) > 0;
    }
    // Null when the contract is not bound.
    template <class Contract>
    std::shared_ptr<Contract> Resolve() {
        auto it = bindings_.find(std::type_index(typeid(Contract)));
        if (it == bindings_.end()) return nullptr;
        if (!it->second.instance) it->second.instance = it->second.create();
        return std::static_pointer_cast<Contract>(it->second.instance);
    }

private:
    struct Binding {
        std::function<std::shared_ptr<void>()> create;
        std::shared_ptr<void> instance;
    };
    std::map<std::type_index, Binding> bindings_;
};

// A group of bindings installed into a container.
class DiInstaller {
public:
    virtual ~DiInstaller() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

}  // namespace Vantor

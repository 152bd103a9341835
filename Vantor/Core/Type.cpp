#include "Vantor/Core/Type.h"

#include <memory>
#include <mutex>

namespace Vantor {
namespace {

struct Registry {
    std::mutex lock;
    std::vector<std::unique_ptr<Type>> types;
};

Registry& Shared() {
    static Registry r;
    return r;
}

}  // namespace

bool Type::IsA(const Type& base) const {
    for (const Type* t = this; t; t = t->base_)
        if (t == &base) return true;
    return false;
}

const Type& Type::Register(std::string name, std::string fullName, const Type* base, std::type_index cpp) {
    auto& r = Shared();
    std::lock_guard guard(r.lock);
    for (auto& t : r.types)
        if (t->cpp_ == cpp) return *t;
    r.types.push_back(std::unique_ptr<Type>(new Type(std::move(name), std::move(fullName), base, cpp)));
    return *r.types.back();
}

const Type* Type::Find(std::string_view name) {
    auto& r = Shared();
    std::lock_guard guard(r.lock);
    for (auto& t : r.types)
        if (t->fullName_ == name) return t.get();
    for (auto& t : r.types)
        if (t->name_ == name) return t.get();
    return nullptr;
}

const Type* Type::Of(std::type_index cpp) {
    auto& r = Shared();
    std::lock_guard guard(r.lock);
    for (auto& t : r.types)
        if (t->cpp_ == cpp) return t.get();
    return nullptr;
}

std::vector<const Type*> Type::All() {
    auto& r = Shared();
    std::lock_guard guard(r.lock);
    std::vector<const Type*> all;
    for (auto& t : r.types) all.push_back(t.get());
    return all;
}

}  // namespace Vantor

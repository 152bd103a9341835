#pragma once

#include <memory>

namespace Vantor {

class Object;

namespace detail {
// Shared by an object and every handle to it; cleared when the object's memory goes.
struct Anchor {
    Object* object = nullptr;
    bool destroyed = false;
};
}  // namespace detail

// A weak handle to an engine object: get() is null once the object is destroyed (or freed),
// so holders never touch freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object);  // defined in Object.h
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : anchor_(other.anchor_), ptr_(other.ptr_) {}

    T* get() const { return anchor_ && anchor_->object && !anchor_->destroyed ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        anchor_.reset();
        ptr_ = nullptr;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<detail::Anchor> anchor_;
    T* ptr_ = nullptr;
};

}  // namespace Vantor

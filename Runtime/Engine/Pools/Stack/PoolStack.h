#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quorvik::Engine {

// Leases of short-lived working objects. A lease returns its unit to the pool when disposed or
// destroyed, so a scope that takes one gives it back however the scope is left. Leases are
// move-only: one unit, one return. Pools take no lock: one thread at a time.
class PoolStack {
public:
    template <typename T>
    class Pool;
    template <typename T>
    class Stack;
};

template <typename T>
class PoolStack::Stack {
public:
    Stack() = default;
    Stack(PoolStack::Pool<T>* owner, std::unique_ptr<T> unit) : owner(owner), unit(std::move(unit)) {}
    Stack(Stack&& other) noexcept : owner(other.owner), unit(std::move(other.unit)) { other.owner = nullptr; }
    Stack& operator=(Stack&& other) noexcept {
        if (this != &other) {
            Dispose();
            owner = other.owner;
            unit = std::move(other.unit);
            other.owner = nullptr;
        }
        return *this;
    }
    Stack(const Stack&) = delete;
    Stack& operator=(const Stack&) = delete;
    ~Stack() { Dispose(); }

    T& Unit() const { return *unit; }
    bool Leased() const { return unit != nullptr; }
    T* operator->() const { return unit.get(); }
    // Returns the unit; a second call does nothing.
    void Dispose() {
        if (unit && owner != nullptr) owner->Push(std::move(unit));
        unit.reset();
        owner = nullptr;
    }

private:
    PoolStack::Pool<T>* owner = nullptr;
    std::unique_ptr<T> unit;
};

template <typename T>
class PoolStack::Pool {
public:
    using New = std::function<std::unique_ptr<T>()>;
    using Action = std::function<void(T&)>;

    explicit Pool(New unitNew, Action unitPop = nullptr, Action unitPush = nullptr)
        : unitNew(std::move(unitNew)), unitPop(std::move(unitPop)), unitPush(std::move(unitPush)) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // Leases a unit; it is also given through element.
    PoolStack::Stack<T> Stack(T*& element) {
        std::unique_ptr<T> unit = Pop();
        element = unit.get();
        return PoolStack::Stack<T>(this, std::move(unit));
    }
    PoolStack::Stack<T> Stack() {
        T* element = nullptr;
        return Stack(element);
    }
    // Returns a unit without a lease.
    void Stack(std::unique_ptr<T> element) { Push(std::move(element)); }

    // The most recently returned idle unit, or a new one.
    std::unique_ptr<T> Pop() {
        std::unique_ptr<T> unit;
        if (!unitArray.empty()) {
            unit = std::move(unitArray.back());
            unitArray.pop_back();
        } else if (unitNew) {
            unit = unitNew();
        } else if constexpr (std::is_default_constructible_v<T>) {
            unit = std::make_unique<T>();
        }
        if (!unit) return unit;
        if (unitPop) unitPop(*unit);
        return unit;
    }
    void Push(std::unique_ptr<T> unit) {
        if (!unit) return;
        if (unitPush) unitPush(*unit);
        unitArray.push_back(std::move(unit));
    }
    std::size_t IdleCount() const { return unitArray.size(); }

private:
    std::vector<std::unique_ptr<T>> unitArray;
    New unitNew;
    Action unitPop;
    Action unitPush;
};

}  // namespace Quorvik::Engine

#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

namespace Quorvik::Engine {

// What rewinding a cursor in place answers: it is not supported.
enum class ReflectionResult { Ok, NotSupported };

// A lazy sequence: it holds only how to start a cursor. Each enumeration gets a fresh cursor
// of its own, and a cursor reads its source only when it steps.
template <typename Item>
class ReflectionSequence {
public:
    // Gives the next item and true, or false at the end.
    using Step = std::function<bool(Item&)>;
    // Makes a cursor's step; must read nothing itself.
    using Start = std::function<Step()>;

    // The absent sequence: yields nothing.
    ReflectionSequence() = default;
    explicit ReflectionSequence(Start start) : start(std::move(start)) {}

    bool Absent() const { return !start; }

    class Cursor {
    public:
        bool MoveNext() {
            if (step && step(current)) return true;
            step = nullptr;  // ended: the inner cursors go now
            current = Item{};
            return false;
        }
        const Item& Current() const { return current; }
        // Cursors only go forward; enumerate the sequence again to start over.
        ReflectionResult Reset() { return ReflectionResult::NotSupported; }

    private:
        friend class ReflectionSequence;
        explicit Cursor(Step step) : step(std::move(step)) {}
        Step step;
        Item current{};
    };

    Cursor GetEnumerator() const { return Cursor(start ? start() : Step()); }

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        using pointer = const Item*;
        using reference = const Item&;

        iterator() = default;
        const Item& operator*() const { return cursor->Current(); }
        const Item* operator->() const { return &cursor->Current(); }
        iterator& operator++() {
            if (cursor && !cursor->MoveNext()) cursor = nullptr;
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& a, const iterator& b) { return a.cursor == b.cursor; }

    private:
        friend class ReflectionSequence;
        explicit iterator(std::shared_ptr<Cursor> cursor) : cursor(std::move(cursor)) { ++*this; }
        std::shared_ptr<Cursor> cursor;
    };

    iterator begin() const { return iterator(std::make_shared<Cursor>(GetEnumerator())); }
    iterator end() const { return iterator(); }

private:
    Start start;
};

}  // namespace Quorvik::Engine

#pragma once

#include <cstdint>
#include <vector>

namespace Quorvik::Engine {

// A ring of fixed capacity (at least 1) that keeps the most recent items; item 0 is the oldest.
template <typename T>
class CircularCollection {
public:
    explicit CircularCollection(int32_t capacity) : buffer(capacity < 1 ? 1 : static_cast<std::size_t>(capacity)) {}

    int32_t Capacity() const { return static_cast<int32_t>(buffer.size()); }
    int32_t Size() const { return size; }
    bool IsFull() const { return size == Capacity(); }
    bool IsEmpty() const { return size == 0; }

    // Outside 0..Size-1 the answer is a default item rather than a fault.
    const T& operator[](int32_t index) const {
        if (index < 0 || index >= size) return none;
        int32_t slot = start + index;
        if (index >= Capacity() - start) slot -= Capacity();
        return buffer[static_cast<std::size_t>(slot)];
    }

    void PushBack(T item) {
        bool full = IsFull();
        buffer[static_cast<std::size_t>(end)] = std::move(item);
        end = end + 1 == Capacity() ? 0 : end + 1;
        if (full)
            start = end;
        else
            ++size;
    }

private:
    std::vector<T> buffer;
    int32_t start = 0;
    int32_t end = 0;
    int32_t size = 0;
    T none{};
};

}  // namespace Quorvik::Engine

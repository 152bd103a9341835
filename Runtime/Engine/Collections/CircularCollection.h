#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

// A ring of fixed capacity that keeps the most recent items, dropping the oldest when full.
// Not synchronised: users that push from several threads serialise pushes and reads.
template <typename T>
class CircularCollection {
public:
    // Checks capacity >= 1 and that the items fit; on failure false with the error text.
    static bool TryNew(int32_t capacity, std::vector<T> items, CircularCollection& ring, std::string& error) {
        if (capacity < 1) {
            error = "Circular buffer cannot have negative or zero capacity. (Parameter 'capacity')";
            return false;
        }
        if (items.size() > static_cast<std::size_t>(capacity)) {
            error = "Too many items to fit circular buffer (Parameter 'items')";
            return false;
        }
        error.clear();
        ring = CircularCollection(capacity, std::move(items), 0);
        return true;
    }

    // For fixed capacities; a bad capacity or too many items logs the error and keeps a ring
    // of capacity max(1, capacity) holding the newest items that fit.
    explicit CircularCollection(int32_t capacity = 1, std::vector<T> items = {}) {
        std::string error;
        if (TryNew(capacity, items, *this, error)) {
            return;
        }
        ValueLog::Error("CircularCollection", "Check logic " + error);
        const int32_t fixed = capacity < 1 ? 1 : capacity;
        if (items.size() > static_cast<std::size_t>(fixed)) {
            items.erase(items.begin(), items.end() - fixed);
        }
        *this = CircularCollection(fixed, std::move(items), 0);
    }

    int32_t Capacity() const { return static_cast<int32_t>(buffer_.size()); }
    int32_t Size() const { return size_; }
    bool IsFull() const { return size_ == Capacity(); }
    bool IsEmpty() const { return size_ == 0; }

    // The index-th oldest item; outside 0 .. Size - 1 false with the error text.
    bool TryItem(int32_t index, T& item, std::string& error) const {
        if (IsEmpty()) {
            error = "Cannot access index " + std::to_string(index) + ". Buffer is empty";
            return false;
        }
        if (index < 0 || index >= size_) {
            error = "Cannot access index " + std::to_string(index) + ". Buffer size is " + std::to_string(size_);
            return false;
        }
        error.clear();
        item = buffer_[InternalIndex(index)];
        return true;
    }

    // The index-th oldest item; a bad index logs the error and gives the default item.
    T operator[](int32_t index) const {
        T item{};
        std::string error;
        if (!TryItem(index, item, error)) {
            ValueLog::Error("CircularCollection", "Check logic " + error);
            return T{};
        }
        return item;
    }

    void PushBack(T item) {
        const bool full = IsFull();
        buffer_[end_] = std::move(item);
        Increment(end_);
        if (full) {
            start_ = end_;
        } else {
            ++size_;
        }
    }

private:
    CircularCollection(int32_t capacity, std::vector<T> items, int) : buffer_(static_cast<std::size_t>(capacity)) {
        size_ = static_cast<int32_t>(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            buffer_[i] = std::move(items[i]);
        }
        start_ = 0;
        end_ = size_ == capacity ? 0 : size_;
    }

    void Increment(int32_t& index) const {
        if (++index == Capacity()) {
            index = 0;
        }
    }

    int32_t InternalIndex(int32_t index) const {
        return start_ + (index < Capacity() - start_ ? index : index - Capacity());
    }

    std::vector<T> buffer_;
    int32_t start_ = 0;
    int32_t end_ = 0;
    int32_t size_ = 0;
};

}  // namespace Quorvik::Engine

#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Engine/Values/ValueLog.h"
#include "Vantor/Math/Vector2Int.h"

namespace Quorvik::Engine {

// Matrix2D<> is the rectangular frame of a grid (size and offset) with its conversions between
// logical positions and flat cell indices; Matrix2D<T> adds sparse element storage.
template <typename T = void>
class Matrix2D;

template <>
class Matrix2D<void> {
public:
    // A frame of size (0, 0) at (0, 0), shared.
    static const Matrix2D& Empty();

    // A negative size component is stored as 0; the offset is the logical position of the first cell.
    Matrix2D(Vantor::Vector2Int size, Vantor::Vector2Int offset);
    // Centred: offset (-(size.x / 2), -(size.y / 2)) truncating, from the size as given; else (0, 0).
    Matrix2D(Vantor::Vector2Int size, bool centre);

    Vantor::Vector2Int Size() const { return size_; }
    int32_t Count() const { return count_; }
    Vantor::Vector2Int Zero() const { return offset_; }
    Vantor::Vector2Int One() const { return {offset_.x + size_.x - 1, offset_.y + size_.y - 1}; }

    // Indices: Clamp to 0 .. Count - 1 (0 for an empty frame); Repeat wraps (0 for an empty frame).
    int32_t Clamp(int32_t indexPosition) const;
    int32_t Repeat(int32_t indexPosition) const;
    // Positions per component; an axis of size 0 yields the offset.
    Vantor::Vector2Int Clamp(Vantor::Vector2Int logicalPosition) const;
    Vantor::Vector2Int Repeat(Vantor::Vector2Int logicalPosition) const;
    bool Inside(Vantor::Vector2Int logicalPosition) const;

    // (-1, -1) for a negative index or a frame of width 0.
    Vantor::Vector2Int LogicalPosition(int32_t indexPosition) const;
    // -1 for a position left of, above or right of the frame (a position right of the last
    // column names no cell; it does not wrap into a later row). A position below the frame
    // gives an index of Count or more, which no cell has either.
    int32_t IndexPosition(Vantor::Vector2Int logicalPosition) const;

private:
    Vantor::Vector2Int size_;
    Vantor::Vector2Int offset_;
    int32_t count_;
};

template <typename T>
class Matrix2D : public Matrix2D<void> {
public:
    Matrix2D(Vantor::Vector2Int size, Vantor::Vector2Int offset) : Matrix2D<void>(size, offset) { Reserve(); }
    Matrix2D(Vantor::Vector2Int size, bool centre) : Matrix2D<void>(size, centre) { Reserve(); }

    // The stored element, or the default element when the index holds none.
    const T& operator[](int32_t indexPosition) const {
        const int32_t at = IndexOf(indexPosition);
        return at < 0 ? Default() : elements_[static_cast<std::size_t>(at)];
    }
    const T& operator[](Vantor::Vector2Int logicalPosition) const { return (*this)[IndexPosition(logicalPosition)]; }

    // Replaces the element of a stored index or appends the pair. An index that names no cell
    // (outside 0 .. Count - 1) is refused with a "Check logic" error.
    void Set(int32_t indexPosition, T value) {
        const int32_t at = IndexOf(indexPosition);
        if (at >= 0) {
            elements_[static_cast<std::size_t>(at)] = std::move(value);
            return;
        }
        if (indexPosition < 0 || indexPosition >= Count()) {
            ValueLog::Error("Matrix2D", "Check logic write outside matrix index:<" + std::to_string(indexPosition) + ">");
            return;
        }
        indexes_.push_back(indexPosition);
        elements_.push_back(std::move(value));
        if (!slots_.empty()) slots_[static_cast<std::size_t>(indexPosition)] = static_cast<int32_t>(elements_.size() - 1);
    }
    void Set(Vantor::Vector2Int logicalPosition, T value) { Set(IndexPosition(logicalPosition), std::move(value)); }

    // True for an index of a cell (0 .. Count - 1), with its element or the default.
    bool TryElement(int32_t indexPosition, T& element) const {
        if (indexPosition >= 0 && indexPosition < Count()) {
            element = (*this)[indexPosition];
            return true;
        }
        element = T{};
        return false;
    }
    bool TryElement(Vantor::Vector2Int logicalPosition, T& element) const {
        return TryElement(IndexPosition(logicalPosition), element);
    }

    template <typename Predicate>
    bool FindElement(Predicate predicate) const {
        int32_t index = -1;
        return FindElement(predicate, index);
    }
    // `index` is the position in storage order (not a flat index), -1 when none matches.
    template <typename Predicate>
    bool FindElement(Predicate predicate, int32_t& index) const {
        for (std::size_t i = 0; i < elements_.size(); ++i) {
            if (predicate(elements_[i])) {
                index = static_cast<int32_t>(i);
                return true;
            }
        }
        index = -1;
        return false;
    }

    // The stored elements in the order their cells were first written; no copy.
    const std::vector<T>& SliceElements() const { return elements_; }

private:
    static const T& Default() {
        static const T none{};
        return none;
    }

    void Reserve() {
        // Pre-sized so writing every cell once never regrows; a frame from a damaged level file
        // must not reserve without bound, so very large frames grow as they are written.
        const std::size_t capacity = static_cast<std::size_t>(std::min(Count(), 1 << 16));
        indexes_.reserve(capacity);
        elements_.reserve(capacity);
        // Frames of that bound also get a slot per cell, so a lookup does not scan the stored list.
        if (Count() > 0 && Count() <= 1 << 16) slots_.assign(static_cast<std::size_t>(Count()), -1);
    }

    int32_t IndexOf(int32_t indexPosition) const {
        if ((indexPosition < 0 || indexPosition >= Count()) && ValueLog::Debug()) {
            ValueLog::Warning("Matrix2D", "Overflow matrix count:<" + std::to_string(Count()) + "> size:<" + Text(Size()) +
                                              "> zero:<" + Text(Zero()) + "> one:<" + Text(One()) + ">");
        }
        if (!slots_.empty()) {
            return indexPosition < 0 || indexPosition >= Count() ? -1 : slots_[static_cast<std::size_t>(indexPosition)];
        }
        for (std::size_t i = 0; i < indexes_.size(); ++i) {
            if (indexes_[i] == indexPosition) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }

    static std::string Text(Vantor::Vector2Int v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

    std::vector<int32_t> indexes_;
    std::vector<T> elements_;
    // Storage position of each cell's element, -1 for none; empty for very large frames.
    std::vector<int32_t> slots_;
};

}  // namespace Quorvik::Engine

/*
 * Maps logical positions to row-major flat indices and back for a rectangular frame, and clamps,
 * wraps or tests values against it. Differences from the offset are taken in 64 bits, so positions
 * near the int32 limits do not overflow before they are compared.
 */
#include "Runtime/Engine/Grid/Matrix2D.h"

#include <algorithm>
#include <limits>

namespace Quorvik::Engine {

namespace {

// The product is formed in 64 bits and capped: 65536 by 65536 gives 2147483647 instead of wrapping
// to 0.
int32_t CountOf(Vantor::Vector2Int size) {
    const int64_t count = static_cast<int64_t>(size.x) * static_cast<int64_t>(size.y);
    return static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max()));
}

// The remainder of a negative value is negative in C++, so size is added and the remainder taken
// again: -1 with size 5 goes to -1, 4, 4. The size must not be 0; both callers check that first.
int32_t Wrap(int64_t value, int64_t size) { return static_cast<int32_t>(((value % size) + size) % size); }

}  // namespace

const Matrix2D<void>& Matrix2D<void>::Empty() {
    static const Matrix2D<void> empty(Vantor::Vector2Int(0, 0), Vantor::Vector2Int(0, 0));
    return empty;
}

Matrix2D<void>::Matrix2D(Vantor::Vector2Int size, Vantor::Vector2Int offset)
    : size_(std::max(0, size.x), std::max(0, size.y)), offset_(offset), count_(CountOf(size_)) {}

Matrix2D<void>::Matrix2D(Vantor::Vector2Int size, bool centre)
    : Matrix2D(size, centre ? Vantor::Vector2Int(-(size.x / 2), -(size.y / 2)) : Vantor::Vector2Int(0, 0)) {}

int32_t Matrix2D<void>::Clamp(int32_t indexPosition) const {
    // The outer max must come last: an empty frame has count - 1 = -1, which it lifts to 0.
    return std::max(0, std::min(indexPosition, count_ - 1));
}

int32_t Matrix2D<void>::Repeat(int32_t indexPosition) const {
    return count_ == 0 ? 0 : Wrap(indexPosition, count_);
}

Vantor::Vector2Int Matrix2D<void>::Clamp(Vantor::Vector2Int p) const {
    auto axis = [](int32_t value, int32_t offset, int32_t size) {
        const int64_t d = static_cast<int64_t>(value) - offset;
        return static_cast<int32_t>(offset + std::max<int64_t>(0, std::min<int64_t>(d, size - 1)));
    };
    return {axis(p.x, offset_.x, size_.x), axis(p.y, offset_.y, size_.y)};
}

Vantor::Vector2Int Matrix2D<void>::Repeat(Vantor::Vector2Int p) const {
    auto axis = [](int32_t value, int32_t offset, int32_t size) {
        if (size == 0) {
            return offset;
        }
        return static_cast<int32_t>(offset + Wrap(static_cast<int64_t>(value) - offset, size));
    };
    return {axis(p.x, offset_.x, size_.x), axis(p.y, offset_.y, size_.y)};
}

bool Matrix2D<void>::Inside(Vantor::Vector2Int p) const {
    const int64_t dx = static_cast<int64_t>(p.x) - offset_.x;
    const int64_t dy = static_cast<int64_t>(p.y) - offset_.y;
    return dx >= 0 && dx < size_.x && dy >= 0 && dy < size_.y;
}

Vantor::Vector2Int Matrix2D<void>::LogicalPosition(int32_t indexPosition) const {
    if (indexPosition < 0 || size_.x == 0) {
        return {-1, -1};
    }
    // In a 4 by 4 frame at (-2, -2), index 11 has column 3 and row 2, giving (1, 0). There is no
    // upper check: index 16 gives (-2, 2), just below the frame.
    return {offset_.x + indexPosition % size_.x, offset_.y + indexPosition / size_.x};
}

int32_t Matrix2D<void>::IndexPosition(Vantor::Vector2Int p) const {
    const int64_t dx = static_cast<int64_t>(p.x) - offset_.x;
    const int64_t dy = static_cast<int64_t>(p.y) - offset_.y;
    if (dx < 0 || dy < 0 || dx >= size_.x) {
        return -1;
    }
    const int64_t index = dx + static_cast<int64_t>(size_.x) * dy;
    return static_cast<int32_t>(std::min<int64_t>(index, std::numeric_limits<int32_t>::max()));
}

}  // namespace Quorvik::Engine

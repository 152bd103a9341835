#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Runtime/Engine/Grid/Field2D.h"
#include "Runtime/Engine/Grid/Matrix2D.h"
#include "Runtime/Engine/Grid/Plane2D.h"
#include "Vantor/Math/Bounds.h"
#include "Vantor/Math/Vector2Int.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// Grid2D<> places a frame in the world through a plane, with a rule for positions outside the
// frame; Grid2D<T> adds the element matrix. Neither changes its frame after construction.
template <typename T = void>
class Grid2D;

template <>
class Grid2D<void> {
public:
    Grid2D(const Matrix2D<void>& matrix, const Plane2D& plane, Field2D field);
    virtual ~Grid2D() = default;

    const Plane2D& Plane() const { return plane_; }
    Field2D Field() const { return field_; }
    const Matrix2D<void>& Matrix() const { return matrix_; }
    int32_t Count() const { return matrix_.Count(); }
    // The frame's corner cells whose world positions are lowest and highest along both plane axes.
    Vantor::Vector2Int Min() const { return min_; }
    Vantor::Vector2Int Max() const { return max_; }

    Vantor::Vector3 PhysicalPosition(Vantor::Vector2Int logicalPosition) const;
    Vantor::Vector3 PhysicalPosition(int32_t indexPosition) const;
    Vantor::Vector2Int LogicalPosition(Vantor::Vector3 physicalPosition) const;
    Vantor::Vector2Int LogicalPosition(Vantor::Vector2Int logicalPosition) const;
    // The inside test after the field rule; with None the plain test before reading a cell.
    bool FieldPosition(Vantor::Vector2Int logicalPosition) const;
    // The box spanning the world positions of two corner cells (cell centres, not edges).
    Vantor::Bounds BoundsPositions(const std::pair<Vantor::Vector2Int, Vantor::Vector2Int>& logic) const;

private:
    Matrix2D<void> matrix_;
    Plane2D plane_;
    Field2D field_;
    Vantor::Vector2Int min_;
    Vantor::Vector2Int max_;
};

template <typename T>
class Grid2D : public Grid2D<void> {
public:
    Grid2D(std::shared_ptr<Matrix2D<T>> matrix, const Plane2D& plane, Field2D field)
        : Grid2D<void>(*matrix, plane, field), matrix_(std::move(matrix)) {}
    Grid2D(Vantor::Vector2Int size, const Plane2D& plane, Field2D field, bool centre)
        : Grid2D(std::make_shared<Matrix2D<T>>(size, centre), plane, field) {}
    Grid2D(Vantor::Vector2Int size, Vantor::Vector2Int offset, const Plane2D& plane, Field2D field)
        : Grid2D(std::make_shared<Matrix2D<T>>(size, offset), plane, field) {}

    Matrix2D<T>& Elements() { return *matrix_; }
    const Matrix2D<T>& Elements() const { return *matrix_; }

    const T& operator[](Vantor::Vector2Int logicPosition) const { return (*matrix_)[LogicalPosition(logicPosition)]; }
    void Set(Vantor::Vector2Int logicPosition, T value) { matrix_->Set(LogicalPosition(logicPosition), std::move(value)); }

    bool TryElement(Vantor::Vector2Int logicPosition, T& element) const {
        return matrix_->TryElement(LogicalPosition(logicPosition), element);
    }
    bool TryElement(Vantor::Vector3 physicalPosition, T& element) const {
        return matrix_->TryElement(LogicalPosition(physicalPosition), element);
    }
    template <typename Predicate>
    bool FindElement(Predicate predicate) const {
        return matrix_->FindElement(predicate);
    }
    const std::vector<T>& SliceElements() const { return matrix_->SliceElements(); }

private:
    std::shared_ptr<Matrix2D<T>> matrix_;
};

}  // namespace Quorvik::Engine

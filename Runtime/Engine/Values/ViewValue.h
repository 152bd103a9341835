#pragma once

#include <cstdint>

#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector2.h"

namespace Quorvik::Engine {

// An inner area of a screen given by its insets from the four edges of the whole area.
// Every view is fitted when built: a negative dimension becomes 0, and when two opposite
// insets together exceed the dimension both give up half the excess.
struct ViewValue {
    // The corner coordinates are measured from: x grows away from its vertical edge, y away from its horizontal edge.
    enum class SpaceType : int32_t { LeftBottom = 0, LeftTop = 1, RightBottom = 2, RightTop = 3 };

    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    Vantor::Vector2 dimension;

    ViewValue() = default;
    ViewValue(Vantor::Vector2 dimension, float left, float right, float top, float bottom);

    // The view whose inner area is `layout`, given in the coordinates of corner `space`.
    static ViewValue New(Vantor::Vector2 dimension, SpaceType space, const Vantor::Rect& layout);
    static ViewValue New(Vantor::Vector2 dimension, SpaceType space, Vantor::Vector2 origin, Vantor::Vector2 size);

    Vantor::Vector2 Dimension() const { return dimension; }
    Vantor::Vector2 Size() const;
    Vantor::Vector2 Origin(SpaceType space) const;
    Vantor::Rect Layout(SpaceType space) const;
    Vantor::Vector2 Center(SpaceType space) const;
    // Negative insets raised to 0, then fitted.
    ViewValue Subtract() const;
    // `parentView` (in this view's whole area) expressed inside this view's inner area.
    ViewValue TransformToChild(const ViewValue& parentView) const;
    // `childView` (inside this view's inner area) expressed in this view's whole area.
    ViewValue TransformToParent(const ViewValue& childView) const;
    ViewValue TransformToChild(SpaceType parentSpace, const Vantor::Rect& parentValue) const;
    Vantor::Rect TransformToChild(SpaceType parentSpace, const Vantor::Rect& parentValue, SpaceType childSpace) const;
};

}  // namespace Quorvik::Engine

/*
 * Converts between edge insets and rectangles measured from a corner, and moves views between an
 * outer area and the area inside it. New turns a rectangle into insets; Origin, Size and Layout
 * turn insets back into a rectangle. New, Subtract and the transforms build their results through
 * the constructor with five arguments, so those results are fitted too.
 */
#include "Runtime/Engine/Values/ViewValue.h"

#include <algorithm>

namespace Quorvik::Engine {

namespace {

// In a width of 100, insets 80 and 40 have an excess of 20 and become 70 and 30, leaving an inner
// width of 0. Insets that leave room are not changed.
void Fit(float& near, float& far, float size) {
    const float excess = near + far - size;
    if (excess > 0.0f) {
        near -= excess / 2.0f;
        far -= excess / 2.0f;
    }
}

}  // namespace

ViewValue::ViewValue(Vantor::Vector2 dimension_, float left_, float right_, float top_, float bottom_)
    : left(left_), right(right_), top(top_), bottom(bottom_), dimension(std::max(0.0f, dimension_.x), std::max(0.0f, dimension_.y)) {
    // Reads the clamped member, not the argument, so a negative dimension is fitted as 0.
    Fit(left, right, dimension.x);
    Fit(top, bottom, dimension.y);
}

ViewValue ViewValue::New(Vantor::Vector2 dimension, SpaceType space, const Vantor::Rect& layout) {
    const float nearX = layout.x;
    // The remainder up to the opposite edge: in a width of 100, x 10 and width 30 leave 60.
    const float farX = dimension.x - (layout.x + layout.width);
    const float nearY = layout.y;
    const float farY = dimension.y - (layout.y + layout.height);
    switch (space) {
        case SpaceType::LeftBottom: return ViewValue(dimension, nearX, farX, farY, nearY);
        case SpaceType::LeftTop: return ViewValue(dimension, nearX, farX, nearY, farY);
        // Measured from the right edge, the near distance is the right inset, so the horizontal
        // pair is swapped.
        case SpaceType::RightBottom: return ViewValue(dimension, farX, nearX, farY, nearY);
        case SpaceType::RightTop: return ViewValue(dimension, farX, nearX, nearY, farY);
    }
    // Reached only by a value outside the enum; the view then covers the whole dimension.
    return ViewValue(dimension, 0.0f, 0.0f, 0.0f, 0.0f);
}

ViewValue ViewValue::New(Vantor::Vector2 dimension, SpaceType space, Vantor::Vector2 origin, Vantor::Vector2 size) {
    return New(dimension, space, Vantor::Rect(origin, size));
}

// A negative inset makes the inner area larger than the dimension on that axis.
Vantor::Vector2 ViewValue::Size() const { return {dimension.x - left - right, dimension.y - top - bottom}; }

Vantor::Vector2 ViewValue::Origin(SpaceType space) const {
    switch (space) {
        case SpaceType::LeftBottom: return {left, bottom};
        case SpaceType::LeftTop: return {left, top};
        case SpaceType::RightBottom: return {right, bottom};
        case SpaceType::RightTop: return {right, top};
    }
    return {0.0f, 0.0f};
}

Vantor::Rect ViewValue::Layout(SpaceType space) const { return Vantor::Rect(Origin(space), Size()); }

Vantor::Vector2 ViewValue::Center(SpaceType space) const {
    const Vantor::Rect rect = Layout(space);
    return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
}

ViewValue ViewValue::Subtract() const {
    return ViewValue(dimension, std::max(0.0f, left), std::max(0.0f, right), std::max(0.0f, top), std::max(0.0f, bottom));
}

// This inner area becomes the result's dimension, so each inset loses the part this view already
// takes: 25 from the outer left edge is 15 from an inner area that starts at 10.
ViewValue ViewValue::TransformToChild(const ViewValue& parentView) const {
    return ViewValue(Size(), parentView.left - left, parentView.right - right, parentView.top - top,
                     parentView.bottom - bottom);
}

// Adds back what TransformToChild subtracts, so the two undo each other while fitting changes
// nothing. childView.dimension is not read.
ViewValue ViewValue::TransformToParent(const ViewValue& childView) const {
    return ViewValue(dimension, left + childView.left, right + childView.right, top + childView.top,
                     bottom + childView.bottom);
}

ViewValue ViewValue::TransformToChild(SpaceType parentSpace, const Vantor::Rect& parentValue) const {
    return TransformToChild(New(dimension, parentSpace, parentValue));
}

Vantor::Rect ViewValue::TransformToChild(SpaceType parentSpace, const Vantor::Rect& parentValue, SpaceType childSpace) const {
    return TransformToChild(parentSpace, parentValue).Layout(childSpace);
}

}  // namespace Quorvik::Engine

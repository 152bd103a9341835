#pragma once

#include <string>
#include <tuple>

#include "Runtime/Engine/Values/PercentValue.h"
#include "Vantor/Math/Vector2.h"

namespace Quorvik::Engine {

struct CornersValue;

// Four paddings, in units or (percent) as fractions of a size.
struct PaddingValue {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool percent = false;

    PaddingValue() = default;
    PaddingValue(float left_, float bottom_, float right_, float top_, bool percent_)
        : left(left_), bottom(bottom_), right(right_), top(top_), percent(percent_) {}

    static PaddingValue New(PercentValue left, PercentValue bottom, PercentValue right, PercentValue top);
    // The fractions that the rectangle from corners.leftBottom to corners.rightTop leaves inside size.
    static PaddingValue New(Vantor::Vector2 size, const CornersValue& corners);

    // (left, right, bottom, top) in units.
    std::tuple<float, float, float, float> Values(Vantor::Vector2 size) const;
    Vantor::Vector2 Center(Vantor::Vector2 size) const;

    bool Equals(const PaddingValue& other) const;
    int32_t GetHashCode() const;
    std::string ToString() const;  // "l<..>r<..>t<..>b<..>p<..>"

    friend bool operator==(const PaddingValue& a, const PaddingValue& b) { return a.Equals(b); }
};

}  // namespace Quorvik::Engine

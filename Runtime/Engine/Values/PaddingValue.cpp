/*
 * Keeps four edge paddings and resolves them against a size. Both factories store fractions with
 * the percent flag set; Values turns them into units, and Center works from that result.
 */
#include "Runtime/Engine/Values/PaddingValue.h"

#include <cmath>

#include "Runtime/Engine/Values/CornersValue.h"
#include "Runtime/Engine/Values/ValueHash.h"
#include "Runtime/Engine/Values/ValueText.h"

namespace Quorvik::Engine {

namespace {
// NaN matches NaN, so a padding with a NaN edge still equals itself.
bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
}  // namespace

PaddingValue PaddingValue::New(PercentValue left, PercentValue bottom, PercentValue right, PercentValue top) {
    return PaddingValue(left.value, bottom.value, right.value, top.value, true);
}

PaddingValue PaddingValue::New(Vantor::Vector2 size, const CornersValue& corners) {
    // For a width of 200 and corners at x 20 and 150, left is 20 / 200 = 0.1 and right is 50 / 200
    // = 0.25. A zero width makes both 1.
    return PaddingValue(PercentValue::New(corners.leftBottom.x, size.x).value,
                        PercentValue::New(corners.leftBottom.y, size.y).value,
                        PercentValue::New(size.x - corners.rightTop.x, size.x).value,
                        PercentValue::New(size.y - corners.rightTop.y, size.y).value, true);
}

std::tuple<float, float, float, float> PaddingValue::Values(Vantor::Vector2 size) const {
    if (percent) {
        // The tuple order differs from the constructor's left, bottom, right, top, and callers
        // unpack it by position.
        return {left * size.x, right * size.x, bottom * size.y, top * size.y};
    }
    return {left, right, bottom, top};
}

Vantor::Vector2 PaddingValue::Center(Vantor::Vector2 size) const {
    const auto [l, r, b, t] = Values(size);
    // With width 200, left 20 and right 50, the free span runs from 20 to 150 and its middle is
    // (200 + 20 - 50) / 2 = 85.
    return {(size.x + l - r) / 2.0f, (size.y + b - t) / 2.0f};
}

bool PaddingValue::Equals(const PaddingValue& other) const {
    return Same(left, other.left) && Same(bottom, other.bottom) && Same(right, other.right) && Same(top, other.top) &&
           percent == other.percent;
}

int32_t PaddingValue::GetHashCode() const {
    return ValueHash::Custom({ValueHash::Float(left), ValueHash::Float(right), ValueHash::Float(bottom),
                              ValueHash::Float(top), percent ? 1 : 0});
}

std::string PaddingValue::ToString() const {
    return "l<" + ValueText::Float(left) + ">r<" + ValueText::Float(right) + ">t<" + ValueText::Float(top) + ">b<" +
           ValueText::Float(bottom) + ">p<" + (percent ? "True" : "False") + ">";
}

}  // namespace Quorvik::Engine

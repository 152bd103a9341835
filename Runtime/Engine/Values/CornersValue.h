#pragma once

#include <cstdint>
#include <string>

#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

struct PaddingValue;

// The four corners of a rectangle in the world.
struct CornersValue {
    Vantor::Vector3 leftBottom;
    Vantor::Vector3 rightBottom;
    Vantor::Vector3 rightTop;
    Vantor::Vector3 leftTop;

    static CornersValue New(Vantor::Vector3 leftBottom, Vantor::Vector3 rightBottom, Vantor::Vector3 rightTop,
                            Vantor::Vector3 leftTop);
    // 2D corners, each given the depth `distance` as its z.
    static CornersValue New(Vantor::Vector2 leftBottom, Vantor::Vector2 rightBottom, Vantor::Vector2 rightTop,
                            Vantor::Vector2 leftTop, float distance);
    // The corners of a 2D size inset by a padding (units, or fractions of the size).
    static CornersValue New(Vantor::Vector2 size, const PaddingValue& padding, float distance);

    // All twelve coordinates equal (plain float equality).
    bool Equals(const CornersValue& other) const;
    int32_t GetHashCode() const;
    // "lb<..>rb<..>lt<..>rt<..>": left-top is listed before right-top.
    std::string ToString() const;

    friend bool operator==(const CornersValue& a, const CornersValue& b) { return a.Equals(b); }
};

}  // namespace Quorvik::Engine

#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Math/AnimationCurve.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Math/Gradient.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Render/Renderer.h"

namespace Vantor {

// How a line or a trail looks: widths, colours and the mesh settings of its strip.
struct LineLook {
    AnimationCurve widthCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float widthMultiplier = 1.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Gradient colorGradient;
    Color startColor = Color::white;
    Color endColor = Color::white;
    int32_t numCornerVertices = 0;
    int32_t numCapVertices = 0;
    int32_t alignment = 0;    // View 0, TransformZ 1
    int32_t textureMode = 0;  // Stretch 0, Tile 1, DistributePerSegment 2, RepeatPerSegment 3
    bool generateLightingData = false;
    float shadowBias = 0.5f;
};

// Draws a polyline through its points, in world space or in its object's space.
class LineRenderer : public Cloneable<LineRenderer, Renderer> {
public:
    LineLook look;

    bool useWorldSpace() const { return worldSpace; }
    void SetUseWorldSpace(bool value) { worldSpace = value; }
    int32_t positionCount() const { return static_cast<int32_t>(points.size()); }
    // New points are zero; fewer drops the last ones.
    void SetPositionCount(int32_t count) { points.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }
    Vector3 GetPosition(int32_t index) const {
        return index >= 0 && index < positionCount() ? points[static_cast<std::size_t>(index)] : Vector3();
    }
    void SetPosition(int32_t index, Vector3 value) {
        if (index >= 0 && index < positionCount()) points[static_cast<std::size_t>(index)] = value;
    }
    // Writes the first positionCount points.
    void SetPositions(std::span<const Vector3> values) {
        const auto n = std::min(values.size(), points.size());
        std::copy_n(values.begin(), n, points.begin());
    }
    const std::vector<Vector3>& positions() const { return points; }

private:
    bool worldSpace = true;
    std::vector<Vector3> points;
};

}  // namespace Vantor

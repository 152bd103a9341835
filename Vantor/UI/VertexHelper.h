#pragma once

#include <cstdint>
#include <vector>

#include "Vantor/Math/Color.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Math/Vector4.h"

namespace Vantor {

// One vertex of an interface mesh: position in the graphic's local space, colour and two sets
// of texture coordinates.
struct UIVertex {
    Vector3 position;
    Color color = Color::white;
    Vector4 uv0;
    Vector4 uv1;
};

// The vertices a graphic is building, handed to its mesh modifiers in turn.
class VertexHelper {
public:
    int32_t currentVertCount() const { return static_cast<int32_t>(vertices_.size()); }
    // Out-of-range indices leave the vertex as it is and change nothing.
    void PopulateUIVertex(UIVertex& vertex, int32_t index) const {
        if (index >= 0 && index < currentVertCount()) vertex = vertices_[static_cast<std::size_t>(index)];
    }
    void SetUIVertex(const UIVertex& vertex, int32_t index) {
        if (index >= 0 && index < currentVertCount()) vertices_[static_cast<std::size_t>(index)] = vertex;
    }
    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void Clear() { vertices_.clear(); }
    const std::vector<UIVertex>& vertices() const { return vertices_; }

private:
    std::vector<UIVertex> vertices_;
};

}  // namespace Vantor

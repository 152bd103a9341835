#pragma once

#include <vector>

#include "Vantor/Math/Color.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Render/Mesh.h"

namespace Vantor {

// The authoring scene's helper drawing: calls are recorded with the current colour until
// cleared, so tools and tests can read what a selected object drew.
class Gizmos {
public:
    enum class Shape { Cube, Line, Sphere, WireMesh };
    struct Drawn {
        Shape shape = Shape::Cube;
        Color color;
        // Cube and sphere centre, line start, mesh position.
        Vector3 from;
        // Cube size, line end, mesh scale.
        Vector3 to;
        float radius = 0.0f;
        const Mesh* mesh = nullptr;
        Quaternion rotation = Quaternion::identity;
    };

    static inline Color color = Color::white;

    static void DrawCube(Vector3 center, Vector3 size) { Record({Shape::Cube, color, center, size}); }
    static void DrawLine(Vector3 from, Vector3 to) { Record({Shape::Line, color, from, to}); }
    static void DrawSphere(Vector3 center, float radius) { Record({Shape::Sphere, color, center, {}, radius}); }
    static void DrawWireMesh(const Mesh* mesh, Vector3 position, Quaternion rotation, Vector3 scale) {
        Record({Shape::WireMesh, color, position, scale, 0.0f, mesh, rotation});
    }

    static const std::vector<Drawn>& Recorded() { return recorded; }
    static void Clear() {
        recorded.clear();
        color = Color::white;
    }

private:
    static void Record(const Drawn& drawn) { recorded.push_back(drawn); }
    static inline std::vector<Drawn> recorded;
};

}  // namespace Vantor

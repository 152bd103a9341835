#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Math/Color.h"
#include "Vantor/UI/Graphic.h"

namespace Vantor {

// A rich interface text. Setting the text rebuilds its meshes: one quad (four vertices,
// coloured with the text's colour) per visible character, and one per inline sprite tag
// "<sprite=N>", which go to a second mesh. Vertex colours written afterwards last until the
// next rebuild; `OnRebuild` is raised after each.
class RichText : public Cloneable<RichText, Graphic> {
public:
    enum class Element : int32_t { Character = 1, Sprite = 2 };

    // The vertex colours of one mesh and the kind of each of its quads.
    struct MeshInfo {
        std::vector<Color> colors;
        std::vector<Element> quads;
    };

    RichText() = default;
    RichText(const RichText& other) : Cloneable(other), value(other.value), meshes(other.meshes) {}

    const std::string& text() const { return value; }
    void SetText(std::string text);
    void ForceMeshUpdate();

    std::vector<MeshInfo>& meshInfo() { return meshes; }
    const std::vector<MeshInfo>& meshInfo() const { return meshes; }
    // Hands the edited vertex colours to the meshes (counted for tests).
    void UpdateVertexData() { ++vertexPushes; }
    int32_t vertexDataUpdates() const { return vertexPushes; }

    Event<>& OnRebuild() { return rebuilt; }

private:
    std::string value;
    std::vector<MeshInfo> meshes;
    int32_t vertexPushes = 0;
    Event<> rebuilt;
};

}  // namespace Vantor

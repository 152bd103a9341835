#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/UI/Graphic.h"

namespace Vantor {

class Camera;
class FontAsset;

// A rich interface text. Setting the text rebuilds its meshes: one quad (four vertices,
// coloured with the text's colour) per visible character, and one per inline sprite tag
// "<sprite=N>", which go to a second mesh. Vertex colours written afterwards last until the
// next rebuild; `OnRebuild` is raised after each.
// Link tags (<link="id">…</link>, or <link=id>) mark regions of the text a pointer can hit: the
// visible text (tags left out, every code point counted) is laid out on one line across the
// text's rectangle, each code point an equal share of its width, so a link covers the share of
// its characters over the whole height.
class RichText : public Cloneable<RichText, Graphic> {
public:
    enum class Element : int32_t { Character = 1, Sprite = 2 };

    // The vertex colours of one mesh and the kind of each of its quads.
    struct MeshInfo {
        std::vector<Color> colors;
        std::vector<Element> quads;
    };

    RichText() = default;
    RichText(const RichText& other)
        : Cloneable(other),
          value(other.value),
          fontAsset(other.fontAsset),
          meshes(other.meshes),
          links(other.links),
          visibleCharacters(other.visibleCharacters) {}

    const std::string& text() const { return value; }
    void SetText(std::string text);
    // The face the text asks for; none draws with the default one.
    const std::shared_ptr<const FontAsset>& font() const { return fontAsset; }
    void SetFont(std::shared_ptr<const FontAsset> font) { fontAsset = std::move(font); }
    void ForceMeshUpdate();

    std::vector<MeshInfo>& meshInfo() { return meshes; }
    const std::vector<MeshInfo>& meshInfo() const { return meshes; }
    // Hands the edited vertex colours to the meshes (counted for tests).
    void UpdateVertexData() { ++vertexPushes; }
    int32_t vertexDataUpdates() const { return vertexPushes; }

    Event<>& OnRebuild() { return rebuilt; }

    struct LinkInfo {
        std::string id;
        std::string text;            // the link's visible text
        int32_t firstCharacter = 0;  // among the visible code points
        int32_t length = 0;
    };
    const std::vector<LinkInfo>& linkInfo() const { return links; }
    // The link's region in the text's local space; zero for an index out of range.
    Rect LinkRect(int32_t index) const;
    // The index of the link under a screen point (the camera of the text's canvas; none for an
    // overlay), or -1.
    int32_t FindIntersectingLink(Vector2 screen, const Camera* camera) const;
    // The screen point at the middle of a link's region; false for an index out of range.
    bool TryLinkScreenPoint(int32_t index, const Camera* camera, Vector2& screen) const;

private:
    std::string value;
    std::shared_ptr<const FontAsset> fontAsset;
    std::vector<MeshInfo> meshes;
    std::vector<LinkInfo> links;
    int32_t visibleCharacters = 0;
    int32_t vertexPushes = 0;
    Event<> rebuilt;
};

}  // namespace Vantor

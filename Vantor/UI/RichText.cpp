/*
 * Rebuilds a text's meshes and links in two passes over the same string: the first collects quads,
 * the second finds links and counts visible code points. Link regions are not stored but derived
 * from that count and the rectangle's current size, for the hit test and the screen point alike.
 */
#include "Vantor/UI/RichText.h"

#include <utility>

#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RectTransformUtility.h"

namespace Vantor {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code points:
// a two-byte letter counts once.
bool Lead(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The id of an opening link tag's body ("link=\"id\"", "link=id"); false for other tags.
bool LinkId(const std::string& body, std::string& id) {
    if (body.rfind("link=", 0) != 0) return false;
    id = body.substr(5);
    // Strips one pair of matching quotes; the size check keeps a lone quote from serving as both
    // ends.
    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front()) id = id.substr(1, id.size() - 2);
    return true;
}

}  // namespace

void RichText::SetText(std::string text) {
    value = std::move(text);
    ForceMeshUpdate();
}

void RichText::ForceMeshUpdate() {
    MeshInfo characters;
    MeshInfo sprites;
    auto quad = [this](MeshInfo& mesh, Element kind) {
        mesh.quads.push_back(kind);
        // Four colours per quad, so quad n owns colours 4n to 4n + 3.
        mesh.colors.insert(mesh.colors.end(), 4, color());
    };
    for (std::size_t i = 0; i < value.size();) {
        if (value.compare(i, 8, "<sprite=") == 0) {
            const auto end = value.find('>', i);
            // Without a closing '>' the tag's bytes are read as ordinary characters.
            if (end != std::string::npos) {
                quad(sprites, Element::Sprite);
                i = end + 1;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(value[i]);
        // One quad per code point that draws something (UTF-8 continuation bytes join their lead).
        if ((byte & 0xC0) != 0x80 && byte != ' ' && byte != '\n' && byte != '\t') quad(characters, Element::Character);
        ++i;
    }
    // Links and the visible code points they span; an unclosed link runs to the end.
    links.clear();
    visibleCharacters = 0;
    bool open = false;
    // For "ab<link=x>cd</link>" the link gets firstCharacter 2 and length 2, and the count ends at
    // 4. Spaces count here although they draw no quad.
    for (std::size_t i = 0; i < value.size();) {
        if (value[i] == '<') {
            const auto end = value.find('>', i);
            if (end != std::string::npos) {
                const std::string body = value.substr(i + 1, end - i - 1);
                std::string id;
                if (LinkId(body, id)) {
                    // Links do not nest: a new opening tag ends the link before it.
                    if (open) links.back().length = visibleCharacters - links.back().firstCharacter;
                    links.push_back({id, "", visibleCharacters, 0});
                    open = true;
                } else if (body == "/link" && open) {
                    links.back().length = visibleCharacters - links.back().firstCharacter;
                    open = false;
                }
                i = end + 1;
                continue;
            }
        }
        if (Lead(value[i])) ++visibleCharacters;
        // Continuation bytes are appended too, which keeps multi-byte characters whole.
        if (open) links.back().text += value[i];
        ++i;
    }
    if (open) links.back().length = visibleCharacters - links.back().firstCharacter;
    meshes.clear();
    // Characters are mesh 0 even when there are none; the sprite mesh follows only if the text has
    // a sprite.
    meshes.push_back(std::move(characters));
    if (!sprites.quads.empty()) meshes.push_back(std::move(sprites));
    // Raised last, so listeners find the new meshes and links in place.
    rebuilt.Raise();
}

Rect RichText::LinkRect(int32_t index) const {
    auto* rect = dynamic_cast<const RectTransform*>(transform());
    if (rect == nullptr || index < 0 || index >= static_cast<int32_t>(links.size()) || visibleCharacters == 0) return Rect::zero;
    const Rect area = rect->rect();
    // With a width of 200 and 10 visible code points a share is 20, so a link at 4 of length 3
    // starts 80 from the left and is 60 wide. A count of zero has returned above, before this
    // division.
    const float share = area.width / static_cast<float>(visibleCharacters);
    const LinkInfo& link = links[static_cast<std::size_t>(index)];
    return Rect(area.x + share * static_cast<float>(link.firstCharacter), area.y, share * static_cast<float>(link.length),
                area.height);
}

int32_t RichText::FindIntersectingLink(Vector2 screen, const Camera* camera) const {
    auto* rect = dynamic_cast<const RectTransform*>(transform());
    Vector2 local;
    if (rect == nullptr || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return -1;
    for (int32_t i = 0; i < static_cast<int32_t>(links.size()); ++i) {
        const Rect region = LinkRect(i);
        // The left edge belongs to the link and the right one does not, so neighbouring links do
        // not both claim a point. A link without visible text has no width and cannot be hit.
        if (region.width > 0.0f && local.x >= region.x && local.x < region.x + region.width && local.y >= region.y &&
            local.y <= region.y + region.height)
            return i;
    }
    return -1;
}

bool RichText::TryLinkScreenPoint(int32_t index, const Camera* camera, Vector2& screen) const {
    auto* rect = dynamic_cast<const RectTransform*>(transform());
    const Rect region = LinkRect(index);
    // LinkRect answers zero for a bad index, so the width test covers that as well as an empty
    // link.
    if (rect == nullptr || region.width <= 0.0f) return false;
    const Vector3 world = rect->TransformPoint({region.x + region.width * 0.5f, region.y + region.height * 0.5f, 0.0f});
    screen = RectTransformUtility::WorldToScreenPoint(camera, world);
    return true;
}

}  // namespace Vantor

#include "Vantor/UI/RichText.h"

#include <utility>

namespace Vantor {

void RichText::SetText(std::string text) {
    value = std::move(text);
    ForceMeshUpdate();
}

void RichText::ForceMeshUpdate() {
    MeshInfo characters;
    MeshInfo sprites;
    auto quad = [this](MeshInfo& mesh, Element kind) {
        mesh.quads.push_back(kind);
        mesh.colors.insert(mesh.colors.end(), 4, color());
    };
    for (std::size_t i = 0; i < value.size();) {
        if (value.compare(i, 8, "<sprite=") == 0) {
            const auto end = value.find('>', i);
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
    meshes.clear();
    meshes.push_back(std::move(characters));
    if (!sprites.quads.empty()) meshes.push_back(std::move(sprites));
    rebuilt.Raise();
}

}  // namespace Vantor

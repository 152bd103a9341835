#include "Runtime/Engine/Extensions/RichTextExtension.h"

#include <algorithm>

namespace Quorvik::Engine {

void RichTextExtension::ExtVertexColor(Vantor::RichText* text, Vantor::Color color) {
    if (!Vantor::Object::IsAlive(text)) return;
    bool any = false;
    for (auto& mesh : text->meshInfo()) {
        std::fill(mesh.colors.begin(), mesh.colors.end(), color);
        any = any || !mesh.colors.empty();
    }
    if (any) text->UpdateVertexData();
}

void RichTextExtension::ExtVertexColor(Vantor::RichText* text, Vantor::Color color, Vantor::RichText::Element element) {
    if (!Vantor::Object::IsAlive(text)) return;
    bool any = false;
    for (auto& mesh : text->meshInfo()) {
        for (size_t quad = 0; quad < mesh.quads.size(); ++quad) {
            if (mesh.quads[quad] != element) continue;
            for (size_t v = quad * 4; v < quad * 4 + 4 && v < mesh.colors.size(); ++v) mesh.colors[v] = color;
            any = true;
        }
    }
    if (any) text->UpdateVertexData();
}

}  // namespace Quorvik::Engine

#pragma once

#include "Vantor/Math/Color.h"
#include "Vantor/UI/RichText.h"

namespace Quorvik::Engine {

// Vertex colours of rich texts, safe on a missing text; the interface's texts and the effects'
// hint texts both colour through it.
class RichTextExtension {
public:
    // Writes the colour into every vertex of every mesh of the text and pushes them to the
    // meshes; nothing for a missing text or one without vertices.
    static void ExtVertexColor(Vantor::RichText* text, Vantor::Color color);
    // The same for the quads of one element kind only.
    static void ExtVertexColor(Vantor::RichText* text, Vantor::Color color, Vantor::RichText::Element element);
};

}  // namespace Quorvik::Engine

/*
 * Passes vertex colouring on to RichTextExtension unchanged, with or without an element kind, so
 * that GUIText depends only on this thin layer.
 */
#include "Runtime/Engine/GUI/GUITextExtension.h"

#include "Runtime/Engine/Extensions/RichTextExtension.h"

namespace Quorvik::Engine {

void GUITextExtension::ExtVertexColor(Vantor::RichText* text, Vantor::Color color) {
    RichTextExtension::ExtVertexColor(text, color);
}

void GUITextExtension::ExtVertexColor(Vantor::RichText* text, Vantor::Color color, Vantor::RichText::Element element) {
    RichTextExtension::ExtVertexColor(text, color, element);
}

}  // namespace Quorvik::Engine

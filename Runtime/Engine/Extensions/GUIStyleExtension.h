/*
 * Edits text styles and exchanges parts of a GUI skin. The style setters write into the style they
 * are given and return that same reference, so calls can be chained. ExtNew gives a copy to edit
 * apart from the original, but it must be stored in a variable first, since a temporary does not
 * bind to the setters' non-const reference. The skin setters return what was there before, so a
 * caller can put it back afterwards.
 */
#pragma once

#include "Vantor/Math/Color.h"
#include "Vantor/UI/GUI.h"

namespace Quorvik::Engine {

// Chained setters over the immediate-mode GUI's text styles and skin.
class GUIStyleExtension {
public:
    static Vantor::GUIStyle ExtNew(const Vantor::GUIStyle& style) { return style; }
    static Vantor::GUIStyle& ExtFontSize(Vantor::GUIStyle& style, int32_t size) {
        style.fontSize = size;
        return style;
    }
    static Vantor::GUIStyle& ExtWordWarp(Vantor::GUIStyle& style, bool wrap) {
        style.wordWrap = wrap;
        return style;
    }
    static Vantor::GUIStyle& ExtClipping(Vantor::GUIStyle& style, Vantor::TextClipping clipping) {
        style.clipping = clipping;
        return style;
    }
    static Vantor::GUIStyle& ExtFixedWidth(Vantor::GUIStyle& style, float width) {
        style.fixedWidth = width;
        return style;
    }
    static Vantor::GUIStyle& ExtFixedHeight(Vantor::GUIStyle& style, float height) {
        style.fixedHeight = height;
        return style;
    }
    static Vantor::GUIStyle& ExtAlignment(Vantor::GUIStyle& style, Vantor::TextAnchor alignment) {
        style.alignment = alignment;
        return style;
    }
    // The previous background colour.
    static Vantor::Color ExtBackgroundColor(Vantor::GUISkin&, Vantor::Color colour) {
        // Read before the write, or the old colour would be lost. The colour is set on the GUI
        // itself, whichever skin is passed.
        Vantor::Color previous = Vantor::GUI::backgroundColor();
        Vantor::GUI::backgroundColor(colour);
        return previous;
    }
    // Each puts the style into the skin's slot and gives the one that was there.
    static Vantor::GUIStyle ExtVerticalScrollbar(Vantor::GUISkin& skin, Vantor::GUIStyle style) {
        return Swap(skin.verticalScrollbar, std::move(style));
    }
    static Vantor::GUIStyle ExtHorizontalScrollbar(Vantor::GUISkin& skin, Vantor::GUIStyle style) {
        return Swap(skin.horizontalScrollbar, std::move(style));
    }
    static Vantor::GUIStyle ExtVerticalScrollbarThumb(Vantor::GUISkin& skin, Vantor::GUIStyle style) {
        return Swap(skin.verticalScrollbarThumb, std::move(style));
    }
    static Vantor::GUIStyle ExtHorizontalScrollbarThumb(Vantor::GUISkin& skin, Vantor::GUIStyle style) {
        return Swap(skin.horizontalScrollbarThumb, std::move(style));
    }

private:
    static Vantor::GUIStyle Swap(Vantor::GUIStyle& slot, Vantor::GUIStyle style) {
        // After the swap the by-value parameter holds the slot's old style; passing that result in
        // again restores the slot.
        std::swap(slot, style);
        return style;
    }
};

}  // namespace Quorvik::Engine

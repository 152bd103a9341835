#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Vantor/Math/Color.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector2.h"

namespace Vantor {

enum class TextAnchor : int32_t {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};
enum class TextClipping : int32_t { Overflow = 0, Clip = 1 };

// How an immediate-mode element draws its text; copied by value.
struct GUIStyle {
    std::string name;
    int32_t fontSize = 0;
    bool wordWrap = false;
    TextClipping clipping = TextClipping::Overflow;
    float fixedWidth = 0.0f;
    float fixedHeight = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

struct GUISkin {
    GUIStyle button{"button"};
    GUIStyle label{"label"};
    GUIStyle verticalScrollbar{"verticalscrollbar"};
    GUIStyle horizontalScrollbar{"horizontalscrollbar"};
    GUIStyle verticalScrollbarThumb{"verticalscrollbarthumb"};
    GUIStyle horizontalScrollbarThumb{"horizontalscrollbarthumb"};
};

// The immediate-mode GUI as a recorder: every pass (after the late updates, through the
// behaviours' OnGUI) records what was drawn, with its text, rectangle, font size and background
// colour; a test or the terminal front-end clicks an element by its label, and the first button
// of that label in the next pass reports the press. Main thread.
class GUI {
public:
    struct Element {
        enum class Kind { Button, Label, Window, ScrollView, Space };
        Kind kind = Kind::Label;
        std::string text;
        Rect rect;
        GUIStyle style;
        Color background;
        int32_t id = 0;        // window identifier
        int32_t depth = 0;     // windows and scroll views the element sits in
        std::string window;    // the title of the window it sits in
    };

    static GUISkin& skin();
    static Color backgroundColor();
    static void backgroundColor(Color colour);

    static bool Button(const Rect& rect, const std::string& text, const GUIStyle& style);
    static void Label(const Rect& rect, const std::string& text, const GUIStyle& style);

    // The elements of the last finished pass, in drawing order.
    static const std::vector<Element>& Recorded();
    // The texts of the last pass's elements of a kind.
    static std::vector<std::string> Texts(Element::Kind kind);
    // Presses the first button labelled `text` in the next pass; false when the last pass drew
    // no such button (the click is still tried).
    static bool Click(const std::string& text);
    // Scrolls the next scroll view by `delta`.
    static void Scroll(Vector2 delta);

    // The frame's pass around the OnGUI calls.
    static void BeginPass();
    static void EndPass();
    static bool InPass();
    // No elements, no clicks, the default skin and colour.
    static void Reset();

private:
    friend class GUILayout;
    static bool Press(const std::string& text);
    static void Record(Element element);
};

class GUILayout {
public:
    // Draws the window's content at once through `content` (given the identifier).
    static void Window(int32_t id, const Rect& rect, const std::function<void(int32_t)>& content,
                       const std::string& title);
    static Vector2 BeginScrollView(Vector2 position);
    static void EndScrollView();
    static bool Button(const std::string& text, const GUIStyle& style);
    static void Label(const std::string& text, const GUIStyle& style);
    static void Space(float pixels);
};

}  // namespace Vantor

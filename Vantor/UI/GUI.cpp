/*
 * Records immediate-mode draw calls as a list of elements and plays queued clicks back to them by
 * label. All state sits in one shared record. BeginPass moves the queued clicks to the pass, the
 * draw calls append elements and use up matching clicks, and EndPass publishes the list that
 * Recorded, Texts and Click read. Draw calls belong between the two, since BeginPass discards
 * whatever was recorded before it.
 */
#include "Vantor/UI/GUI.h"

#include <algorithm>

namespace Vantor {
namespace {

struct State {
    GUISkin skin;
    Color background{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<GUI::Element> current;
    std::vector<GUI::Element> last;
    std::vector<std::string> clicks;  // for the next pass
    std::vector<std::string> pending; // taken by this pass
    Vector2 scroll;
    bool inPass = false;
    int32_t depth = 0;
    std::vector<std::string> windows;
};

State& S() {
    static State state;
    return state;
}

GUI::Element Make(GUI::Element::Kind kind, std::string text, Rect rect, GUIStyle style) {
    GUI::Element element;
    element.kind = kind;
    element.text = std::move(text);
    element.rect = rect;
    element.style = std::move(style);
    return element;
}

}  // namespace

GUISkin& GUI::skin() { return S().skin; }
Color GUI::backgroundColor() { return S().background; }
void GUI::backgroundColor(Color colour) { S().background = colour; }

void GUI::Record(Element element) {
    auto& s = S();
    // Copied at the time of drawing, so a later colour change leaves elements already recorded as
    // they were.
    element.background = s.background;
    element.depth = s.depth;
    // The innermost open window owns the element; outside windows the title stays empty.
    if (!s.windows.empty()) element.window = s.windows.back();
    s.current.push_back(std::move(element));
}

bool GUI::Press(const std::string& text) {
    auto& pending = S().pending;
    auto found = std::find(pending.begin(), pending.end(), text);
    if (found == pending.end()) return false;
    // One click serves one button. With "OK" queued once and two "OK" buttons drawn, the first
    // returns true and the second false; queued twice, both return true.
    pending.erase(found);
    return true;
}

bool GUI::Button(const Rect& rect, const std::string& text, const GUIStyle& style) {
    Record(Make(Element::Kind::Button, text, rect, style));
    return Press(text);
}

void GUI::Label(const Rect& rect, const std::string& text, const GUIStyle& style) {
    Record(Make(Element::Kind::Label, text, rect, style));
}

const std::vector<GUI::Element>& GUI::Recorded() { return S().last; }

std::vector<std::string> GUI::Texts(Element::Kind kind) {
    std::vector<std::string> texts;
    for (const Element& element : S().last)
        if (element.kind == kind) texts.push_back(element.text);
    return texts;
}

bool GUI::Click(const std::string& text) {
    // Queued before the search, so a button that first appears in the next pass can still take the
    // click.
    S().clicks.push_back(text);
    const auto& last = S().last;
    return std::any_of(last.begin(), last.end(), [&](const Element& element) {
        return element.kind == Element::Kind::Button && element.text == text;
    });
}

void GUI::Scroll(Vector2 delta) { S().scroll = S().scroll + delta; }

void GUI::BeginPass() {
    auto& s = S();
    s.current.clear();
    // Clicks made while the pass runs land in the emptied queue and wait for the following pass.
    s.pending = std::move(s.clicks);
    s.clicks.clear();
    s.inPass = true;
    // Starting from zero keeps a scroll view left open in one pass from shifting the depths of the
    // next. The background colour is not reset here and carries over.
    s.depth = 0;
    s.windows.clear();
}

void GUI::EndPass() {
    auto& s = S();
    s.last = std::move(s.current);
    s.current.clear();
    // Clicks that no button took are dropped, so they cannot fire in a later pass.
    s.pending.clear();
    s.inPass = false;
}

bool GUI::InPass() { return S().inPass; }

void GUI::Reset() { S() = State(); }

void GUILayout::Window(int32_t id, const Rect& rect, const std::function<void(int32_t)>& content,
                       const std::string& title) {
    auto& s = S();
    GUI::Element element = Make(GUI::Element::Kind::Window, title, rect, GUIStyle{"window"});
    element.id = id;
    GUI::Record(std::move(element));
    // Raised after the window itself is recorded: a window drawn at depth 0 keeps 0 and its
    // content gets 1.
    ++s.depth;
    s.windows.push_back(title);
    if (content) content(id);
    s.windows.pop_back();
    --s.depth;
}

Vector2 GUILayout::BeginScrollView(Vector2 position) {
    auto& s = S();
    GUI::Record(Make(GUI::Element::Kind::ScrollView, "", Rect(), GUIStyle{"scrollview"}));
    ++s.depth;
    Vector2 moved = position + s.scroll;
    // The first scroll view drawn uses up the whole delta; later ones get their position back
    // unchanged.
    s.scroll = Vector2();
    return moved;
}

void GUILayout::EndScrollView() {
    auto& s = S();
    // An end without a begin must not take the depth below zero.
    if (s.depth > 0) --s.depth;
}

bool GUILayout::Button(const std::string& text, const GUIStyle& style) {
    GUI::Record(Make(GUI::Element::Kind::Button, text, Rect(), style));
    return GUI::Press(text);
}

void GUILayout::Label(const std::string& text, const GUIStyle& style) {
    GUI::Record(Make(GUI::Element::Kind::Label, text, Rect(), style));
}

void GUILayout::Space(float pixels) {
    GUI::Record(Make(GUI::Element::Kind::Space, "", Rect(0.0f, 0.0f, 0.0f, pixels), GUIStyle{"space"}));
}

}  // namespace Vantor

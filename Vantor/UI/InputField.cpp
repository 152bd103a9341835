/*
 * Keeps the text of input fields valid and tracks which field has the focus. Text set by code or
 * typed goes through SetText, which stores the result of Sanitize and then updates the display
 * through Show. Focus, keyboard visibility and the count of openings live in one record shared by
 * all fields, so a field compares itself with that record before it changes the focus.
 */
#include "Vantor/UI/InputField.h"

#include "Vantor/Core/Object.h"

namespace Vantor {
namespace {

struct Keyboard {
    Ref<InputField> focused;
    bool visible = false;
    int32_t openings = 0;
};

Keyboard& Shared() {
    static Keyboard keyboard;
    return keyboard;
}

// The length of the valid UTF-8 sequence at `at` (shortest form, no surrogates, up to U+10FFFF)
// and its code point; 0 when the bytes there are not one.
std::size_t Sequence(std::string_view text, std::size_t at, char32_t& point) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    // Leads 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, point = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, point = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, point = lead & 0x07;
    else return 0;
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // Smallest code point for each length, indexed by length. E0 80 80 decodes to 0, below 0x800,
    // and is refused as overlong.
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

bool Control(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029; }

}  // namespace

std::size_t InputField::Utf8Sequence(std::string_view text, std::size_t at, char32_t& point) { return Sequence(text, at, point); }

InputField::~InputField() {
    if (Shared().focused.get() == this) ResetKeyboard();
}

std::string InputField::Sanitize(std::string_view text, int32_t limit) {
    std::string clean;
    int32_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        char32_t point = 0;
        const std::size_t length = Sequence(text, at, point);
        if (length == 0) {
            // Skips one byte only, so a valid character right after a broken one is kept.
            ++at;
            continue;
        }
        if (!Control(point)) {
            // The limit counts code points, not bytes, and dropped control characters use none of
            // it.
            if (limit > 0 && count >= limit) break;
            clean.append(text.substr(at, length));
            ++count;
        }
        at += length;
    }
    return clean;
}

void InputField::SetText(std::string_view text) {
    value = Sanitize(text, limit);
    Show();
}

void InputField::SetCharacterLimit(int32_t count) {
    limit = count < 0 ? 0 : count;
    // A lower limit cuts the stored text for good; raising it again brings nothing back.
    SetText(std::string(value));
}

void InputField::Show() {
    if (RichText* display = textComponent.get(); display != nullptr && display->text() != value) display->SetText(value);
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled()) return;
    Keyboard& keyboard = Shared();
    // Activating the focused field again does not count as another opening.
    if (keyboard.focused.get() == this) return;
    keyboard.focused = Ref<InputField>(this);
    keyboard.visible = true;
    ++keyboard.openings;
}

void InputField::DeactivateInputField() {
    Keyboard& keyboard = Shared();
    if (keyboard.focused.get() != this) return;
    keyboard.focused.reset();
    keyboard.visible = false;
    // Raised after the focus is gone, so a listener sees the field unfocused and may activate it
    // again.
    onEndEdit.Raise(value);
}

bool InputField::Type(std::string_view typed) {
    if (!isFocused()) return false;
    SetText(typed);
    return true;
}

void InputField::OnDisable() {
    // A hidden input loses the focus without ending an edit.
    if (Shared().focused.get() == this) {
        Shared().focused.reset();
        Shared().visible = false;
    }
}

InputField* InputField::Focused() { return Shared().focused.get(); }
bool InputField::KeyboardVisible() { return Shared().visible; }
int32_t InputField::KeyboardOpenings() { return Shared().openings; }

void InputField::ResetKeyboard() {
    Shared().focused.reset();
    Shared().visible = false;
    Shared().openings = 0;
}

}  // namespace Vantor

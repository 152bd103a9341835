#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/UI/RichText.h"

namespace Vantor {

// A single-line text input. Its text is valid UTF-8 without control characters and at most
// `characterLimit` characters (0: no limit), whether set by code or typed. One input at a time
// holds the focus; focusing opens the on-screen keyboard (each opening is counted), and ending
// the edit drops the focus, hides the keyboard and raises `onEndEdit` with the text.
class InputField : public Cloneable<InputField, Behaviour> {
public:
    InputField() = default;
    // A copy keeps the text, limit and display; it is not focused and has no listeners.
    InputField(const InputField& other)
        : Cloneable(other), textComponent(other.textComponent), value(other.value), limit(other.limit) {}
    ~InputField() override;

    Event<const std::string&> onEndEdit;

    const std::string& text() const { return value; }
    void SetText(std::string_view text);
    int32_t characterLimit() const { return limit; }
    // Applies to the text at once.
    void SetCharacterLimit(int32_t value);
    bool isFocused() const { return Focused() == this; }

    // Takes the focus from any other input (which ends without an end-of-edit) and opens the
    // keyboard; an input that is not active and enabled cannot take it.
    void ActivateInputField();
    // Ends the edit: raises `onEndEdit` once, when it held the focus.
    void DeactivateInputField();
    // The keyboard's text replacing the field's; false when it is not focused.
    bool Type(std::string_view typed);

    // The display the text is written to.
    Ref<RichText> textComponent;

    static InputField* Focused();
    static bool KeyboardVisible();
    static int32_t KeyboardOpenings();
    // Forgets the focus and the keyboard's record.
    static void ResetKeyboard();

    // Invalid bytes and control characters dropped, then cut at `limit` characters (0: none).
    static std::string Sanitize(std::string_view text, int32_t limit);
    // The length of the valid UTF-8 sequence at `at` and its code point; 0 when the bytes there
    // are not one. The one reading of UTF-8 that filters of player text share.
    static std::size_t Utf8Sequence(std::string_view text, std::size_t at, char32_t& point);

protected:
    void OnDisable() override;

private:
    void Show();

    std::string value;
    int32_t limit = 0;
};

}  // namespace Vantor

#include "Vantor/UI/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"

namespace Vantor {
namespace {

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        InputField::ResetKeyboard();
        SceneManager::SetActiveScene(SceneManager::CreateScene("UI"));
    }
    void TearDown() override {
        InputField::ResetKeyboard();
        Player::Reset();
    }
    InputField* Input(const char* name) { return SceneObject::Create(name)->AddComponent<InputField>(); }
};

// What a text keeps: whole UTF-8 characters up to the limit, no bytes of a broken sequence, no
// control characters.
TEST_F(InputFieldTest, TextKeepsValidCharactersUpToTheLimit) {
    struct Case {
        std::string text;
        int32_t limit;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {"Ana", 20, "Ana"},
        {"abcdefghijklmnopqrstuvwxyz", 20, "abcdefghijklmnopqrst"},
        // Characters, not bytes: twenty two-byte and three-byte letters fit.
        {std::string(20, 'x') + "\xC3\xA9", 20, std::string(20, 'x')},
        {"\xC3\xA9\xC3\xA9\xE2\x82\xAC", 2, "\xC3\xA9\xC3\xA9"},
        {"\xF0\x9F\x9A\x97 car", 3, "\xF0\x9F\x9A\x97 c"},
        // Broken or overlong sequences and surrogates go, the rest stays.
        {"A\xC3" "B", 0, "AB"},
        {"A\xC0\xAF" "B", 0, "AB"},
        {"A\xED\xA0\x80" "B", 0, "AB"},
        {"A\xF5\x80\x80\x80" "B", 0, "AB"},
        {"\xE2\x82", 0, ""},
        // Line breaks, tabs, escapes and the C1 controls go; they do not count.
        {"A\nB\tC\x1b[2JD\x7f", 4, "ABC["},
        {"x\xC2\x85y", 0, "xy"},
        {"", 20, ""},
    };
    InputField* input = Input("Name");
    for (const Case& c : cases) {
        input->SetCharacterLimit(c.limit);
        input->SetText(c.text);
        EXPECT_EQ(input->text(), c.kept) << c.text;
        EXPECT_EQ(InputField::Sanitize(c.text, c.limit), c.kept) << c.text;
    }
}

// The focus opens the keyboard once; typing needs it; ending the edit tells the listeners once
// with the text as kept, and a hidden input drops the focus without an end of edit.
TEST_F(InputFieldTest, FocusOpensTheKeyboardAndTheEditEndsOnce) {
    InputField* input = Input("Name");
    input->SetCharacterLimit(5);
    auto* display = SceneObject::Create("Text")->AddComponent<RichText>();
    input->textComponent = Ref<RichText>(display);
    std::vector<std::string> ended;
    input->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });

    EXPECT_FALSE(input->Type("early"));
    input->DeactivateInputField();
    EXPECT_TRUE(ended.empty());

    input->ActivateInputField();
    input->ActivateInputField();
    EXPECT_TRUE(input->isFocused());
    EXPECT_TRUE(InputField::KeyboardVisible());
    EXPECT_EQ(InputField::KeyboardOpenings(), 1);
    EXPECT_TRUE(input->Type("Ana\x01 Maria"));
    EXPECT_EQ(display->text(), "Ana M");
    input->DeactivateInputField();
    input->DeactivateInputField();
    EXPECT_EQ(ended, std::vector<std::string>{"Ana M"});
    EXPECT_FALSE(InputField::KeyboardVisible());
    EXPECT_EQ(InputField::Focused(), nullptr);

    // Another input takes the focus; hiding it loses the focus silently.
    InputField* other = Input("Other");
    input->ActivateInputField();
    other->ActivateInputField();
    EXPECT_EQ(InputField::Focused(), other);
    EXPECT_EQ(InputField::KeyboardOpenings(), 3);
    other->sceneObject()->SetActive(false);
    EXPECT_EQ(InputField::Focused(), nullptr);
    other->ActivateInputField();
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_EQ(ended.size(), 1u);
}

}  // namespace
}  // namespace Vantor

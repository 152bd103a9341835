/*
 * Checks that immediate-mode drawing leaves a record a test can read and act on. A behaviour draws
 * from OnGUI while the player steps; a test then reads the recorded elements, or asks for a click
 * or scroll that reaches the drawing code in a later step. The player is global, so the fixture
 * resets it around each test.
 */
#include "Vantor/UI/GUI.h"

#include <gtest/gtest.h>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"

namespace Vantor {
namespace {

// Draws a button, a window with a scroll view of a label and a button, each pass.
class Panel : public Behaviour {
public:
    int pressed = 0;
    int inner = 0;
    Vector2 scroll;

protected:
    void OnGUI() override {
        GUI::backgroundColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
        GUIStyle big = GUI::skin().button;
        // The style is a copy, so the larger font stays with "Back" and does not reach "Inner",
        // which uses the skin's own style.
        big.fontSize = 30;
        if (GUI::Button(Rect(1, 2, 3, 4), "Back", big)) ++pressed;
        GUILayout::Window(7, Rect(0, 10, 100, 100),
                          [this](int32_t) {
                              scroll = GUILayout::BeginScrollView(scroll);
                              GUILayout::Label("Text", GUI::skin().label);
                              if (GUILayout::Button("Inner", GUI::skin().button)) ++inner;
                              GUILayout::EndScrollView();
                          },
                          "Title");
        GUI::backgroundColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
};

class GUIRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("GUI"));
        panel = SceneObject::Create("Panel")->AddComponent<Panel>();
        Player::Step(2);
    }
    void TearDown() override { Player::Reset(); }
    Panel* panel = nullptr;
};

TEST_F(GUIRecorderTest, APassRecordsWhatWasDrawn) {
    const auto& drawn = GUI::Recorded();
    // In drawing order: button, window, scroll view, label, inner button.
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0].kind, GUI::Element::Kind::Button);
    EXPECT_EQ(drawn[0].text, "Back");
    EXPECT_EQ(drawn[0].style.fontSize, 30);
    // Still black although OnGUI ends by setting white: an element keeps the colour in force when
    // it was drawn.
    EXPECT_EQ(drawn[0].background, Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(drawn[1].kind, GUI::Element::Kind::Window);
    EXPECT_EQ(drawn[1].id, 7);
    EXPECT_EQ(drawn[3].text, "Text");
    EXPECT_EQ(drawn[3].window, "Title");
    // Two levels enclose the label, the window and the scroll view.
    EXPECT_EQ(drawn[3].depth, 2);
    EXPECT_EQ(GUI::Texts(GUI::Element::Kind::Button), (std::vector<std::string>{"Back", "Inner"}));
}

TEST_F(GUIRecorderTest, AClickPressesOnceInTheNextPass) {
    EXPECT_TRUE(GUI::Click("Inner"));
    EXPECT_FALSE(GUI::Click("Missing"));
    // Three steps but one press, because the first pass uses the click up.
    Player::Step(3);
    EXPECT_EQ(panel->inner, 1);
    EXPECT_EQ(panel->pressed, 0);
    GUI::Scroll(Vector2(0.0f, 5.0f));
    Player::Step();
    EXPECT_EQ(panel->scroll, Vector2(0.0f, 5.0f));
    panel->SetEnabled(false);
    Player::Step();
    EXPECT_TRUE(GUI::Recorded().empty());
    // The disabled panel drew nothing, so there is no "Back" left to click.
    EXPECT_FALSE(GUI::Click("Back"));
}

}  // namespace
}  // namespace Vantor

/*
 * Drives the developer menu through scripted mouse, touch and key input and checks what it draws
 * from the GUI recorder. Each test registers its own pages, steps the player so that input is
 * handled and a frame is drawn, then compares the recorded buttons, labels and window title. The
 * recorder shows the last drawn state, so a step has to come between an input and the check on it.
 * The remaining tests cover popups, the layout inside a safe area and the keys that identify menu
 * elements.
 */
#include "Runtime/Engine/Dev/DevGlobal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Dev/DevGlobalMenu.h"
#include "Runtime/Engine/Dev/DevGlobalPopup.h"
#include "Runtime/Engine/Dev/Facade/DevMenu.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Input/Input.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/UI/GUI.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {
namespace {

using Kind = Vantor::GUI::Element::Kind;
using Texts = std::vector<std::string>;

// The page list: the back button, the service's own pages, then the test's.
Texts PageList(const Texts& pages) {
    Texts list{"<-", "Debug", "Log", "Profiler", "Quality", "Window", "Graphics", "Taptic"};
    list.insert(list.end(), pages.begin(), pages.end());
    return list;
}

// The developer service in a debug build with the menu feature, driven by scripted input and
// read back from the immediate-mode GUI recorder.
class DevGlobalTest : public ::testing::Test {
protected:
    // The capture comes first because it sets the platform that the database launch reads, and the
    // scene in turn is launched from the database. The service is looked up only after frames have
    // run, and the assertion stops the test before a null dev is used.
    void SetUp() override {
        Vantor::Player::Reset();
        capture = std::make_unique<DevCapture>(true);
        DevGlobal::RegisterTypes();
        Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/devmenu/Resources");
        Vantor::Resources::UnloadAll();
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        Vantor::Player::Step(4);
        AppGlobal::TryInstance(dev);
        ASSERT_NE(dev, nullptr);
    }
    // Pages are removed while the developer log is still launched, and the scene goes before the
    // database it was built from. Resetting the capture shuts Dev down, so it comes late. The last
    // check fails a test that leaves the Gizmo flag raised.
    void TearDown() override {
        for (auto handle : pages) Dev::OnDebugRemove(handle);
        Vantor::Player::Reset();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        Vantor::Resources::UnloadAll();
        Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
        capture.reset();
        EXPECT_FALSE(DevGlobal::Gizmo);
    }

    // Takes two frames, one with the button down and one with it up. Tests step once more before
    // they read the new buttons.
    void RightClick() {
        Vantor::Input::SetMouseButton(1, true);
        Vantor::Player::Step();
        Vantor::Input::SetMouseButton(1, false);
        Vantor::Player::Step();
    }
    // Clicks a drawn button and lets the menu act on it.
    void Click(const std::string& label) {
        // A missing label ends only this helper, not the calling test, so later checks may fail as
        // well.
        ASSERT_TRUE(Vantor::GUI::Click(label)) << label << " is not on screen";
        Vantor::Player::Step(2);
    }
    static Texts Buttons() { return Vantor::GUI::Texts(Kind::Button); }
    static Texts Labels() { return Vantor::GUI::Texts(Kind::Label); }
    static bool Shows(const std::string& label) {
        auto buttons = Buttons();
        return std::find(buttons.begin(), buttons.end(), label) != buttons.end();
    }
    static std::string Title() {
        for (const auto& element : Vantor::GUI::Recorded())
            if (element.kind == Kind::Window) return element.text;
        return "<none>";
    }
    // The group and builder are captured by value because the callback outlives this call. The
    // handle is kept for TearDown to remove.
    void Page(const std::string& group, std::function<void(IDevMenu&)> builder) {
        pages.push_back(Dev::OnDebugAdd([group, builder](IDevDebug& debug) { debug.Menu(group, builder); }));
    }

    std::unique_ptr<DevCapture> capture;
    DevGlobal* dev = nullptr;
    std::vector<Vantor::EventHandle> pages;
};

TEST_F(DevGlobalTest, ARightClickOpensAndAnotherCloses) {
    Page("Alpha", [](IDevMenu& menu) { menu.Button("Run", nullptr); });
    EXPECT_FALSE(dev->debugMenu->enabled());
    RightClick();
    EXPECT_TRUE(dev->debugMenuVisible);
    EXPECT_TRUE(DevGlobal::Gizmo);
    Vantor::Player::Step();
    EXPECT_EQ(Buttons(), PageList({"Alpha"}));
    // The font size is 0.043 of a width of 1080, which is 46.44 and is cut to 46.
    EXPECT_EQ(Vantor::GUI::Recorded()[0].style.fontSize, static_cast<int32_t>(0.043f * 1080.0f));
    // Frames without new input must leave the menu open.
    Vantor::Player::Step(3);
    EXPECT_TRUE(dev->debugMenuVisible);
    RightClick();
    EXPECT_FALSE(dev->debugMenuVisible);
    EXPECT_FALSE(DevGlobal::Gizmo);
    Vantor::Player::Step();
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(DevGlobalTest, HeldTogglesActOnceWithOrWithoutAMouse) {
    struct Case {
        const char* name;
        bool mouse;
        bool chord;
    };
    // Every case toggles twice and so ends with the visibility it began with, which lets the next
    // one start from the same state.
    for (const Case& c : {Case{"four fingers, no mouse", false, false}, Case{"four fingers, mouse", true, false},
                          Case{"key chord, mouse", true, true}}) {
        SCOPED_TRACE(c.name);
        Vantor::Input::Reset();
        Vantor::Input::SetMousePresent(c.mouse);
        Vantor::Input::SetTouchSupported(true);
        // Presses or lifts the whole gesture at once: either the five keys, or fingers 0 to 3
        // placed at x = 0, 10, 20 and 30.
        auto hold = [&](bool down) {
            if (c.chord) {
                for (auto key : {Vantor::KeyCode::Q, Vantor::KeyCode::U, Vantor::KeyCode::O, Vantor::KeyCode::R,
                                 Vantor::KeyCode::LeftShift})
                    Vantor::Input::SetKey(key, down);
            } else {
                for (int finger = 0; finger < 4; ++finger) {
                    if (down) Vantor::Input::BeginTouch(finger, {10.0f * finger, 10.0f});
                    else Vantor::Input::EndTouch(finger);
                }
            }
        };
        const bool before = dev->debugMenuVisible;
        hold(true);
        Vantor::Player::Step(5);
        EXPECT_NE(dev->debugMenuVisible, before);
        // Lifted fingers still count in the frame they leave.
        hold(false);
        Vantor::Player::Step(2);
        hold(true);
        Vantor::Player::Step(3);
        EXPECT_EQ(dev->debugMenuVisible, before);
        hold(false);
        Vantor::Player::Step(2);
    }
}

TEST_F(DevGlobalTest, PagesWindowsAndTheBackButton) {
    // Run adds 1 and Again adds 10, so the final 11 shows that each acted exactly once.
    int runs = 0;
    Page("Alpha", [&runs](IDevMenu& menu) {
        menu.Button("Run", [&runs] { ++runs; });
        menu.Window("Info", [&runs](IDevWindow& window) {
            window.Label("line");
            window.Button("Again", [&runs] { runs += 10; });
        });
    });
    // One label from one source line is one element, however often it is added.
    Page("Beta", [](IDevMenu& menu) {
        for (int i = 0; i < 3; ++i) menu.Button("Same", nullptr);
    });
    RightClick();
    Vantor::Player::Step();
    EXPECT_EQ(Buttons(), PageList({"Alpha", "Beta"}));
    Click("Beta");
    EXPECT_EQ(Buttons(), (Texts{"<-", "Same"}));
    Click("<-");
    Click("Alpha");
    EXPECT_EQ(Title(), "Alpha");
    EXPECT_EQ(Buttons(), (Texts{"<-", "Run", "Info"}));
    Click("Run");
    // Further frames without a click must not run the action again.
    Vantor::Player::Step(3);
    EXPECT_EQ(runs, 1);
    Click("Info");
    EXPECT_EQ(Title(), "Info");
    EXPECT_EQ(Labels(), (Texts{"line"}));
    EXPECT_EQ(Buttons(), (Texts{"<-", "Again"}));
    Click("Again");
    Vantor::Player::Step(2);
    EXPECT_EQ(runs, 11);
    // The back button climbs one level at a time: from the window to its page, then to the page
    // list, and from there it closes the menu.
    Click("<-");
    EXPECT_EQ(Title(), "Alpha");
    Click("<-");
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(Buttons(), PageList({"Alpha", "Beta"}));
    Click("<-");
    EXPECT_FALSE(dev->debugMenuVisible);
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(DevGlobalTest, AFailingElementIsLoggedAndTheMenuStaysUsable) {
    int runs = 0;
    Page("Alpha", [&runs](IDevMenu& menu) {
        menu.Button("Throw", [] { throw std::runtime_error("broken page"); });
        menu.Button("Run", [&runs] { ++runs; });
    });
    RightClick();
    Vantor::Player::Step();
    Click("Alpha");
    Click("Throw");
    Vantor::Player::Step(2);
    auto texts = capture->Texts();
    // Exactly one logged line means the throwing action was not tried again on the frames that
    // followed.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("broken page") != std::string::npos; }),
              1);
    // With the selection back at 0 the failed element no longer holds the menu, so Run can be
    // clicked next.
    EXPECT_EQ(dev->debugMenu->selectGroupElement, 0);
    Click("Run");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Title(), "Alpha");
}

TEST_F(DevGlobalTest, PopupsShowNewestFirstOverTheMenu) {
    // Of these four texts only the first two are queued; the GL_INVALID_VALUE text and the blank
    // one are dropped.
    Dev::Menu()->Popup("first error");
    Dev::Menu()->Popup("second error");
    Dev::Menu()->Popup("GL_INVALID_VALUE: ignored");
    Dev::Menu()->Popup("   ");
    EXPECT_EQ(Dev::Menu()->PopupCount(), 2u);
    RightClick();
    Vantor::Player::Step();
    EXPECT_EQ(Buttons(), (Texts{"second error"}));
    EXPECT_TRUE(DevGlobal::Gizmo);
    Click("second error");
    EXPECT_EQ(Buttons(), (Texts{"first error"}));
    // The earlier right click did not open the menu while popups were waiting.
    EXPECT_FALSE(dev->debugMenuVisible);
    Click("first error");
    EXPECT_TRUE(Buttons().empty());
    EXPECT_EQ(Dev::Menu()->PopupCount(), 0u);
    EXPECT_FALSE(DevGlobal::Gizmo);
}

TEST_F(DevGlobalTest, APopupWithACloseConditionIgnoresTapsUntilItHolds) {
    bool done = false;
    Dev::Menu()->Popup("WAIT....", [&done] { return done; });
    Vantor::Player::Step(2);
    Click("WAIT....");
    Vantor::Player::Step(2);
    EXPECT_EQ(Buttons(), (Texts{"WAIT...."}));
    // Once the condition holds, the popup leaves the queue on the next frame without a tap. The
    // recorder is checked one frame later.
    done = true;
    Vantor::Player::Step();
    EXPECT_EQ(Dev::Menu()->PopupCount(), 0u);
    Vantor::Player::Step();
    EXPECT_TRUE(Buttons().empty());
    EXPECT_FALSE(DevGlobal::Gizmo);
}

TEST_F(DevGlobalTest, LayoutFollowsTheSafeArea) {
    auto profile = Vantor::DeviceProfile::Defaults();
    // The sizes follow the 1000 wide safe area: the step is 10 and the font 43, with 107.5 being
    // 2.5 times the font. The main area starts at 100 + 10 = 110, and the window at 110 + 105 + 10
    // = 225 with a width of 1000 - 20 = 980.
    profile.safeArea = {0.0f, 100.0f, 1000.0f, 1800.0f};
    Vantor::Device::SetProfile(profile);
    Page("Alpha", [](IDevMenu&) {});
    RightClick();
    Vantor::Player::Step();
    const DevGlobalMenu& menu = *dev->debugMenu;
    EXPECT_FLOAT_EQ(menu.guiHeight, 105.0f);
    EXPECT_FLOAT_EQ(menu.guiStep, 10.0f);
    EXPECT_EQ(menu.guiSize, 43);
    EXPECT_FLOAT_EQ(menu.guiSizeScroll, 107.5f);
    EXPECT_FLOAT_EQ(menu.guiRectMain.y, 110.0f);
    EXPECT_FLOAT_EQ(menu.guiRectMain.width, 465.0f);
    EXPECT_FLOAT_EQ(menu.guiRectWindow.y, 225.0f);
    EXPECT_FLOAT_EQ(menu.guiRectWindow.width, 980.0f);
    // The height comes to 1554.5; the tolerance absorbs float rounding.
    EXPECT_NEAR(menu.guiRectWindow.height, 1800.0f - 20.0f - 115.0f - 10.5f - 100.0f, 1e-3f);
    const auto& drawn = Vantor::GUI::Recorded();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].text, "<-");
    EXPECT_EQ(drawn[0].background, Vantor::Color(0.0f, 0.0f, 0.0f, 1.0f));
    // The black tint belongs to the drawn button only, and the shared background colour must be
    // white again after the frame.
    EXPECT_EQ(Vantor::GUI::backgroundColor(), Vantor::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

// The key must stay the same between calls for one label and place. Changing just the line, 12 to
// 13, or just the label, Run to Run!, has to give another key.
TEST(DevGlobalKeyTest, ElementKeysAgreeAcrossCallsAndDifferBySite) {
    const int32_t key = DevGlobalMenu::GuiHash("Run", "Runtime/Engine/Dev/DevGlobal[]", 12);
    EXPECT_EQ(key, DevGlobalMenu::GuiHash("Run", "Runtime/Engine/Dev/DevGlobal[]", 12));
    EXPECT_NE(key, DevGlobalMenu::GuiHash("Run", "Runtime/Engine/Dev/DevGlobal[]", 13));
    EXPECT_NE(key, DevGlobalMenu::GuiHash("Run!", "Runtime/Engine/Dev/DevGlobal[]", 12));
}

}  // namespace
}  // namespace Quorvik::Engine

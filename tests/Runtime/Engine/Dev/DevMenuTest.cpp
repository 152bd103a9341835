#include "Runtime/Engine/Dev/Facade/DevMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Dev/Facade/DevValue.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"

namespace Quorvik::Engine {
namespace {

TEST(DevMenuTest, BuildersRunInSubscriptionOrderUntilRemoved) {
    DevCapture capture(true);
    std::vector<std::string> order;
    auto first = Dev::OnDebugAdd([&](IDevDebug& debug) {
        order.push_back("first");
        debug.Menu("Alpha", [](IDevMenu& menu) { menu.Button("A1", nullptr); });
    });
    auto second = Dev::OnDebugAdd([&](IDevDebug& debug) {
        order.push_back("second");
        debug.Menu("Beta", [](IDevMenu&) {});
        debug.Menu("Alpha", [](IDevMenu& menu) { menu.Button("A2", nullptr); });
    });
    ASSERT_TRUE(first.Valid());
    ASSERT_TRUE(second.Valid());

    DevRecorder recorder;
    ASSERT_TRUE(recorder.Collect());
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(recorder.Pages(), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(recorder.PageTexts("Alpha"), (std::vector<std::string>{"A1", "A2"}));

    EXPECT_TRUE(Dev::OnDebugRemove(first));
    EXPECT_FALSE(Dev::OnDebugRemove(first));
    order.clear();
    ASSERT_TRUE(recorder.Collect());
    EXPECT_EQ(order, (std::vector<std::string>{"second"}));
    EXPECT_EQ(recorder.PageTexts("Alpha"), (std::vector<std::string>{"A2"}));

    EXPECT_TRUE(Dev::OnDebugRemove(second));
    EXPECT_FALSE(Dev::Menu()->MenuRaw());
    EXPECT_FALSE(recorder.Collect());
}

TEST(DevMenuTest, WithoutTheMenuFeatureSubscriptionsAreIgnored) {
    DevCapture capture(false);
    ASSERT_EQ(Dev::Menu(), nullptr);
    bool ran = false;
    auto handle = Dev::OnDebugAdd([&](IDevDebug&) { ran = true; });
    EXPECT_FALSE(handle.Valid());
    EXPECT_FALSE(Dev::OnDebugRemove(handle));
    EXPECT_FALSE(ran);
}

TEST(DevMenuTest, DispatcherOutlivingTheMenuDoesNothing) {
    Dev::DevMenu::Builder dispatch;
    bool ran = false;
    {
        DevCapture capture(true);
        Dev::OnDebugAdd([&](IDevDebug&) { ran = true; });
        dispatch = Dev::Menu()->MenuRaw();
        ASSERT_TRUE(dispatch);
    }
    DevRecorder recorder;
    dispatch(recorder);
    EXPECT_FALSE(ran);
}

TEST(DevMenuTest, ElementsCarryTheirCallSite) {
    DevCapture capture(true);
    const int line = __LINE__ + 2;
    Dev::OnDebugAdd([](IDevDebug& debug) {
        debug.Menu("Page", [](IDevMenu& menu) { menu.Window("Win", [](IDevWindow& window) { window.Label("L"); }); });
    });
    DevRecorder recorder;
    ASSERT_TRUE(recorder.Collect());
    auto elements = recorder.Page("Page");
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].line, line);
    EXPECT_NE(elements[0].file.find("DevMenuTest.cpp"), std::string::npos);
    auto window = recorder.Window("Page", "Win");
    ASSERT_EQ(window.size(), 1u);
    EXPECT_EQ(window[0].kind, "Label");
    EXPECT_EQ(window[0].line, line);
}

TEST(DevMenuTest, PopupsStillQueueBesideTheBuilders) {
    DevCapture capture(true);
    Dev::OnDebugAdd([](IDevDebug&) {});
    Dev::Menu()->Popup("WAIT....", [] { return false; });
    Dev::Menu()->Popup("  ");
    EXPECT_EQ(Dev::Menu()->PopupMessages(), (std::vector<std::string>{"WAIT...."}));
}

TEST(DevMenuTest, NewestPopupShowsFirstAndItsDismissRemovesOnlyIt) {
    DevCapture capture(true);
    auto* menu = Dev::Menu();
    EXPECT_FALSE(menu->PopupRaw().message);
    menu->Popup("older");
    menu->Popup("newer", [] { return false; });
    auto shown = menu->PopupRaw();
    ASSERT_TRUE(shown.message);
    EXPECT_EQ(*shown.message, "newer");
    ASSERT_TRUE(shown.close);
    menu->Popup("newest");  // queued while "newer" is on screen
    shown.dismiss();
    EXPECT_EQ(menu->PopupMessages(), (std::vector<std::string>{"older", "newest"}));
    shown.dismiss();
    EXPECT_EQ(menu->PopupCount(), 2u);
    EXPECT_FALSE(menu->PopupRaw().close);
}

TEST(DevMenuTest, PopupWhileClosesWhenItsLastHoldIsDropped) {
    DevCapture capture(true);
    auto hold = Dev::Menu()->PopupWhile("WAIT....");
    auto copy = hold;
    auto shown = Dev::Menu()->PopupRaw();
    ASSERT_TRUE(shown.message);
    EXPECT_EQ(*shown.message, "WAIT....");
    hold.reset();
    EXPECT_FALSE(shown.close());
    copy.reset();
    EXPECT_TRUE(shown.close());
}

class DevValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("devvalue-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Reopen();
    }
    void TearDown() override {
        Vantor::Prefs::Close();
        App::SetPlatform(App::AppPlatform());
        std::filesystem::remove_all(dir);
    }
    void Reopen() {
        Vantor::Prefs::Close();
        Vantor::Prefs::Open((dir / "prefs.db").string());
    }
    static void Build(bool debug) { App::SetPlatform(App::AppPlatform(true, false, debug, false)); }

    std::filesystem::path dir;
};

TEST_F(DevValueTest, ReadsTheStoreOnlyInDebugBuilds) {
    struct Case {
        bool debug;
        bool stored;
        bool hasStored;
        bool expected;
    };
    // A stored switch is an integer: 1 true, 0 false.
    for (const Case& c : {Case{true, false, true, false}, Case{true, true, true, true},
                          Case{true, false, false, true}, Case{false, false, true, true},
                          Case{false, true, true, true}, Case{false, false, false, true}}) {
        Vantor::Prefs::DeleteAll();
        if (c.hasStored) Vantor::Prefs::SetInt("dev.test.switch", c.stored ? 1 : 0);
        Build(c.debug);
        DevValue value("dev.test.switch", true);
        EXPECT_EQ(value.Value(), c.expected) << c.debug << c.stored << c.hasStored;
        EXPECT_EQ(value.Get(true), c.expected) << c.debug << c.stored << c.hasStored;
    }
}

TEST_F(DevValueTest, ReleaseBuildsDropWrites) {
    Vantor::Prefs::SetInt("dev.test.switch", 1);
    Build(false);
    DevValue value("dev.test.switch", true);
    value.Set(false);
    value.Value(false);
    EXPECT_EQ(Vantor::Prefs::GetInt("dev.test.switch", -1), 1);
    EXPECT_FALSE(value.Get(false));
}

TEST_F(DevValueTest, DebugWritesAreSavedAtOnce) {
    Build(true);
    DevValue value("dev.test.switch", true);
    value.Value(false);
    Reopen();  // drops whatever was not saved
    EXPECT_EQ(Vantor::Prefs::GetInt("dev.test.switch", -1), 0);
    EXPECT_FALSE(value.Value());
    value.Set(true);
    Reopen();
    EXPECT_TRUE(value.Get(false));
}

}  // namespace
}  // namespace Quorvik::Engine

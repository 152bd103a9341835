/*
 * Checks the developer menu pages that list live screens, popups, HUDs and layers and show or hide
 * them by click. MakeLive brings elements up, the recorder collects the pages, and clicks on it
 * drive the containers whose state is then read back. Screens, popups and HUDs share one
 * parameterised test because each has a single active element; layers can be open together and get
 * a test of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Vantor/Core/Object.h"
#include "Vantor/UI/CanvasGroup.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"
#include "tests/Runtime/Engine/GUI/GUIContainers.h"

namespace Quorvik::Engine {
namespace {

using Texts = std::vector<std::string>;

// Activates the object only after the CanvasGroup and the element are both attached, so the
// element never comes up without its group.
template <class T>
T* MakeLive(const std::string& name) {
    auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name);
    object->AddComponent<Vantor::CanvasGroup>();
    object->SetActive(false);
    T* element = object->AddComponent<T>();
    object->SetActive(true);
    return element;
}

// Gives the active element's name, or an empty string when Active returns false; view is read only
// after it returned true.
template <class View>
std::string ActiveName() {
    View* view = nullptr;
    return View::Active(view) ? view->sceneObject()->name() : "";
}

// A container with one active element: its page, three elements of distinct types made live
// under the names given, and the name of the active one ("" for none).
struct Container {
    // The page name also becomes the test's name suffix, see the instantiation below.
    std::string page;
    std::function<void(const std::string&, const std::string&, const std::string&)> make;
    std::function<std::string()> active;
};

// Hides the container type behind std::function, so one test body can run for every View. The
// three numbers give three distinct element types.
template <class View>
Container Of(const std::string& page) {
    return {page,
            [](const std::string& a, const std::string& b, const std::string& c) {
                MakeLive<Element<View, 1>>(a);
                MakeLive<Element<View, 2>>(b);
                MakeLive<Element<View, 3>>(c);
            },
            &ActiveName<View>};
}

class GUIContainerPagesTest : public GUIContainersFixture, public ::testing::WithParamInterface<Container> {
protected:
    DevRecorder recorder;
};

// Each live element adds the page once; the menu merges the entries that share their text and
// source line, so the recorder sees one "Show" window and one "Hide" button per element.
TEST_P(GUIContainerPagesTest, ShowListsEveryLiveElementByNameAndHideHidesTheActive) {
    const Container& container = GetParam();
    container.make("First", "Second", "Gone");
    // Destroyed before the pages are collected, so "Gone" must be absent from them; the two
    // survivors account for the four entries expected below.
    Vantor::Object::DestroyImmediate(Vantor::SceneObject::Find("Gone"));
    ASSERT_TRUE(recorder.Collect());
    EXPECT_EQ(recorder.PageTexts(container.page), (Texts{"Show", "Hide", "Show", "Hide"}));
    EXPECT_EQ(recorder.WindowTexts(container.page, "Show"), (Texts{"First", "Second"}));
    EXPECT_TRUE(recorder.Click(container.page, "Show", "Second"));
    EXPECT_EQ(container.active(), "Second");
    // Showing First while Second is active replaces it, as these containers have one active slot.
    EXPECT_TRUE(recorder.Click(container.page, "Show", "First"));
    EXPECT_EQ(container.active(), "First");
    EXPECT_TRUE(recorder.Click(container.page, "Hide"));
    EXPECT_EQ(container.active(), "");
    // Hiding with none active does nothing.
    EXPECT_TRUE(recorder.Click(container.page, "Hide"));
    EXPECT_EQ(container.active(), "");
}

// GoogleTest accepts only letters, digits and underscores in these generated names, so a page name
// with a space could not be used here unchanged.
INSTANTIATE_TEST_SUITE_P(Containers, GUIContainerPagesTest,
                         ::testing::Values(Of<GUIScreen>("Screens"), Of<GUIPopup>("Popups"), Of<GUIHud>("HUD")),
                         [](const ::testing::TestParamInfo<Container>& info) { return info.param.page; });

// Takes over the container reset and the recorder. Its test runs through TEST_F and has no
// parameter, so it must not call GetParam.
class GUILayerPageTest : public GUIContainerPagesTest {};

TEST_F(GUILayerPageTest, ShowAndHideWindowsListEveryLiveLayerAndRunItsSequence) {
    auto* first = MakeLive<Element<GUILayer, 1>>("First");
    auto* second = MakeLive<Element<GUILayer, 2>>("Second");
    Vantor::Object::DestroyImmediate(MakeLive<Element<GUILayer, 3>>("Gone")->sceneObject());
    std::vector<std::string> calls;
    // The handlers write to the local list by reference while the events are static, hence the
    // Clear calls at the end of the test.
    GUILayer::OnDidShow().Add([&](GUILayer* layer) { calls.push_back("did:" + layer->sceneObject()->name()); });
    GUILayer::OnDidHide().Add([&](GUILayer* layer) { calls.push_back("hidden:" + layer->sceneObject()->name()); });
    ASSERT_TRUE(recorder.Collect());
    EXPECT_EQ(recorder.PageTexts("Layers"), (Texts{"Show", "Hide", "Show", "Hide"}));
    EXPECT_EQ(recorder.WindowTexts("Layers", "Show"), (Texts{"First", "Second"}));
    EXPECT_EQ(recorder.WindowTexts("Layers", "Hide"), (Texts{"First", "Second"}));
    // Layers open together: both stay open until each is hidden.
    EXPECT_TRUE(recorder.Click("Layers", "Show", "Second"));
    EXPECT_TRUE(recorder.Click("Layers", "Show", "First"));
    EXPECT_TRUE(first->IsOpen() && second->IsOpen());
    // Unlike the pages above, Hide here is a window that picks one layer, so hiding Second leaves
    // First open.
    EXPECT_TRUE(recorder.Click("Layers", "Hide", "Second"));
    EXPECT_TRUE(first->IsOpen());
    EXPECT_FALSE(second->IsOpen());
    EXPECT_EQ(calls, (Texts{"did:Second", "did:First", "hidden:Second"}));
    GUILayer::OnDidShow().Clear();
    GUILayer::OnDidHide().Clear();
}

}  // namespace
}  // namespace Quorvik::Engine

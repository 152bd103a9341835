/*
 * Checks how GUICanvas starts a root canvas: it brings up the children, copies an optional
 * template, turns the canvas on and later rescales it when the screen changes. Root builds an
 * inactive hierarchy, the test adds and sets up the GUICanvas, and SetActive(true) then sets the
 * start going. Noting records the activation order in a static list, and Probe gives the
 * launcher's view of the start. The list, the device profile and Async are shared between tests,
 * so SetUp and TearDown reset or restore them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/GUI/GUICanvas.h"
#include "Vantor/Async/CancellationToken.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Device/Device.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

// Notes the order in which the canvas's children come up.
class Noting : public Vantor::Behaviour {
public:
    // Static, so all the children write to one list and their relative order shows; SetUp empties
    // it for each test.
    static inline std::vector<std::string> order;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<Noting>(*this); }

protected:
    void OnEnable() override { order.push_back(sceneObject()->name()); }
};

class GUICanvasTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        Noting::order.clear();
        // Kept so that TearDown can undo whatever Screen changes.
        profile = Vantor::Device::Profile();
        GUICanvas::RegisterTypes();
    }
    void TearDown() override {
        // Async is reset and the main-thread queue run out before the base class tears down the
        // scene, so queued work does not carry over into the next test.
        Async::Reset();
        Vantor::MainThread::Drain();
        Vantor::Device::SetProfile(profile);
        GUIFixture::TearDown();
    }
    // A root canvas scaled with the screen against 1080x1920, its children stored inactive.
    Vantor::SceneObject* Root(const std::vector<std::string>& children) {
        auto* root = UI("Root");
        // Inactive from the beginning, so nothing starts until the test has added its GUICanvas
        // and set templateObject.
        root->SetActive(false);
        root->AddComponent<Vantor::Canvas>();
        auto* scaler = root->AddComponent<Vantor::CanvasScaler>();
        scaler->uiScaleMode = Vantor::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080.0f, 1920.0f};
        for (const auto& name : children) {
            auto* child = UI(name, root);
            child->AddComponent<Vantor::Canvas>();
            child->AddComponent<Vantor::CanvasGroup>();
            child->AddComponent<Noting>();
            // The child's own flag is off, so activating the root does not bring it up. An entry
            // in Noting::order therefore means that the child was switched on explicitly.
            child->SetActive(false);
        }
        return root;
    }
    // Starts from the current profile, so only the size changes. The tests then step the player,
    // as the canvas picks up the new size during a frame.
    void Screen(int32_t width, int32_t height) {
        auto next = Vantor::Device::Profile();
        next.screenWidth = width;
        next.screenHeight = height;
        Vantor::Device::SetProfile(next);
    }

    Vantor::DeviceProfile profile;
    Vantor::CancellationTokenSource exit;
};

// Children A, B, C come up as C, B, A, and canvases keeps that same order, so its front is the
// canvas of child index 2.
TEST_F(GUICanvasTest, ChildrenComeUpLastFirstAndTheCanvasTurnsOn) {
    auto* root = Root({"A", "B", "C"});
    auto* canvas = root->AddComponent<GUICanvas>();
    root->SetActive(true);
    EXPECT_EQ(Noting::order, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_TRUE(canvas->StartEnded());
    EXPECT_TRUE(root->GetComponent<Vantor::Canvas>()->enabled());
    EXPECT_EQ(canvas->canvases.size(), 3u);
    EXPECT_EQ(canvas->canvases.front().get(), root->transform()->GetChild(2)->sceneObject()->GetComponent<Vantor::Canvas>());
}

// With a template the start is split in two. Activation copies the template under the root and
// switches the source off, but the canvas stays disabled until the dispatcher's next update lets
// the start finish.
TEST_F(GUICanvasTest, TemplateHoldsTheStartUntilTheDispatcherUpdates) {
    Async::Launch(App::AppPlatform(true, false, true, false, "LinuxPlayer", true), exit.Token());
    auto* source = UI("Template");
    auto* root = Root({});
    auto* canvas = root->AddComponent<GUICanvas>();
    canvas->templateObject = source;
    root->SetActive(true);
    // Set to true beforehand, so the false below proves that Probe wrote it.
    bool started = true;
    EXPECT_TRUE(GUICanvas::Probe(root, started));
    EXPECT_FALSE(started);
    EXPECT_FALSE(root->GetComponent<Vantor::Canvas>()->enabled());
    EXPECT_FALSE(source->activeSelf());
    ASSERT_EQ(root->transform()->childCount(), 1);
    EXPECT_TRUE(root->transform()->GetChild(0)->sceneObject()->activeSelf());
    // Running the queue alone must not finish the start; it waits for an update, not just for a
    // turn of the main thread.
    Vantor::MainThread::Drain();
    EXPECT_FALSE(canvas->StartEnded());
    App::AppScene::OnUpdate().Raise();  // the dispatcher's next update
    // Drained again so that whatever the update queued has run before the checks.
    Vantor::MainThread::Drain();
    EXPECT_TRUE(GUICanvas::Probe(root, started));
    EXPECT_TRUE(started);
    EXPECT_TRUE(root->GetComponent<Vantor::Canvas>()->enabled());
}

// The factor is the screen size over the 1080 x 1920 reference: 1 at first, then 2160 / 1080 = 2.
// A size change made while the only child is transparent is put off, not lost, and takes effect on
// the first step after the child shows again.
TEST_F(GUICanvasTest, NewScreenRescalesBeforeRenderOnlyWhileAChildCanvasShows) {
    Screen(1080, 1920);
    auto* root = Root({"A"});
    root->AddComponent<GUICanvas>();
    root->SetActive(true);
    auto* rootCanvas = root->GetComponent<Vantor::Canvas>();
    Vantor::Player::Step(1);
    EXPECT_FLOAT_EQ(rootCanvas->scaleFactor(), 1.0f);
    // Counts assignments rather than comparing values, because setting the same factor again would
    // not show in scaleFactor.
    const int sets = rootCanvas->scaleFactorSets();
    Vantor::Player::Step(1);
    EXPECT_EQ(rootCanvas->scaleFactorSets(), sets);  // unchanged: nothing applied

    auto* group = root->transform()->GetChild(0)->sceneObject()->GetComponent<Vantor::CanvasGroup>();
    group->SetAlpha(0.0f);
    Screen(2160, 3840);
    Vantor::Player::Step(1);
    EXPECT_FLOAT_EQ(rootCanvas->scaleFactor(), 1.0f);
    group->SetAlpha(1.0f);
    Vantor::Player::Step(1);
    EXPECT_FLOAT_EQ(rootCanvas->scaleFactor(), 2.0f);
}

// The return value says whether the object is a root canvas the launcher has to wait for; started
// is a separate answer about its progress.
TEST_F(GUICanvasTest, LauncherProbeAnswersOnlyForRootCanvases) {
    auto* plain = UI("Plain");
    auto* root = Root({});
    root->AddComponent<GUICanvas>();
    root->SetActive(true);
    bool started = false;
    EXPECT_FALSE(GUICanvas::Probe(plain, started));
    EXPECT_TRUE(GUICanvas::Probe(root, started));
    EXPECT_TRUE(started);
}

// A template part that cannot be copied: instantiating the template throws inside the start.
class Uncopyable : public Vantor::Behaviour {
public:
    // Instantiating an object copies its components through Clone, so this exception surfaces in
    // the middle of the canvas's start.
    std::unique_ptr<Vantor::Component> Clone() const override { throw std::runtime_error("no copy"); }
};

// The children come up before the template is copied, so A is already active when the copy throws.
// The failure must still leave canvases empty and the root canvas disabled.
TEST_F(GUICanvasTest, AStartThatThrowsFailsAndLeavesTheCanvasOffAndInert) {
    auto* source = UI("Template");
    source->AddComponent<Uncopyable>();
    auto* root = Root({"A"});
    auto* canvas = root->AddComponent<GUICanvas>();
    canvas->templateObject = source;
    root->SetActive(true);
    auto* rootCanvas = root->GetComponent<Vantor::Canvas>();
    EXPECT_FALSE(canvas->IsStart());
    EXPECT_FALSE(rootCanvas->enabled());
    EXPECT_EQ(Noting::order, (std::vector<std::string>{"A"}));  // brought up before the fault
    EXPECT_TRUE(canvas->canvases.empty());
    int faulted = 0;
    // Adds one for each log line that holds the message, so the check below also catches a fault
    // reported twice.
    for (const auto& text : capture->Texts()) faulted += text.find("start faulted, the element stays inert: no copy") != std::string::npos;
    EXPECT_EQ(faulted, 1);
    // Inert: a new screen size is never applied.
    const int sets = rootCanvas->scaleFactorSets();
    Screen(2160, 3840);
    Vantor::Player::Step(2);
    EXPECT_EQ(rootCanvas->scaleFactorSets(), sets);
    // The launcher counts the failed start as ended, so the rest of the interface still starts.
    bool started = false;
    EXPECT_TRUE(GUICanvas::Probe(root, started));
    EXPECT_TRUE(started);
}

}  // namespace
}  // namespace Quorvik::Engine

/*
 * Follows a block kind from its static registration to a working action table, and checks that the
 * type catalogue knows the engine's own kinds. The first test registers a small block, has the
 * factory attach it to a recording layer, then calls its actions and compares the moves and the
 * log. Registration and the factory list are shared by the whole process, so that test resets the
 * one and shortens the other once it has its block. The second test reads the catalogue and
 * changes nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/Engine/App/Static/StaticRuntime.h"
#include "Runtime/Engine/App/Static/StaticTypes.h"
#include "Runtime/Engine/Tutorial/TutorialBlock.h"
#include "Runtime/Engine/Tutorial/TutorialSettings.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {
namespace {

// A layer that records the moves blocks ask for.
class RecordingLayer : public Tutorial::ITutorialLayer {
public:
    // The getters give null and the lookups below find nothing, so a block tested on this layer
    // may rely on the step moves and LayerAlive alone.
    GUIButton* Background() const override { return nullptr; }
    GUIButton* SkipButton() const override { return nullptr; }
    AbstractAnimation* SkipAnimation() const override { return nullptr; }
    Vantor::RectTransform* Animations() const override { return nullptr; }
    Vantor::RectTransform* Avatars() const override { return nullptr; }
    Vantor::RectTransform* Bubbles() const override { return nullptr; }
    AbstractAnimation* AvatarAnimation() const override { return nullptr; }
    AbstractAnimation* BubbleAnimation() const override { return nullptr; }
    bool TryProfile(Tutorial::ITutorialProfile*& profile) const override {
        profile = nullptr;
        return false;
    }
    // The step itself is ignored; just the kind of move is written down, and for a warp its
    // destination too.
    void StepSkip(const Tutorial::Step&) override { moves.push_back("skip"); }
    void StepNext(const Tutorial::Step&) override { moves.push_back("next"); }
    void StepWarp(const Tutorial::Step&, int32_t warp) override { moves.push_back("warp " + std::to_string(warp)); }
    void StepWait(const Tutorial::Step&) override { moves.push_back("wait"); }
    bool AllElements(const std::string&, const Tutorial::Elements*&) const override { return false; }
    bool FindCurrent(const std::string&, Vantor::Transform*&) const override { return false; }
    bool FindCurrent(const std::string&, const std::string&, Vantor::Transform*&) const override { return false; }
    bool FindElement(const std::string&, const std::string&, const std::string&, Vantor::Transform*&) const override {
        return false;
    }
    bool FindObject(Vantor::Transform*, const std::string&, Vantor::Transform*&) const override { return false; }
    void ActiveElement(Vantor::Transform*, bool) override {}
    void InteractElement(Vantor::Transform*, bool) override {}
    void BacklightElement(Vantor::Transform*, bool) override {}
    bool AddFollowElement(Vantor::Transform*) override { return false; }
    bool RemoveFollowElement(Vantor::Transform*) override { return false; }
    void OnlyElement(Vantor::RectTransform*) override {}
    bool LayerAlive() const override { return alive; }

    // Set to false by the test to act as an overlay that has gone away while its block lives on.
    bool alive = true;
    std::vector<std::string> moves;
};

// Its actions cover the four moves a block can pass on, and one name is added twice to exercise
// the duplicate check.
class TestBlock : public TutorialBlockOf<TestBlock> {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.TutorialBlockTest";
    void Actions(ActionTable& actions) override {
        AddAction(actions, "Go", [this](const Tutorial::Step& step) { Next(step); });
        // Makes two moves in one call, so the test also sees that they arrive in order.
        AddAction(actions, "Hold", [this](const Tutorial::Step& step) {
            Wait(step);
            Warp(step, 3);
        });
        // Skips where the first "Go" goes on, so the recorded move tells which of the two was
        // kept.
        AddAction(actions, "Go", [this](const Tutorial::Step& step) { Skip(step); });
    }
};

TEST(TutorialBlockTest, RegistrationRunsAtTheSceneHookAndTheFactoryAttaches) {
    // Drops registrations left by earlier tests, so the scene hook below starts from a known
    // state.
    StaticRuntime::Reset();
    const size_t before = Tutorial::Blocks().size();
    TestBlock::StaticInitialize();
    // StaticInitialize by itself doesn't register the kind: the flag stays false until the scene
    // hook has run.
    EXPECT_FALSE(TestBlock::BlockInit()());
    StaticRuntime::Scene();
    EXPECT_TRUE(TestBlock::BlockInit()());
    // Compared with the earlier size and not with 1, since other tests in the process may have
    // added factories of their own.
    ASSERT_EQ(Tutorial::Blocks().size(), before + 1);
    RecordingLayer layer;
    // The block keeps the layer it is given here, so the layer is declared first and destroyed
    // last.
    std::shared_ptr<TutorialBlock> block = Tutorial::Blocks().back()(&layer);
    // Takes the test's factory off the shared list again; the block itself lives on through its
    // shared_ptr.
    Tutorial::Blocks().resize(before);
    StaticRuntime::Reset();

    DevCapture capture;
    TutorialBlock::ActionTable actions;
    block->Actions(actions);
    // Three additions leave two entries, because "Go" came twice.
    ASSERT_EQ(actions.size(), 2u);
    auto step = std::make_shared<TutorialSettings::SequenceNewbie>();
    step->TryParse({"1", "Go"}, "", 0);
    // The first "Go" stays; the second logged an error.
    actions["Go"](step);
    actions["Hold"](step);
    EXPECT_EQ(layer.moves, (std::vector<std::string>{"next", "wait", "warp 3"}));
    // Once the overlay is gone the moves only warn.
    layer.alive = false;
    actions["Go"](step);
    // Still the three moves from before: the call went through the block but not on to the layer.
    EXPECT_EQ(layer.moves.size(), 3u);
    // Has to run before the texts are read, so that log work queued for the main thread is done by
    // then.
    Vantor::MainThread::Drain();
    const auto texts = capture.Texts();
    const auto logged = [&texts](const std::string& part) {
        // Looks for a part of the text, so whatever the log puts around the message doesn't
        // matter.
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(logged("Check logic duplicate action <Go>"));
    // The warning names the step's type, its number and its action; the brackets are empty because
    // the line has no third field.
    EXPECT_TRUE(logged("Check lifecycle <SequenceNewbie>:<1::Go:[]>"));
}

}  // namespace
}  // namespace Quorvik::Engine

namespace Quorvik::Engine {
namespace {

// The start-up walk reaches every engine block kind through the catalogue.
TEST(TutorialBlockTest, TheStartUpTableNamesTheEightEngineBlocks) {
    for (const char* name : {"TutorialBlockAnimation", "TutorialBlockCamera", "TutorialBlockCheckpoint",
                             "TutorialBlockElements", "TutorialBlockGUI", "TutorialBlockScroll", "TutorialBlockShade",
                             "TutorialBlockWait"}) {
        // The catalogue is searched by full name, for example "Quorvik.Engine.TutorialBlockGUI".
        const StaticTypes::Type* type = StaticTypes::Find(std::string("Quorvik.Engine.") + name);
        // Has to stop the test, as the pointer is read right below.
        ASSERT_NE(type, nullptr) << name;
        // An entry without this function would be found by name but give the start-up walk nothing
        // to call.
        EXPECT_TRUE(static_cast<bool>(type->initialize)) << name;
        // The whole list is compared, so an extra base fails as well as a missing one.
        EXPECT_EQ(type->bases, (std::vector<std::string>{"Quorvik.Engine.TutorialBlock"})) << name;
    }
}

}  // namespace
}  // namespace Quorvik::Engine

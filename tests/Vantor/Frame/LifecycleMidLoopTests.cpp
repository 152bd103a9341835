// What a hook that enables, disables, destroys or adds another behaviour in the middle of a frame
// phase does to the rest of that phase and to the next frame: the walks run over the list as it
// stood when the phase began, skip what was disabled or destroyed meanwhile, and leave what was
// enabled meanwhile to the next phase.
#include <functional>
#include <string>
#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "tests/Vantor/Core/PlayerFixture.h"

using namespace Vantor;

namespace {

std::vector<std::string> journal;

// Logs each hook before running the action set for it, so in the journal a cause stands ahead of
// its effects: p1:Update, then the p2:OnDisable that p1's action brought about.
class Probe : public Behaviour {
public:
    std::string id;
    // Runs once, in this probe's hook of the given phase, on the first measured frame.
    std::function<void()> inUpdate, inLateUpdate, inStart;
    // Holds the actions back during the warm step. The test sets it on all probes after that step;
    // a case whose action must fire in the warm step sets it earlier itself.
    bool armed = false;

protected:
    // Runs inside AddComponent when a probe is made in a test body or an action, before the id is
    // set, so such an entry reads ":Awake" with nothing in front.
    void Awake() override { journal.push_back(id + ":Awake"); }
    void OnEnable() override { journal.push_back(id + ":OnEnable"); }
    void Start() override {
        journal.push_back(id + ":Start");
        Fire(inStart);
    }
    void Update() override {
        journal.push_back(id + ":Update");
        Fire(inUpdate);
    }
    void LateUpdate() override {
        journal.push_back(id + ":LateUpdate");
        Fire(inLateUpdate);
    }
    void OnDisable() override { journal.push_back(id + ":OnDisable"); }
    void OnDestroy() override { journal.push_back(id + ":OnDestroy"); }

private:
    // Empties the slot before the call, so an action fires once even though the hook runs again in
    // the next frame. The explicit null is needed because a moved-from std::function is left in an
    // unspecified state. The local keeps the closure alive while it runs, whatever happens to the
    // probe's own slot.
    void Fire(std::function<void()>& action) {
        if (!armed || !action) return;
        auto run = std::move(action);
        action = nullptr;
        run();
    }
};

// Passed by reference to the cases' lambdas, whose actions keep that reference and use it during
// later steps, so the board has to live until the last step of the test.
struct Board {
    std::vector<Probe*> probes;  // p0..p3, each on its own object under one root
    SceneObject* root = nullptr;
    Probe* Make(const std::string& id, SceneObject* parent) {
        auto* probe = SceneObject::Create(id, parent->transform())->AddComponent<Probe>();
        probe->id = id;
        return probe;
    }
};

struct MidLoopCase {
    const char* name;
    std::function<void(Board&)> arrange;  // before the first frame
    // Runs after the warm step's entries are cleared but before the "frame" mark, so hooks it
    // triggers directly are journaled ahead of the mark.
    std::function<void(Board&)> act;      // sets the probes' one-shot actions
    std::vector<std::string> expected;    // the journal of the measured frame and the next
};

class LifecycleMidLoop : public PlayerFixture, public ::testing::WithParamInterface<MidLoopCase> {};

// Runs a warm step, arms the probes, then records two more steps. The first shows the rest of the
// disturbed frame, the second whether the change lasted.
TEST_P(LifecycleMidLoop, JournalOfTheFrameAndTheNext) {
    const MidLoopCase& c = GetParam();
    journal.clear();
    Board board;
    board.root = SceneObject::Create("Root");
    for (const char* id : {"p0", "p1", "p2", "p3"}) board.probes.push_back(board.Make(id, board.root));
    if (c.arrange) c.arrange(board);
    // Uses up the probes' first Start, so a Start in the measured journal means a probe that had
    // been held back or was added later.
    Player::Step(1);
    journal.clear();
    for (Probe* probe : board.probes) probe->armed = true;
    c.act(board);
    journal.push_back("frame");
    Player::Step(1);
    journal.push_back("next");
    Player::Step(1);
    EXPECT_EQ(journal, c.expected);
    journal.clear();
}

// What one undisturbed frame of four started, enabled probes leaves behind: all updates come
// before the first late update. Cases splice it in where a frame runs with all four.
const std::vector<std::string> Frame = {"p0:Update", "p1:Update", "p2:Update", "p3:Update",
                                        "p0:LateUpdate", "p1:LateUpdate", "p2:LateUpdate", "p3:LateUpdate"};

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The generator at the end makes the test names from the case names, which must therefore be
// unique and hold no spaces or punctuation, as GoogleTest demands. A null second member means no
// preparation before the warm step.
INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleMidLoop,
    ::testing::Values(
        MidLoopCase{"DisableLaterInUpdate", nullptr,
                    [](Board& b) { b.probes[1]->inUpdate = [&b] { b.probes[2]->SetEnabled(false); }; },
                    Join({{"frame", "p0:Update", "p1:Update", "p2:OnDisable", "p3:Update", "p0:LateUpdate", "p1:LateUpdate",
                           "p3:LateUpdate", "next", "p0:Update", "p1:Update", "p3:Update", "p0:LateUpdate",
                           "p1:LateUpdate", "p3:LateUpdate"}})},
        MidLoopCase{"DisableEarlierInUpdate", nullptr,
                    [](Board& b) { b.probes[2]->inUpdate = [&b] { b.probes[0]->SetEnabled(false); }; },
                    Join({{"frame", "p0:Update", "p1:Update", "p2:Update", "p0:OnDisable", "p3:Update", "p1:LateUpdate",
                           "p2:LateUpdate", "p3:LateUpdate", "next", "p1:Update", "p2:Update", "p3:Update",
                           "p1:LateUpdate", "p2:LateUpdate", "p3:LateUpdate"}})},
        MidLoopCase{"DisableThenEnableLaterInUpdate", nullptr,
                    [](Board& b) {
                        // p2 is still in the list taken when the update phase began, and whether
                        // to skip it is decided when the walk reaches it. By then it is enabled
                        // again, so going off and on costs it no update.
                        b.probes[1]->inUpdate = [&b] {
                            b.probes[2]->SetEnabled(false);
                            b.probes[2]->SetEnabled(true);
                        };
                    },
                    Join({{"frame", "p0:Update", "p1:Update", "p2:OnDisable", "p2:OnEnable", "p2:Update", "p3:Update"},
                          {"p0:LateUpdate", "p1:LateUpdate", "p2:LateUpdate", "p3:LateUpdate", "next"},
                          Frame})},
        MidLoopCase{"EnableAStartedOneInUpdate",
                    [](Board& b) {
                        // Without this early arming the late update action would not fire in the
                        // warm step: p2 would enter the measured frame enabled and be disabled in
                        // that frame's late update instead.
                        b.probes[2]->armed = true;
                        b.probes[2]->inLateUpdate = [&b] { b.probes[2]->SetEnabled(false); };
                    },
                    [](Board& b) { b.probes[1]->inUpdate = [&b] { b.probes[2]->SetEnabled(true); }; },
                    // p2 was started and then disabled in the warm frame's late update: enabled in
                    // p1's update it misses this update (not in the walk's list) but gets the late update.
                    Join({{"frame", "p0:Update", "p1:Update", "p2:OnEnable", "p3:Update", "p0:LateUpdate",
                           "p1:LateUpdate", "p2:LateUpdate", "p3:LateUpdate", "next"},
                          Frame})},
        MidLoopCase{"EnableANeverStartedOneInUpdate",
                    [](Board& b) { b.probes[2]->SetEnabled(false); },
                    [](Board& b) { b.probes[1]->inUpdate = [&b] { b.probes[2]->SetEnabled(true); }; },
                    Join({{"frame", "p0:Update", "p1:Update", "p2:OnEnable", "p3:Update", "p0:LateUpdate",
                           "p1:LateUpdate", "p3:LateUpdate", "next", "p2:Start"},
                          Frame})},
        MidLoopCase{"DestroyImmediateLaterInUpdate", nullptr,
                    [](Board& b) { b.probes[1]->inUpdate = [&b] { Object::DestroyImmediate(b.probes[2]->sceneObject()); }; },
                    Join({{"frame", "p0:Update", "p1:Update", "p2:OnDisable", "p2:OnDestroy", "p3:Update",
                           "p0:LateUpdate", "p1:LateUpdate", "p3:LateUpdate", "next", "p0:Update", "p1:Update",
                           "p3:Update", "p0:LateUpdate", "p1:LateUpdate", "p3:LateUpdate"}})},
        MidLoopCase{"DestroyImmediateEarlierInLateUpdate", nullptr,
                    [](Board& b) { b.probes[2]->inLateUpdate = [&b] { Object::DestroyImmediate(b.probes[0]); }; },
                    Join({{"frame", "p0:Update", "p1:Update", "p2:Update", "p3:Update", "p0:LateUpdate",
                           "p1:LateUpdate", "p2:LateUpdate", "p0:OnDisable", "p0:OnDestroy", "p3:LateUpdate"},
                          {"next", "p1:Update", "p2:Update", "p3:Update", "p1:LateUpdate", "p2:LateUpdate",
                           "p3:LateUpdate"}})},
        MidLoopCase{"DestroyLaterWaitsForTheFrameEnd", nullptr,
                    [](Board& b) { b.probes[1]->inUpdate = [&b] { Object::Destroy(b.probes[2]->sceneObject()); }; },
                    Join({{"frame"},
                          Frame,
                          {"p2:OnDisable", "p2:OnDestroy", "next", "p0:Update", "p1:Update", "p3:Update",
                           "p0:LateUpdate", "p1:LateUpdate", "p3:LateUpdate"}})},
        MidLoopCase{"DeactivateTheRootInUpdate", nullptr,
                    [](Board& b) { b.probes[1]->inUpdate = [&b] { b.root->SetActive(false); }; },
                    Join({{"frame", "p0:Update", "p1:Update", "p0:OnDisable", "p1:OnDisable", "p2:OnDisable",
                           "p3:OnDisable", "next"}})},
        MidLoopCase{"AddInUpdateStartsNextFrame", nullptr,
                    [](Board& b) {
                        // Grows the board's vector while p1's update is running; the loop that
                        // arms the probes has ended by then, so nothing is iterating over it. p4
                        // misses even the late update that begins after it was added, because it
                        // has not started: its Start opens the next frame.
                        b.probes[1]->inUpdate = [&b] { b.probes.push_back(b.Make("p4", b.root)); };
                    },
                    Join({{"frame", "p0:Update", "p1:Update", ":Awake", ":OnEnable", "p2:Update", "p3:Update"},
                          {"p0:LateUpdate", "p1:LateUpdate", "p2:LateUpdate", "p3:LateUpdate", "next", "p4:Start"},
                          {"p0:Update", "p1:Update", "p2:Update", "p3:Update", "p4:Update", "p0:LateUpdate",
                           "p1:LateUpdate", "p2:LateUpdate", "p3:LateUpdate", "p4:LateUpdate"}})},
        MidLoopCase{"EnableInStartRunsItsStartInTheSameStep",
                    [](Board& b) {
                        // Both p3 and p4 go through the warm step disabled and so reach the
                        // measured frame without having started.
                        b.probes[3]->SetEnabled(false);
                        b.probes.push_back(b.Make("p4", b.root));
                        b.probes[4]->SetEnabled(false);
                    },
                    [](Board& b) {
                        b.probes[3]->SetEnabled(true);
                        // p3's Start enables p4 while the starts are being worked through, and p4
                        // is still picked up: p3:Start, p4:OnEnable, p4:Start, and then both
                        // update in that same frame. An update walk would not take in such a
                        // newcomer.
                        b.probes[3]->inStart = [&b] { b.probes[4]->SetEnabled(true); };
                    },
                    Join({{"p3:OnEnable", "frame", "p3:Start", "p4:OnEnable", "p4:Start"},
                          {"p0:Update", "p1:Update", "p2:Update", "p3:Update", "p4:Update", "p0:LateUpdate",
                           "p1:LateUpdate", "p2:LateUpdate", "p3:LateUpdate", "p4:LateUpdate", "next"},
                          {"p0:Update", "p1:Update", "p2:Update", "p3:Update", "p4:Update", "p0:LateUpdate",
                           "p1:LateUpdate", "p2:LateUpdate", "p3:LateUpdate", "p4:LateUpdate"}})}),
    [](const ::testing::TestParamInfo<MidLoopCase>& info) { return std::string(info.param.name); });

// Re-enabling keeps a behaviour's place: the phases call in the order the behaviours were added,
// not the order they were last enabled.
class LifecycleReenable : public PlayerFixture {};

// Turns the enabling order around and expects the old call order. p0 goes off first and comes back
// last, after p1, so a list ordered by latest enabling would give p2, p1, p0; the journal must
// still read p0, p1, p2 in both phases.
TEST_F(LifecycleReenable, BehavioursKeepTheirOrder) {
    journal.clear();
    auto* root = SceneObject::Create("Root");
    std::vector<Probe*> probes;
    for (const char* id : {"p0", "p1", "p2"}) {
        auto* probe = SceneObject::Create(id, root->transform())->AddComponent<Probe>();
        probe->id = id;
        probes.push_back(probe);
    }
    Player::Step(1);
    probes[0]->SetEnabled(false);
    // Takes p1 out and back through its object rather than its own enabled flag, so both ways of
    // leaving the walks are covered.
    probes[1]->sceneObject()->SetActive(false);
    probes[1]->sceneObject()->SetActive(true);
    probes[0]->SetEnabled(true);
    journal.clear();
    Player::Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"p0:Update", "p1:Update", "p2:Update", "p0:LateUpdate", "p1:LateUpdate",
                                                 "p2:LateUpdate"}));
    journal.clear();
}

}  // namespace

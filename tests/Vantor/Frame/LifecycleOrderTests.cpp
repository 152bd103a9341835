/*
 * Drives two recording behaviours through three frames and compares the whole run, hooks and
 * coroutine steps together, with one expected journal. Hooks, routines and a destructor guard
 * write through one function into a shared list, so an entry's position shows its moment in the
 * frame. The scene is built inside a registered loader, and the frame number decides when A
 * disables B and later destroys its own object.
 */
#include <string>
#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "tests/Vantor/Core/PlayerFixture.h"

using namespace Vantor;

namespace {

std::vector<std::string> journal;

void Note(const std::string& text) { journal.push_back(text); }
std::string Frame() { return std::to_string(Time::frameCount()); }

// Runs when the routine's frame is destroyed, whether it finished or was stopped.
struct OnFrameGone {
    std::string text;
    ~OnFrameGone() { Note(text); }
};

class Recorder : public Behaviour {
public:
    std::string id;
    Behaviour* disableAtFrame1 = nullptr;

protected:
    void Awake() override { Note(id + ":Awake"); }
    void OnEnable() override { Note(id + ":OnEnable"); }
    void Start() override { Note(id + ":Start"); }
    void FixedUpdate() override { Note(id + ":FixedUpdate " + Frame()); }
    void Update() override {
        Note(id + ":Update " + Frame());
        // While a frame runs, the count is that of the frames finished before it, so 1 means the
        // second frame.
        if (Time::frameCount() == 1 && disableAtFrame1) disableAtFrame1->SetEnabled(false);
        if (Time::frameCount() == 2 && id == "A") Object::Destroy(sceneObject());
    }
    void LateUpdate() override { Note(id + ":LateUpdate " + Frame()); }
    void OnDisable() override { Note(id + ":OnDisable"); }
    void OnDestroy() override { Note(id + ":OnDestroy"); }
};

Routine Inner() {
    Note("A:inner begin");
    co_await NextFrame{};
    Note("A:inner end");
}

Routine Outer() {
    Note("A:outer begin");
    // Inner begins within this expression, and Outer goes on in the same resumption in which Inner
    // ends.
    co_await Inner();
    Note("A:outer after inner");
    co_await WaitForEndOfFrame{};
    Note("A:outer eof");
}

Routine Loop() {
    OnFrameGone guard{"B:loop destroyed"};
    for (;;) {
        Note("B:loop " + Frame());
        co_await NextFrame{};
    }
}

class RecorderA : public Recorder {
protected:
    void Start() override {
        Recorder::Start();
        // The routine runs up to its first wait inside this call, so its entries directly follow
        // A:Start and precede B:Start.
        StartCoroutine(Outer());
    }
};

class RecorderB : public Recorder {
protected:
    void Start() override {
        Recorder::Start();
        StartCoroutine(Loop());
    }
};

class LifecycleOrder : public PlayerFixture {};

TEST_F(LifecycleOrder, TwoComponentsOverThreeFrames) {
    journal.clear();
    // At this length the expected journal has one fixed step in frame 1 and one in frame 2.
    Player::virtualClock()->SetFrameSeconds(0.02);
    Ref<SceneObject> a, b;
    SceneManager::Register("Main", [&](Scene) {
        auto* objA = SceneObject::Create("A");
        auto* objB = SceneObject::Create("B");
        auto* ra = objA->AddComponent<RecorderA>();
        auto* rb = objB->AddComponent<RecorderB>();
        ra->id = "A";  // set after AddComponent: Awake must still see it (the scene builds as one batch)
        rb->id = "B";
        ra->disableAtFrame1 = rb;
        a = objA;
        b = objB;
    });
    SceneManager::LoadScene("Main");
    Player::Step(3);

    const std::vector<std::string> expected = {
        "A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable",
        // frame 0: Start before the first Update; no FixedUpdate before Start
        "A:Start", "A:outer begin", "A:inner begin", "B:Start", "B:loop 0",
        "A:Update 0", "B:Update 0", "A:LateUpdate 0", "B:LateUpdate 0",
        // frame 1: B is disabled in A's Update, which stops its routine at once
        "A:FixedUpdate 1", "B:FixedUpdate 1", "A:Update 1", "B:OnDisable", "B:loop destroyed",
        "A:inner end", "A:outer after inner", "A:LateUpdate 1", "A:outer eof",
        // frame 2: A destroys its object; that completes at the end of the frame
        "A:FixedUpdate 2", "A:Update 2", "A:LateUpdate 2", "A:OnDisable", "A:OnDestroy"};
    EXPECT_EQ(journal, expected);
    // A's object is gone, so its Ref tests false; B was merely disabled, so its object's Ref still
    // holds.
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_EQ(Time::frameCount(), 3);
}

}  // namespace

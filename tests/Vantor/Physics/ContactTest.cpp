/*
 * Moves, disables, destroys and relayers box colliders and checks which contact messages both
 * sides receive. An Ear on each object turns its callbacks into text lines in one shared list. The
 * tests change the scene, run frames until a fixed step has passed, then take the list and compare
 * it. Contacts follow from comparing one fixed step with the one before, so a change made between
 * steps shows up only after the next Fixed().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/Physics/IContactReceiver.h"
#include "Vantor/Physics/Physics.h"
#include "Vantor/Project/Layers.h"

namespace Vantor {
namespace {

// Shared by all Ears, so the order of lines across objects is kept and can be compared. SetUp
// empties it, as a line left over would count toward the next check.
std::vector<std::string> heard;

class Ear : public Component, public IContactReceiver {
public:
    void OnCollisionEnter(const Collision& c) override { Hear("collision-enter", c.gameObject()); }
    void OnCollisionStay(const Collision& c) override { Hear("collision-stay", c.gameObject()); }
    void OnCollisionExit(const Collision& c) override { Hear("collision-exit", c.gameObject()); }
    // The other collider may be null, which happens when it was destroyed while touching; the line
    // then ends in "none".
    void OnTriggerEnter(Collider* other) override { Hear("trigger-enter", other ? other->sceneObject() : nullptr); }
    void OnTriggerStay(Collider* other) override { Hear("trigger-stay", other ? other->sceneObject() : nullptr); }
    void OnTriggerExit(Collider* other) override { Hear("trigger-exit", other ? other->sceneObject() : nullptr); }

private:
    // Lines read receiver:event:other, for example "a:trigger-enter:b".
    void Hear(const std::string& what, SceneObject* other) {
        heard.push_back(sceneObject()->name() + ":" + what + ":" + (other ? other->name() : "none"));
    }
};

class ContactTest : public ::testing::Test {
protected:
    // Also called by the tests themselves at the top of their loops, so that every case starts
    // from a new scene and an empty list.
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("Contacts"));
        heard.clear();
    }
    void TearDown() override { Player::Reset(); }
    // The box keeps its default size of one unit, so two of them overlap when their centres are
    // less than 1 apart on x.
    BoxCollider* Box(const std::string& name, Vector3 at, bool trigger) {
        auto* object = SceneObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<Ear>();
        auto* box = object->AddComponent<BoxCollider>();
        box->SetIsTrigger(trigger);
        return box;
    }
    // Frames until at least one fixed step ran.
    static void Fixed() {
        // A frame may pass without a fixed step, so the loop watches the fixed clock and does not
        // count frames. The small slack keeps a rounding error in the sum from costing an extra
        // step, which would add unexpected stay lines.
        const float until = Time::fixedTime() + Time::fixedDeltaTime();
        while (Time::fixedTime() < until - 1e-6f) Player::Step();
    }
    static std::vector<std::string> Take() {
        auto taken = heard;
        heard.clear();
        return taken;
    }
};

TEST_F(ContactTest, OverlappingBoxesEnterStayAndExitOnBothSides) {
    struct Case {
        bool trigger;
        std::string kind;
    };
    // One trigger is enough to make the pair report trigger events on both sides; collision events
    // need both boxes solid.
    for (const Case& c : {Case{true, "trigger"}, Case{false, "collision"}}) {
        SetUp();
        auto* a = Box("a", Vector3(0, 0, 0), c.trigger);
        auto* b = Box("b", Vector3(5, 0, 0), false);
        Fixed();
        EXPECT_TRUE(Take().empty());
        b->transform()->SetPosition(Vector3(0.5f, 0, 0));
        Fixed();
        // The box created first hears first, and the whole sequence is compared, so a change in
        // dispatch order fails here too.
        EXPECT_EQ(Take(), (std::vector<std::string>{"a:" + c.kind + "-enter:b", "b:" + c.kind + "-enter:a"}));
        Fixed();
        EXPECT_EQ(Take(), (std::vector<std::string>{"a:" + c.kind + "-stay:b", "b:" + c.kind + "-stay:a"}));
        b->transform()->SetPosition(Vector3(5, 0, 0));
        Fixed();
        EXPECT_EQ(Take(), (std::vector<std::string>{"a:" + c.kind + "-exit:b", "b:" + c.kind + "-exit:a"}));
        // Exit is reported once; a step later the pair is forgotten.
        Fixed();
        EXPECT_TRUE(Take().empty());
        (void)a;
    }
}

TEST_F(ContactTest, ADisabledInactiveOrDestroyedColliderEndsItsContactWithExit) {
    enum class End { Disable, Deactivate, Destroy };
    for (End end : {End::Disable, End::Deactivate, End::Destroy}) {
        SetUp();
        Box("a", Vector3(0, 0, 0), true);
        auto* b = Box("b", Vector3(0.5f, 0, 0), false);
        Fixed();
        ASSERT_EQ(Take().size(), 2u);
        if (end == End::Disable) b->SetEnabled(false);
        if (end == End::Deactivate) b->sceneObject()->SetActive(false);
        if (end == End::Destroy) Object::Destroy(b->sceneObject());  // gone at the frame's end
        // Two rounds, because a destroyed object lives on until its frame ends and may still be
        // touching in the first step. The stay lines this can add are removed below.
        Fixed();
        Fixed();
        auto exits = Take();
        std::erase_if(exits, [](const std::string& line) { return line.find("-stay:") != std::string::npos; });
        if (end == End::Destroy) {
            // The destroyed side hears nothing, and the survivor gets a null collider. A disabled
            // or inactive side still exists, so both hear the exit by name.
            EXPECT_EQ(exits, (std::vector<std::string>{"a:trigger-exit:none"}));
        } else {
            EXPECT_EQ(exits, (std::vector<std::string>{"a:trigger-exit:b", "b:trigger-exit:a"}));
        }
        Fixed();
        EXPECT_TRUE(Take().empty());
    }
}

TEST_F(ContactTest, TouchingFacesCountAndAReturningPairEntersAgain) {
    Box("a", Vector3(0, 0, 0), true);
    // Unit boxes with centres 1 apart meet at x = 0.5 without overlapping, and this counts as
    // contact.
    auto* b = Box("b", Vector3(1, 0, 0), false);  // faces touch
    Fixed();
    EXPECT_EQ(Take().size(), 2u);
    b->SetEnabled(false);
    Fixed();
    // Drops the exit lines, so the check below sees only what switching the collider back on
    // causes: a new enter and not a stay.
    Take();
    b->SetEnabled(true);
    Fixed();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:trigger-enter:b", "b:trigger-enter:a"}));
}

// Motion made in the frame's updates, frame after frame: the pair enters once and exits once.
class Mover : public Behaviour {
public:
    // Added once per frame and not scaled by time, so the path depends only on the number of
    // frames.
    Vector3 step;
    void Update() override { transform()->SetPosition(transform()->position() + step); }
};

TEST_F(ContactTest, BoxesMovedEachFrameEnterOnceAndExitOnce) {
    Box("a", Vector3(0, 0, 0), true);
    auto* b = Box("b", Vector3(-3, 0, 0), false);
    b->sceneObject()->AddComponent<Mover>()->step = Vector3(0.05f, 0, 0);
    std::vector<std::string> all;
    // 150 frames of 0.05 carry b from -3 to 4.5, right through a, which it touches between -1 and
    // 1. That takes about 40 frames on each side of which it is clear.
    for (int i = 0; i < 150; ++i) {
        Player::Step();
        // Stay lines are left out because their number depends on how many fixed steps fall into
        // the frames.
        for (const auto& line : Take())
            if (line.find("-stay:") == std::string::npos) all.push_back(line);
    }
    EXPECT_EQ(all, (std::vector<std::string>{"a:trigger-enter:b", "b:trigger-enter:a", "a:trigger-exit:b",
                                             "b:trigger-exit:a"}));
}

TEST_F(ContactTest, TheTouchLayerMeetsNoLayerAndOtherPairsCanBeIgnored) {
    const int32_t touch = Layers::NameToLayer("Touch");
    // The value is used as a layer index from here on, so a missing layer has to stop the test.
    ASSERT_GE(touch, 0);
    auto* a = Box("a", Vector3(0, 0, 0), true);
    auto* b = Box("b", Vector3(0.5f, 0, 0), false);
    b->sceneObject()->SetLayer(touch);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, touch));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(touch, touch));
    Fixed();
    EXPECT_TRUE(Take().empty());
    // The boxes have overlapped all along; changing the layer alone starts the contact at the next
    // fixed step.
    b->sceneObject()->SetLayer(0);
    Fixed();
    EXPECT_EQ(Take().size(), 2u);
    // Ignoring the pair's layers during a contact ends it with a normal exit on both sides, so
    // receivers are not left waiting.
    Physics::IgnoreLayerCollision(0, 0);
    Fixed();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:trigger-exit:b", "b:trigger-exit:a"}));
    Physics::IgnoreLayerCollision(0, 0, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 0));
    (void)a;
}

}  // namespace
}  // namespace Vantor

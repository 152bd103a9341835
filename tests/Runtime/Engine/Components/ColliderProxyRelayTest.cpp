/*
 * Drives ColliderProxy with physics contacts and checks its two outputs: the events on the relay
 * itself, and the receiver components on the element passed to SetProxy. The receivers write what
 * they hear into the shared list heard, whose order is part of the checks and which SetUp empties.
 * Contacts change only in fixed steps, so the tests move time on with Fixed before they count
 * anything.
 */
#include "Runtime/Engine/Components/ColliderProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Physics/Collider.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

// Shared by the whole file because the receivers are created through AddComponent and hold no link
// to the test.
std::vector<std::string> heard;

// Implements the enter interface alone; exits on the same element are noted by ExitOnly.
class EnterExit : public Vantor::Behaviour, public ColliderProxy::ITriggerEnter {
public:
    void OnProxy(ColliderProxy*, Vantor::Collider* other) override {
        heard.push_back(std::string("enter:") + (other ? other->sceneObject()->name() : "none"));
    }
};
class ExitOnly : public Vantor::Behaviour, public ColliderProxy::ITriggerExit {
public:
    void OnProxy(ColliderProxy*, Vantor::Collider* other) override {
        heard.push_back(std::string("exit:") + (other ? other->sceneObject()->name() : "none"));
    }
};
// One override answers both the enter and the exit interface, so its text does not tell the phases
// apart; the test has to arrange which one is heard.
class Bumped : public Vantor::Behaviour, public ColliderProxy::ICollisionEnter, public ColliderProxy::ICollisionExit {
public:
    void OnProxy(ColliderProxy*, const Vantor::Collision& collision) override {
        heard.push_back("collision:" + (collision.gameObject() ? collision.gameObject()->name() : std::string("none")));
    }
};

class ColliderProxyRelayTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        heard.clear();
    }
    Vantor::BoxCollider* Box(const std::string& name, Vantor::Vector3 at, bool trigger) {
        auto* object = Make(name);
        object->transform()->SetPosition(at);
        auto* box = object->AddComponent<Vantor::BoxCollider>();
        box->SetIsTrigger(trigger);
        return box;
    }
    static void Fixed(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // A frame need not contain a fixed step, so frames run until fixed time has advanced
            // by one step. The small margin absorbs float rounding, which could otherwise cost an
            // extra step.
            const float until = Vantor::Time::fixedTime() + Vantor::Time::fixedDeltaTime();
            while (Vantor::Time::fixedTime() < until - 1e-6f) Vantor::Player::Step();
        }
    }
};

// Runs the same contact twice and ends it once by moving the car away and once by disabling its
// collider; both must give a single exit.
TEST_F(ColliderProxyRelayTest, ATriggerContactReachesTheEventsAndTheProxiedReceiversOncePerPhase) {
    enum class End { Part, Disable };
    for (End end : {End::Part, End::Disable}) {
        // Called again for each case, so the second starts with a fresh fixture and an empty heard
        // list.
        SetUp();
        auto* element = Make("element");
        element->AddComponent<EnterExit>();
        element->AddComponent<ExitOnly>();
        auto* trigger = Box("relay", Vantor::Vector3(0, 0, 0), true);
        auto* relay = trigger->sceneObject()->AddComponent<ColliderProxy>();
        relay->SetProxy(element);
        int enters = 0, stays = 0, exits = 0;
        relay->OnProxyTriggerEnter += [&](ColliderProxy* from, Vantor::Collider*) { enters += from == relay; };
        relay->OnProxyTriggerStay += [&](ColliderProxy*, Vantor::Collider*) { ++stays; };
        relay->OnProxyTriggerExit += [&](ColliderProxy*, Vantor::Collider*) { ++exits; };
        auto* car = Box("car", Vantor::Vector3(0.5f, 0, 0), false);
        // Of the three steps the first gives the enter and the other two a stay each, hence 1 and
        // 2.
        Fixed(3);
        EXPECT_EQ(enters, 1);
        EXPECT_EQ(stays, 2);
        if (end == End::Part) car->transform()->SetPosition(Vantor::Vector3(9, 0, 0));
        if (end == End::Disable) car->SetEnabled(false);
        Fixed(3);
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(heard, (std::vector<std::string>{"enter:car", "exit:car"}));
        EXPECT_EQ(relay->Collider(), trigger);
        EXPECT_EQ(relay->Rigidbody(), nullptr);
    }
}

TEST_F(ColliderProxyRelayTest, ARelayWithoutProxyStillRaisesAndCollisionsRelayToo) {
    auto* solid = Box("relay", Vantor::Vector3(0, 0, 0), false);
    auto* relay = solid->sceneObject()->AddComponent<ColliderProxy>();
    int collisions = 0;
    // An enter adds 1 and an exit adds 10, so one number shows both counts: 11 means one of each.
    relay->OnProxyCollisionEnter += [&](ColliderProxy*, const Vantor::Collision& c) { collisions += c.other() != nullptr; };
    relay->OnProxyCollisionExit += [&](ColliderProxy*, const Vantor::Collision&) { collisions += 10; };
    auto* other = Box("wall", Vantor::Vector3(0.5f, 0, 0), false);
    Fixed();
    EXPECT_EQ(collisions, 1);
    // The proxy is set only after the enter has passed, so Bumped can hear nothing but the exit.
    auto* element = Make("element");
    element->AddComponent<Bumped>();
    relay->SetProxy(element);
    Vantor::Object::Destroy(other->sceneObject());
    Fixed(2);
    EXPECT_EQ(collisions, 11);
    // The other object is already destroyed when the exit arrives, so receivers must expect a
    // collision without a game object.
    EXPECT_EQ(heard, (std::vector<std::string>{"collision:none"}));
}

}  // namespace
}  // namespace Quorvik::Engine

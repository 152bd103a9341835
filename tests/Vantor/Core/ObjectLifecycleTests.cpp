/*
 * Checks the order in which components wake, turn on and off and die, and how that order holds
 * through activation, destruction, copying, templates and batches. Test components write each hook
 * call into one shared list, and the tests compare that list with the exact sequence expected.
 * Outside a batch a component on an active object wakes inside AddComponent, so fields set
 * afterwards come too late for its Awake; templates and batches put the waking off until the tree
 * is complete. Destroy takes effect when the player steps, DestroyImmediate at once.
 */
#include <string>
#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Lifecycle.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/VirtualClock.h"
#include "tests/Vantor/Core/PlayerFixture.h"

using namespace Vantor;

namespace {

// Shared by all components here and kept between tests, so the fixture empties it before each one.
std::vector<std::string> hooks;

class Counter : public Cloneable<Counter, Behaviour> {
public:
    int value = 0;
    std::string label = "c";

protected:
    // Label and value are read when the hook runs, so the entry shows which settings were already
    // in place: "c:Awake 0" means the defaults.
    void Awake() override { hooks.push_back(label + ":Awake " + std::to_string(value)); }
    void OnEnable() override { hooks.push_back(label + ":OnEnable"); }
    void OnDisable() override { hooks.push_back(label + ":OnDisable"); }
    void OnDestroy() override { hooks.push_back(label + ":OnDestroy"); }
};

class NoCopy : public Behaviour {};

// Its awake moves another object under its own.
class Mover : public Behaviour {
public:
    // Awake uses this without a check, so it must be set before the component wakes. On an active
    // object that takes a batch.
    Transform* target = nullptr;

protected:
    void Awake() override {
        hooks.push_back("mover:Awake");
        target->SetParent(transform());
    }
};
class SlicedCounter : public Counter {};  // inherits Counter's Clone, which would slice it

class Objects : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        hooks.clear();
    }
};

TEST_F(Objects, AwakeWaitsForActivationAndDisableCascades) {
    auto* parent = SceneObject::Create("parent");
    parent->SetActive(false);
    auto* child = SceneObject::Create("child", parent->transform());
    auto* c = child->AddComponent<Counter>();
    auto* off = child->AddComponent<Counter>();
    off->label = "off";
    // Switched off before it ever woke. It still gets its Awake when the parent turns active, but
    // no OnEnable.
    off->SetEnabled(false);
    EXPECT_TRUE(hooks.empty());
    parent->SetActive(true);
    EXPECT_EQ(hooks, (std::vector<std::string>{"c:Awake 0", "c:OnEnable", "off:Awake 0"}));
    EXPECT_TRUE(c->isActiveAndEnabled());
    EXPECT_FALSE(off->isActiveAndEnabled());
    hooks.clear();
    parent->SetActive(false);
    // Only c had been enabled, so only c hears OnDisable. The child's own flag stays on, and just
    // its state in the hierarchy changes.
    EXPECT_EQ(hooks, (std::vector<std::string>{"c:OnDisable"}));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    hooks.clear();
    // Re-parenting into an active tree enables.
    child->transform()->SetParent(nullptr);
    // No second Awake: it runs once in a component's life, while OnEnable comes with each
    // activation.
    EXPECT_EQ(hooks, (std::vector<std::string>{"c:OnEnable"}));
}

TEST_F(Objects, DestroyCompletesAtEndOfFrameAndHandlesGoMissing) {
    auto* o = SceneObject::Create("o");
    auto* child = SceneObject::Create("child", o->transform());
    child->AddComponent<Counter>();
    Ref<SceneObject> ref(o);
    Ref<Transform> childTransform(child->transform());
    // Kept as a bare address to ask about after the object is gone; it must not be dereferenced
    // then.
    const SceneObject* raw = o;
    int32_t id = o->GetInstanceID();
    EXPECT_EQ(Object::InstanceID(o), id);

    Object::Destroy(o);
    EXPECT_TRUE(ref);
    EXPECT_EQ(hooks.size(), 2u);  // nothing before the end of the frame
    Player::Step();
    // Destroying the parent takes the child along, and an enabled component is disabled before it
    // is destroyed.
    EXPECT_EQ(hooks, (std::vector<std::string>{"c:Awake 0", "c:OnEnable", "c:OnDisable", "c:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childTransform);
    EXPECT_FALSE(Object::IsAlive(raw));  // freed memory is never read
    EXPECT_EQ(Object::InstanceID(raw), -1);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(Objects, DelayedDestroyUsesScaledTime) {
    Player::virtualClock()->SetFrameSeconds(0.25);
    auto* o = SceneObject::Create("o");
    Ref<SceneObject> ref(o);
    // Due at 0.6, between the second frame at 0.5 and the third at 0.75, so it is the third that
    // removes the object.
    Object::Destroy(o, 0.6f);
    Player::Step(2);  // time 0.5
    EXPECT_TRUE(ref);
    Player::Step();  // time 0.75
    EXPECT_FALSE(ref);

    auto* t = SceneObject::Create("keep")->transform();
    Object::Destroy(t);  // a transform alone is refused
    Player::Step();
    EXPECT_TRUE(Object::IsAlive(t));
}

TEST_F(Objects, DestroyComponentOnly) {
    auto* o = SceneObject::Create("o");
    auto* c = o->AddComponent<Counter>();
    Ref<Counter> ref(c);
    Object::DestroyImmediate(c);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponent<Counter>(), nullptr);
    EXPECT_EQ(hooks.back(), "c:OnDestroy");
    Player::Step();
    EXPECT_TRUE(Object::IsAlive(o));
}

TEST_F(Objects, InstantiateCopiesTreeAndSkipsComponentsWithoutCopy) {
    auto* original = SceneObject::Create("enemy");
    original->transform()->SetPosition({1, 2, 3});
    original->SetLayer(3);
    auto* c = original->AddComponent<Counter>();
    // The Counter woke in AddComponent with value 0 and label "c". Those entries are cleared
    // below, so what is logged later comes from the copy.
    c->value = 7;
    c->label = "orig";
    original->AddComponent<NoCopy>();
    original->AddComponent<SlicedCounter>();
    auto* child = SceneObject::Create("gun", original->transform());
    child->transform()->SetLocalPosition({0, 1, 0});
    child->SetActive(false);
    hooks.clear();

    auto* parent = SceneObject::Create("holder")->transform();
    parent->SetPosition({10, 0, 0});
    // With false the local position is kept: (1, 2, 3) under a holder at (10, 0, 0). The call with
    // true further down keeps the world position instead.
    SceneObject* copy = Object::Instantiate(original, parent, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "enemy(Clone)");
    EXPECT_EQ(copy->layer(), 3);
    EXPECT_EQ(copy->transform()->parent(), parent);
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));
    auto* cc = copy->GetComponent<Counter>();
    ASSERT_NE(cc, nullptr);
    EXPECT_NE(cc, c);
    EXPECT_EQ(cc->value, 7);
    EXPECT_EQ(copy->GetComponent<NoCopy>(), nullptr);
    // A SlicedCounter is a Counter too, so a copy of it, even cut down to a plain Counter, would
    // make this 2.
    EXPECT_EQ(copy->GetComponents<Counter>().size(), 1u);
    ASSERT_EQ(copy->transform()->childCount(), 1);
    auto* gun = copy->transform()->GetChild(0)->sceneObject();
    EXPECT_EQ(gun->name(), "gun");
    EXPECT_FALSE(gun->activeSelf());
    // The fields are copied before the copy wakes, so its Awake already sees 7 and "orig".
    EXPECT_EQ(hooks, (std::vector<std::string>{"orig:Awake 7", "orig:OnEnable"}));
    EXPECT_EQ(copy->GetComponent<Counter>()->name(), "enemy(Clone)");

    SceneObject* world = Object::Instantiate(original, parent, true);
    EXPECT_EQ(world->transform()->position(), Vector3(1, 2, 3));
    // Instantiating a component copies its whole object and returns the matching component of the
    // copy.
    Counter* typed = Object::Instantiate(c);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->value, 7);
    EXPECT_EQ(typed->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(Objects, TemplatesBuildFreshTreesAwakeAfterTheyAreComplete) {
    Templates::Register("Prefabs/Box", [] {
        auto* o = SceneObject::Create("Box");
        auto* c = o->AddComponent<Counter>();
        // Instantiate and Load both depend on this delay: the first wakes the finished tree, while
        // the second never wakes its own.
        c->value = 42;  // set after AddComponent; Awake runs once the factory returns
        c->label = "box";
        return o;
    });
    EXPECT_TRUE(Templates::Has("Prefabs/Box"));
    EXPECT_FALSE(Templates::Has("Prefabs/None"));
    EXPECT_EQ(Templates::Instantiate("Prefabs/None"), nullptr);

    auto* parent = SceneObject::Create("parent")->transform();
    SceneObject* box = Templates::Instantiate("Prefabs/Box", parent);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name(), "Box(Clone)");
    EXPECT_EQ(box->transform()->parent(), parent);
    EXPECT_EQ(hooks, (std::vector<std::string>{"box:Awake 42", "box:OnEnable"}));

    hooks.clear();
    SceneObject* asset = Templates::Load("Prefabs/Box");
    ASSERT_NE(asset, nullptr);
    // Load builds the tree once and returns the same object again. It belongs to no valid scene
    // and counts as inactive, so its hooks stay silent until a copy is made.
    EXPECT_EQ(Templates::Load("Prefabs/Box"), asset);
    EXPECT_FALSE(asset->activeInHierarchy());
    EXPECT_FALSE(asset->scene().IsValid());
    EXPECT_TRUE(hooks.empty());
    SceneObject* fromAsset = Object::Instantiate(asset);
    EXPECT_TRUE(fromAsset->activeInHierarchy());
    EXPECT_EQ(hooks, (std::vector<std::string>{"box:Awake 42", "box:OnEnable"}));
}

TEST_F(Objects, ABatchWakesEachBehaviourOnceInTreeOrder) {
    Templates::Register("Prefabs/Tower", [] {
        auto* top = SceneObject::Create("top");
        auto* mid = SceneObject::Create("mid", top->transform());
        auto* low = SceneObject::Create("low", mid->transform());
        top->AddComponent<Counter>()->label = "top";
        // low gets its component before mid does, so the expected order can only come from walking
        // the tree and not from the order of adding.
        low->AddComponent<Counter>()->label = "low";
        mid->AddComponent<Counter>()->label = "mid";
        return top;
    });
    ASSERT_NE(Templates::Instantiate("Prefabs/Tower"), nullptr);
    EXPECT_EQ(hooks, (std::vector<std::string>{"top:Awake 0", "top:OnEnable", "mid:Awake 0", "mid:OnEnable", "low:Awake 0",
                                               "low:OnEnable"}));

    // An object of the batch moved by a hook under one already walked still wakes.
    hooks.clear();
    // Holds back every Awake until EndBatch, which leaves time to set target. Without the batch
    // Mover would wake inside AddComponent with a null target.
    Lifecycle::BeginBatch();
    auto* mover = SceneObject::Create("a")->AddComponent<Mover>();
    auto* moved = SceneObject::Create("b")->AddComponent<Counter>();
    moved->label = "b";
    mover->target = moved->transform();
    Lifecycle::EndBatch();
    // The mover's Awake takes b from the scene's roots while the batch is being walked. b must be
    // neither skipped nor woken twice.
    EXPECT_EQ(hooks, (std::vector<std::string>{"mover:Awake", "b:Awake 0", "b:OnEnable"}));
    EXPECT_EQ(moved->transform()->parent(), mover->transform());
}

TEST_F(Objects, ResetFreesEverything) {
    auto* o = SceneObject::Create("o");
    o->AddComponent<Counter>();
    EXPECT_GT(Object::LiveCount(), 0u);
    // Frees the objects without a frame being stepped, although none was marked for destruction.
    Player::Reset();
    EXPECT_EQ(Object::LiveCount(), 0u);
}

}  // namespace

/*
 * Builds small scene trees and checks nested transform maths, parenting and sibling order,
 * component lookups up and down a tree, and the stamp that tells whether a list gathered from a
 * subtree still holds. Later tests cover transforms of a derived type and the type registry. Tests
 * that need objects run on the player fixture, while the registry test works on types alone and
 * uses no fixture. Expected positions are worked out by hand, applying the parent's scale first,
 * then its rotation, then its position.
 */
#include <atomic>
#include <thread>
#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Core/Type.h"
#include "tests/Vantor/Core/PlayerFixture.h"

using namespace Vantor;

namespace {

// Compares each axis by itself, so a failure names the one that is off. The tolerance absorbs the
// rounding of float rotations, which turn an exact 0 into a tiny remainder.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class Hierarchy : public PlayerFixture {};

// One parent placement and a child's local position under it, with the world position they must
// give. The same two child values serve for both directions of the conversion.
struct PlacementCase {
    Vector3 parentPosition;
    Vector3 parentEuler;
    Vector3 parentScale;
    Vector3 childLocal;
    Vector3 expectedWorld;
};

class WorldLocal : public PlayerFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(WorldLocal, ConversionsRoundTrip) {
    const auto& c = GetParam();
    auto* parent = SceneObject::Create("parent")->transform();
    parent->SetLocalPosition(c.parentPosition);
    parent->SetLocalEulerAngles(c.parentEuler);
    parent->SetLocalScale(c.parentScale);
    auto* child = SceneObject::Create("child", parent)->transform();
    child->SetLocalPosition(c.childLocal);

    ExpectNear(child->position(), c.expectedWorld);
    ExpectNear(parent->TransformPoint(c.childLocal), c.expectedWorld);
    ExpectNear(parent->InverseTransformPoint(c.expectedWorld), c.childLocal);
    // Vectors and directions are only taken there and back, so these two lines hold the inverse to
    // its forward call and do not fix what the forward call gives.
    ExpectNear(parent->InverseTransformVector(parent->TransformVector({1, 2, 3})), {1, 2, 3});
    ExpectNear(parent->InverseTransformDirection(parent->TransformDirection({1, 2, 3})), {1, 2, 3});
    ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4(Vector3::zero), c.expectedWorld);
    ExpectNear(child->worldToLocalMatrix().MultiplyPoint3x4(c.expectedWorld), Vector3::zero);

    // Setting the world position lands the same local value.
    child->SetLocalPosition(Vector3::zero);
    // The child was just put at local zero, and no case has zero as its childLocal, so a
    // SetPosition that did nothing could not pass the next check.
    child->SetPosition(c.expectedWorld);
    ExpectNear(child->localPosition(), c.childLocal);
}

// In the second case (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about y to (0, 0, -2) and
// moved by (1, 2, 3) to (1, 2, 1). The third has uneven scale: (0, 1, 0) grows to (0, 3, 0) before
// the turn about z makes it (-3, 0, 0). Turning first would have left the length at 1.
INSTANTIATE_TEST_SUITE_P(Cases, WorldLocal,
                         ::testing::Values(PlacementCase{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
                                           PlacementCase{{1, 2, 3}, {0, 90, 0}, {2, 2, 2}, {1, 0, 0}, {1, 2, 1}},
                                           PlacementCase{{0, 0, 0}, {0, 0, 90}, {1, 3, 1}, {0, 1, 0}, {-3, 0, 0}},
                                           PlacementCase{{-5, 0, 1}, {90, 0, 0}, {1, 1, 1}, {0, 0, 1}, {-5, -1, 1}}));

TEST_F(Hierarchy, SetParentKeepsWorldOrLocal) {
    auto* parent = SceneObject::Create("parent")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    auto* a = SceneObject::Create("a")->transform();
    a->SetPosition({1, 2, 3});
    // Keeping the world placement means rewriting the local one: the offset (-9, 2, 3) from the
    // parent is turned back and halved to (-1.5, 1, -4.5), and the local scale becomes one half so
    // that lossyScale stays 1.
    a->SetParent(parent, true);
    ExpectNear(a->position(), {1, 2, 3});
    ExpectNear(a->lossyScale(), {1, 1, 1});
    EXPECT_NEAR(Quaternion::Angle(a->rotation(), Quaternion::identity), 0.0f, 0.05f);

    auto* b = SceneObject::Create("b")->transform();
    b->SetPosition({1, 0, 0});
    b->SetParent(parent, false);
    ExpectNear(b->localPosition(), {1, 0, 0});
    // The local (1, 0, 0) is kept, so the object jumps: doubled to (2, 0, 0), turned to (0, 0,
    // -2), then moved by the parent's (10, 0, 0).
    ExpectNear(b->position(), {10, 0, -2});
    b->SetParent(nullptr, true);
    ExpectNear(b->position(), {10, 0, -2});
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(Hierarchy, CyclesAreRefusedAndSiblingsOrdered) {
    auto* root = SceneObject::Create("root")->transform();
    auto* a = SceneObject::Create("a", root)->transform();
    auto* b = SceneObject::Create("b", root)->transform();
    auto* c = SceneObject::Create("c", a)->transform();
    // c stands two levels below root, so this would close a loop that no walk to the top could
    // leave. The call is refused quietly and the old parent stays, as it does for an object put
    // under itself.
    root->SetParent(c);
    EXPECT_EQ(root->parent(), nullptr);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), root);

    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->GetChild(1), b);
    // An index past the last child gives null, so a caller has to check the result.
    EXPECT_EQ(root->GetChild(2), nullptr);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    // Moving b to the front shifts a from 0 to 1; indices stay without gaps.
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(c->root(), root);
    EXPECT_TRUE(c->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(c));
    // Names parted by slashes are followed one level at a time from root's children, and one
    // missing step makes the whole result null.
    EXPECT_EQ(root->Find("a/c"), c);
    EXPECT_EQ(root->Find("a/x"), nullptr);

    auto roots = root->sceneObject()->scene().GetRootObjects();
    ASSERT_EQ(roots.size(), 1u);
    b->SetParent(nullptr);
    EXPECT_EQ(root->sceneObject()->scene().rootCount(), 2);
    // A detached object joins the scene's roots at the end, so b follows root. A root's sibling
    // index is its place among the scene's roots.
    EXPECT_EQ(b->GetSiblingIndex(), 1);
}

class Marker : public Behaviour {};
class OtherMarker : public Behaviour {};

TEST_F(Hierarchy, ComponentLookups) {
    auto* root = SceneObject::Create("root");
    auto* mid = SceneObject::Create("mid", root->transform());
    auto* leaf = SceneObject::Create("leaf", mid->transform());
    auto* leafMarker = leaf->AddComponent<Marker>();
    auto* rootMarker = root->AddComponent<OtherMarker>();

    EXPECT_EQ(root->GetComponentInChildren<Marker>(), leafMarker);
    EXPECT_EQ(leaf->GetComponentInParent<OtherMarker>(), rootMarker);
    EXPECT_EQ(leaf->GetComponent<Transform>(), leaf->transform());
    // The two are the object's own transform and the OtherMarker; lookups by a base type match
    // every component derived from it.
    EXPECT_EQ(root->GetComponents<Component>().size(), 2u);
    Marker* found = nullptr;
    EXPECT_FALSE(root->TryGetComponent(found));
    EXPECT_EQ(found, nullptr);

    mid->SetActive(false);
    // The leaf's own flag is still on, but its inactive parent hides it from a search that does
    // not ask for inactive objects.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), leafMarker);
    EXPECT_EQ(leaf->GetComponentInParent<OtherMarker>(), rootMarker);  // the root itself is active
    // The OtherMarker on root and the Marker on leaf. Transforms are not Behaviours, so they are
    // not counted.
    EXPECT_EQ(root->GetComponentsInChildren<Behaviour>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Behaviour>().size(), 1u);
    root->SetActive(false);
    EXPECT_EQ(leaf->GetComponentInParent<OtherMarker>(), nullptr);
    EXPECT_EQ(leaf->GetComponentInParent<OtherMarker>(true), rootMarker);

    // An object has exactly one transform, made with it, so adding a second is refused with null.
    EXPECT_EQ(root->AddComponent<Transform>(), nullptr);
    root->SetLayer(40);
    // A layer out of range leaves the old value in place and is not clamped.
    EXPECT_EQ(root->layer(), 0);
    root->SetLayer(5);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_TRUE(root->CompareTag("Untagged"));
}

// A component whose Behaviour part does not start at its address, and an interface reached only
// by a cross-cast: the remembered casts must give each object's own part, every time, on any thread.
struct Padding {
    virtual ~Padding() = default;
    char bytes[24] = {};
};
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
class Offset : public Padding, public Behaviour, public Listener {};

TEST_F(Hierarchy, RememberedCastsGiveEachObjectItsOwnPart) {
    auto* root = SceneObject::Create("root");
    std::vector<Offset*> made;
    for (int i = 0; i < 4; ++i) made.push_back(SceneObject::Create("item", root->transform())->AddComponent<Offset>());
    // Gives the root a Behaviour that is no Listener, so the two lists gathered below differ in
    // length and are shifted by one against each other.
    root->AddComponent<Marker>();

    // Returns one bool and expects nothing itself, so the threads below can run it too and only
    // count the rounds that went wrong.
    const auto check = [&] {
        bool same = true;
        const auto listeners = root->GetComponentsInChildren<Listener>();
        const auto behaviours = root->GetComponentsInChildren<Behaviour>();
        same = same && listeners.size() == made.size() && behaviours.size() == made.size() + 1;
        // The test of same comes first: when the sizes differ the loop never starts, so no index
        // runs past the end of a list.
        for (std::size_t i = 0; same && i < made.size(); ++i) {
            // The static_casts move the pointer to the right part inside Offset, which is the
            // address a lookup must return. Index i + 1 skips the root's Marker, which comes first
            // in the list.
            same = listeners[i] == static_cast<Listener*>(made[i]) && behaviours[i + 1] == static_cast<Behaviour*>(made[i]);
            same = same && made[i]->GetComponent<Listener>() == static_cast<Listener*>(made[i]);
            // A type the object lacks must stay null as well, also once the answer for Offset has
            // been remembered.
            same = same && made[i]->GetComponent<Marker>() == nullptr;
        }
        return same && root->GetComponentInChildren<Offset>() == made[0];
    };
    EXPECT_TRUE(check());
    EXPECT_TRUE(check());  // the second round reads the remembered answers
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    // Four threads make 200 rounds each over the same tree. Nothing changes the tree meanwhile, so
    // the only thing they can disturb is what the lookups remember.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i)
                if (!check()) ++wrong;
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

// A list gathered from a subtree holds while the subtree's stamp does: every change of what
// stands below must renew it, and nothing else should.
TEST_F(Hierarchy, TheSubtreeStampMovesWithEveryChangeBelowAndOnlyThen) {
    // The changes mostly happen at deep, two levels below the root whose stamp is read, so a stamp
    // that only follows direct children would fail. other starts as a separate root.
    struct Tree {
        SceneObject* root;
        SceneObject* mid;
        SceneObject* deep;
        SceneObject* other;
    };
    // change is a plain function pointer, so its lambdas can capture nothing and reach the objects
    // through Tree alone.
    struct Case {
        const char* what;
        void (*change)(const Tree&);
        bool renews;
    };
    const Case cases[] = {
        {"a component added deep below", [](const Tree& t) { t.deep->AddComponent<OtherMarker>(); }, true},
        {"a component destroyed deep below", [](const Tree& t) { Object::DestroyImmediate(t.deep->GetComponent<Marker>()); }, true},
        {"a component added on the root", [](const Tree& t) { t.root->AddComponent<OtherMarker>(); }, true},
        {"a child created deep below", [](const Tree& t) { SceneObject::Create("new", t.deep->transform()); }, true},
        {"a child moved out", [](const Tree& t) { t.deep->transform()->SetParent(nullptr); }, true},
        {"a child moved in", [](const Tree& t) { t.other->transform()->SetParent(t.mid->transform()); }, true},
        {"siblings reordered", [](const Tree& t) { t.deep->transform()->SetAsFirstSibling(); }, true},
        {"a child destroyed", [](const Tree& t) { Object::DestroyImmediate(t.deep); }, true},
        {"a child deactivated", [](const Tree& t) { t.deep->SetActive(false); }, false},
        {"a child moved in space", [](const Tree& t) { t.deep->transform()->SetLocalPosition({1, 2, 3}); }, false},
        {"the root put under another", [](const Tree& t) { t.root->transform()->SetParent(t.other->transform()); }, false},
        {"a change elsewhere", [](const Tree& t) { t.other->AddComponent<Marker>(); }, false},
    };
    std::vector<uint64_t> seen;
    for (const Case& c : cases) {
        auto* root = SceneObject::Create("root");
        auto* mid = SceneObject::Create("mid", root->transform());
        // Gives deep an elder sibling. Without it deep would already be first and the reorder case
        // would change nothing.
        SceneObject::Create("before", mid->transform());
        Tree tree{root, mid, SceneObject::Create("deep", mid->transform()), SceneObject::Create("other")};
        tree.deep->AddComponent<Marker>();
        const uint64_t before = root->subtreeStamp();
        // A new root may get the address of one destroyed in an earlier round. Its stamp must
        // still be new, or a list kept for the old tree would pass as current for this one.
        for (uint64_t old : seen) EXPECT_NE(before, old) << c.what;
        seen.push_back(before);
        c.change(tree);
        EXPECT_EQ(root->subtreeStamp() != before, c.renews) << c.what;
        Object::DestroyImmediate(root);
        // When other was moved under mid it went with the root just destroyed. In the other cases
        // it is still there, even where root had been put under it.
        if (Object::IsAlive(tree.other)) Object::DestroyImmediate(tree.other);
    }
}

// Cloneable supplies the copying for this type, with Transform as the base, so width travels along
// when the object is instantiated.
class Rectangle : public Cloneable<Rectangle, Transform> {
public:
    float width = 0.0f;
};

TEST_F(Hierarchy, TransformSubclassAtCreationAndInCopies) {
    // The type argument chooses which transform the object is made with. It has to be chosen here,
    // since one cannot be added later.
    auto* o = SceneObject::Create<Rectangle>("ui");
    ASSERT_NE(o->GetComponent<Rectangle>(), nullptr);
    EXPECT_EQ(static_cast<Transform*>(o->GetComponent<Rectangle>()), o->transform());
    o->GetComponent<Rectangle>()->width = 5.0f;
    o->transform()->SetLocalPosition({1, 2, 3});
    auto* copy = Object::Instantiate(o);
    auto* rect = copy->GetComponent<Rectangle>();
    ASSERT_NE(rect, nullptr);
    // The copy's only transform is a Rectangle too, not a plain Transform with a Rectangle beside
    // it.
    EXPECT_EQ(static_cast<Transform*>(rect), copy->transform());
    EXPECT_FLOAT_EQ(rect->width, 5.0f);
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
}

// The two structs are unrelated in C++. Their kinship exists only through the base pointer given
// to Register, which is what IsA follows.
TEST(TypeRegistry, FindByNameAndIsA) {
    struct Base {};
    struct Derived {};
    const Type& base = Type::Register<Base>("Base", "Quorvik.Test.Base");
    const Type& derived = Type::Register<Derived>("Derived", "Quorvik.Test.Derived", &base);
    // A type is registered once: the second call returns the first entry and its new names are
    // ignored.
    EXPECT_EQ(&Type::Register<Derived>("Other", "Other"), &derived);
    // Find takes the short name as well as the full one.
    EXPECT_EQ(Type::Find("Derived"), &derived);
    EXPECT_EQ(Type::Find("Quorvik.Test.Base"), &base);
    EXPECT_EQ(Type::Find("Missing"), nullptr);
    EXPECT_EQ(Type::Of<Derived>(), &derived);
    EXPECT_TRUE(derived.IsA(base));
    EXPECT_TRUE(derived.IsSubclassOf(base));
    EXPECT_FALSE(base.IsA(derived));
    // IsSubclassOf is strict, so a type is not a subclass of itself.
    EXPECT_FALSE(base.IsSubclassOf(base));
    EXPECT_TRUE(base.IsAssignableFrom(derived));
}

}  // namespace

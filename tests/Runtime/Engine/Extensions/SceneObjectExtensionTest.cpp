/*
 * Tests the helpers that act on scene objects, components, behaviours and plain values, including
 * how each treats null or destroyed arguments. The scene tests build small hierarchies through the
 * fixture and check activation, child searches, cached lookups, copying and destruction. The
 * remaining tests turn values into JSON or text and pin down the fallbacks, an empty object for
 * JSON and an empty string for text. The application platform is shared state that one test
 * changes, so the fixture restores it.
 */
#include "Runtime/Engine/Extensions/SceneObjectExtension.h"

#include <gtest/gtest.h>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Extensions/BehaviourExtension.h"
#include "Runtime/Engine/Extensions/ComponentExtension.h"
#include "Runtime/Engine/Extensions/ObjectExtension.h"
#include "Runtime/Engine/Extensions/VantorExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Vantor/Core/Cloneable.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

using Vantor::Object;
using Vantor::SceneObject;
using Vantor::Transform;

// Counts the enable and disable callbacks, so a test can tell a real change of state from a
// repeated call that changed nothing. Joining an active object already counts as one enable.
class Counter : public Vantor::Cloneable<Counter, Vantor::Behaviour> {
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Has no state of its own and serves as a component type to look up, copy, disable and destroy.
class Marker : public Vantor::Cloneable<Marker, Vantor::Behaviour> {};

class SceneObjectExtensionTest : public SceneFixture {
protected:
    // The platform outlives a single test, and the instantiation test switches it to the editor
    // outside play mode. It's put back before the base class cleans up, so that neither the
    // cleanup nor the next test runs under it.
    void TearDown() override {
        App::SetPlatform(App::AppPlatform());
        SceneFixture::TearDown();
    }
};

TEST_F(SceneObjectExtensionTest, SetActiveChangesOnlyWhatDiffersAndSkipsMissingObjects) {
    auto* object = Make("A");
    auto* counter = object->AddComponent<Counter>();
    // The object is active already, so the count stays at the one enable from adding the
    // component.
    SceneObjectExtension::ExtSetActive(object, true);
    EXPECT_EQ(counter->enables, 1);
    SceneObjectExtension::ExtSetActive(object, false);
    // The repeated call must not disable a second time.
    SceneObjectExtension::ExtSetActive(object, false);
    EXPECT_EQ(counter->disables, 1);
    EXPECT_FALSE(SceneObjectExtension::ExtActiveSelf(object));

    SceneObjectExtension::ExtSetActive(nullptr, true);
    Object::DestroyImmediate(object);
    SceneObjectExtension::ExtSetActive(object, true);  // destroyed counts as missing
    EXPECT_FALSE(SceneObjectExtension::ExtActiveInHierarchy(object));
    // A destroyed object has no usable id any more, and -1 stands for that.
    EXPECT_EQ(ObjectExtension::ExtInstanceID(object), -1);
}

TEST_F(SceneObjectExtensionTest, ChildSearchesWalkDepthFirstAndCompareNamesTheirWay) {
    // The tree is Root with the children A, B and Button, and A has a child B of its own. Two
    // objects share the name B, so the result shows which branch is searched first.
    auto* root = Make("Root");
    auto* a = Make("A", root);
    auto* nested = Make("B", a);
    Make("B", root);
    auto* button = Make("Button", root);

    struct Case {
        const char* name;
        Transform* exact;
        Transform* prefix;
    };
    const Case cases[] = {
        {"B", nested->transform(), nested->transform()},  // A's subtree first
        {"But", nullptr, button->transform()},
        {"Button", button->transform(), button->transform()},
        {"", nullptr, a->transform()},  // an empty prefix matches the first child
        {"Root", nullptr, nullptr},     // the object itself is never compared
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SceneObjectExtension::ExtFindTransformInChildren(root, c.name), c.exact) << c.name;
        // An address that no search returns, and that is never dereferenced. It shows that a
        // failed search writes null to the output instead of leaving it alone.
        Transform* found = reinterpret_cast<Transform*>(1);
        EXPECT_EQ(SceneObjectExtension::ExtTryFindTransformInChildren(root, c.name, found), c.prefix != nullptr);
        EXPECT_EQ(found, c.prefix) << c.name;
    }
    EXPECT_EQ(SceneObjectExtension::ExtFindTransformInChildren(nullptr, "B"), nullptr);
}

TEST_F(SceneObjectExtensionTest, ChildWalkRereadsTheCountAndStartsOnlyWhenIterated) {
    auto* root = Make("Root");
    // The range is taken while Root has no children yet. A walk that fixed the count at this point
    // would find none.
    auto range = SceneObjectExtension::ExtChild(root);
    for (int i = 0; i < 4; ++i) Make("c" + std::to_string(i), root);  // added after the call
    std::vector<std::string> seen;
    for (Transform* child : range) {
        seen.push_back(child->sceneObject()->name());
        // Removing a later child shortens the walk.
        if (seen.size() == 1) root->transform()->GetChild(3)->SetParent(nullptr);
    }
    // The child at position 3 is detached during the first step, so c3 is never reached and the
    // walk ends after c2.
    EXPECT_EQ(seen, (std::vector<std::string>{"c0", "c1", "c2"}));
    int missing = 0;
    for (Transform* child : SceneObjectExtension::ExtChild(nullptr)) missing += child != nullptr;
    EXPECT_EQ(missing, 0);
}

TEST_F(SceneObjectExtensionTest, ComponentLookupsAddOnceAndRefreshCaches) {
    auto* object = Make("A");
    Marker* first = SceneObjectExtension::ExtGetOrAddComponent<Marker>(object);
    // The second call must find the component that the first one added, not add another.
    EXPECT_EQ(SceneObjectExtension::ExtGetOrAddComponent<Marker>(object), first);
    EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);

    Marker* cached = first;
    EXPECT_FALSE(SceneObjectExtension::ExtCheckOrGetComponent(object, cached));  // live: kept
    EXPECT_EQ(cached, first);
    // The cached pointer now refers to a destroyed component without being null. The helper has to
    // notice that and look the component up again, and true reports that the cache was refreshed.
    Object::DestroyImmediate(first);
    Marker* replacement = object->AddComponent<Marker>();
    EXPECT_TRUE(SceneObjectExtension::ExtCheckOrGetComponent(object, cached));
    EXPECT_EQ(cached, replacement);
    Marker* none = nullptr;
    // The lookup finds nothing on the empty object, so the cache stays null and the answer is
    // false.
    EXPECT_FALSE(SceneObjectExtension::ExtCheckOrGetComponent(Make("empty"), none));
    EXPECT_EQ(none, nullptr);

    // Again a marker address that is never followed: a failed lookup must overwrite it with null.
    Counter* counter = reinterpret_cast<Counter*>(1);
    EXPECT_FALSE(VantorExtension::ExtTryGet(object, counter));
    EXPECT_EQ(counter, nullptr);
    Marker* marker = nullptr;
    EXPECT_TRUE(VantorExtension::ExtTryGet(object, marker));
    EXPECT_EQ(marker, replacement);
    SceneObject* self = nullptr;
    // Asking for the scene object type answers with the object itself rather than searching its
    // components.
    EXPECT_TRUE(VantorExtension::ExtTryGet<SceneObject>(object, self));
    EXPECT_EQ(self, object);
}

TEST_F(SceneObjectExtensionTest, LayersTagsAndScenesCompare) {
    auto* a = Make("A");
    auto* b = Make("B");
    a->SetLayer(5);
    a->SetTag("Player");
    EXPECT_TRUE(SceneObjectExtension::ExtCompareLayer(a, 5));
    EXPECT_TRUE(SceneObjectExtension::ExtCompareTag(a, "Player"));
    EXPECT_TRUE(SceneObjectExtension::ExtCompareScene(a, b));
    // A missing object shares a scene with nobody, so the comparison is false and doesn't fail.
    EXPECT_FALSE(SceneObjectExtension::ExtCompareScene(a, nullptr));
    auto other = Vantor::SceneManager::CreateScene("Other");
    Vantor::SceneManager::MoveSceneObjectToScene(b, other);
    EXPECT_FALSE(SceneObjectExtension::ExtCompareScene(a, b));
    EXPECT_FALSE(ComponentExtension::ExtCompareScene(a->transform(), nullptr));
}

TEST_F(SceneObjectExtensionTest, ComponentFormsForwardToTheSceneObject) {
    auto* parent = Make("P");
    auto* object = Make("A");
    auto* marker = object->AddComponent<Marker>();
    ComponentExtension::ExtSetParent(marker, parent->transform(), false);
    EXPECT_EQ(object->transform()->parent(), parent->transform());
    // A rotation is set first so that the next call has something to undo: setting the local place
    // with only a position also resets the rotation to identity.
    object->transform()->SetLocalRotation(Vantor::Quaternion::Euler(0, 30, 0));
    ComponentExtension::ExtSetLocal(marker, Vantor::Vector3(1, 2, 3));
    EXPECT_EQ(object->transform()->localPosition(), Vantor::Vector3(1, 2, 3));
    EXPECT_EQ(object->transform()->localRotation(), Vantor::Quaternion::identity);
    Vantor::SceneObject* found = nullptr;
    EXPECT_TRUE(ComponentExtension::ExtTrySceneObject(marker, found));
    EXPECT_EQ(found, object);
    // The output still holds the object from the previous call, so this shows that a missing
    // component clears it.
    EXPECT_FALSE(ComponentExtension::ExtTrySceneObject(nullptr, found));
    EXPECT_EQ(found, nullptr);

    EXPECT_TRUE(BehaviourExtension::ExtIsActiveAndEnabled(marker));
    // With a second argument the helper sets the flag, without one it reads it.
    BehaviourExtension::ExtEnabled(marker, false);
    EXPECT_FALSE(BehaviourExtension::ExtEnabled(marker));
    EXPECT_FALSE(BehaviourExtension::ExtIsActiveAndEnabled(marker));
    // The component is enabled again before the parent is switched off, so the inactive parent is
    // the only reason for the false below.
    BehaviourExtension::ExtEnabled(marker, true);
    parent->SetActive(false);
    EXPECT_FALSE(BehaviourExtension::ExtIsActiveAndEnabled(marker));

    // The component is only the handle here: its whole scene object goes. Destruction waits in a
    // queue until it's processed, which is why the next line comes before the check.
    ComponentExtension::ExtDestroyObject(marker);
    Object::ProcessPendingDestroys();
    EXPECT_FALSE(Object::IsAlive(object));
}

TEST_F(SceneObjectExtensionTest, InstantiateCopiesByTheRequestedNameAndPlace) {
    auto* source = Make("Source");
    auto* marker = source->AddComponent<Marker>();
    auto* parent = Make("Parent");
    parent->transform()->SetPosition(Vantor::Vector3(10, 0, 0));
    source->transform()->SetPosition(Vantor::Vector3(1, 0, 0));

    // The first flag keeps the world position and the second keeps the source's name. With both
    // set, the copy stays at x = 1 although its parent stands at x = 10.
    SceneObject* kept = ObjectExtension::ExtInstantiate(static_cast<const SceneObject*>(source), parent->transform(), true, true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->name(), "Source");
    EXPECT_EQ(kept->transform()->position(), Vantor::Vector3(1, 0, 0));
    // With neither flag the name gains "(Clone)" and the position counts relative to the parent:
    // 10 + 1 = 11.
    SceneObject* local = ObjectExtension::ExtInstantiate(static_cast<const SceneObject*>(source), parent->transform(), false, false);
    EXPECT_EQ(local->name(), "Source(Clone)");
    EXPECT_EQ(local->transform()->position(), Vantor::Vector3(11, 0, 0));
    SceneObject* root = ObjectExtension::ExtInstantiate(static_cast<const SceneObject*>(source), nullptr, false, true);
    EXPECT_EQ(root->transform()->parent(), nullptr);

    // Copying a component copies the object that carries it, and the matching component on the new
    // object is returned.
    Marker* copied = ObjectExtension::ExtInstantiate(static_cast<const Marker*>(marker), nullptr, false, true);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, marker);
    EXPECT_EQ(copied->sceneObject()->name(), "Source");

    auto other = Vantor::SceneManager::CreateScene("Other");
    auto* anchor = Make("Anchor");
    Vantor::SceneManager::MoveSceneObjectToScene(anchor, other);
    // An object given in place of a parent only decides the scene in which the copy is put.
    SceneObject* there = ObjectExtension::ExtInstantiate(static_cast<const SceneObject*>(source), anchor, false);
    EXPECT_EQ(there->scene(), other);
    SceneObject* inScene = ObjectExtension::ExtInstantiate(static_cast<const SceneObject*>(source), other, false);
    EXPECT_EQ(inScene->scene(), other);

    EXPECT_EQ(ObjectExtension::ExtInstantiate(static_cast<const SceneObject*>(nullptr), nullptr, false, false), nullptr);
    App::SetPlatform(App::AppPlatform(false, true, true, false));  // the editor outside play mode
    EXPECT_EQ(ObjectExtension::ExtInstantiate(static_cast<const SceneObject*>(source), nullptr, false, false), nullptr);
    // Outside play mode the destroy request is ignored too, so the source must still be alive once
    // the queue has been processed.
    ObjectExtension::ExtDestroy(source);
    Object::ProcessPendingDestroys();
    EXPECT_TRUE(Object::IsAlive(source));
}

TEST_F(SceneObjectExtensionTest, TimeoutChainsOnTheSameRequest) {
    auto request = Vantor::WebRequest::Get("https://example.invalid/x");
    // The request comes back as the same pointer so that calls can be chained, and a missing one
    // passes through as null.
    EXPECT_EQ(VantorExtension::ExtTimeout(request, 15), request);
    EXPECT_EQ(request->timeout(), 15);
    std::shared_ptr<Vantor::WebRequest> none;
    EXPECT_EQ(VantorExtension::ExtTimeout(none, 15), nullptr);
}

TEST_F(SceneObjectExtensionTest, ToJsonFallsBackToAnEmptyObject) {
    auto map = JsonObject::New();
    map->Set("a", JsonValue(1));
    auto list = std::make_shared<JsonArray>();
    EXPECT_EQ(ObjectExtension::ExtToJson(map), "{\"a\":1}");
    EXPECT_EQ(ObjectExtension::ExtToJson(JsonValue(map)), "{\"a\":1}");
    EXPECT_EQ(ObjectExtension::ExtToJson(JsonValue(list)), "[]");
    EXPECT_EQ(ObjectExtension::ExtToJson(JsonValue()), "{}");
    EXPECT_EQ(ObjectExtension::ExtToJson(std::shared_ptr<JsonObject>()), "{}");
    // A bare number is neither an object nor an array, so it falls back to the empty object like
    // the missing values above.
    EXPECT_EQ(ObjectExtension::ExtToJson(JsonValue(3.5)), "{}");
    // Nested past what the writer accepts: it fails, and the answer is the empty object.
    auto deep = JsonObject::New();
    // Moves down the chain while deep keeps the root, so each pass hangs one more object inside
    // the last. MaxDepth + 10 levels are surely past the limit.
    auto at = deep;
    for (int i = 0; i < JsonUtils::Json::Serializer::MaxDepth + 10; ++i) {
        auto next = JsonObject::New();
        at->Set("n", JsonValue(next));
        at = next;
    }
    EXPECT_EQ(ObjectExtension::ExtToJson(deep), "{}");
    // Text has a different fallback from JSON: a missing value gives an empty string, not "{}".
    EXPECT_EQ(ObjectExtension::ExtToString(nullptr), "");
}

// Plain records: one known by its static type, one written through a base reference.
struct Reward {
    int32_t coins = 5;
    std::string name = "gift";
    // The table tells the serializer which members to write and under what names. The expected
    // output has them in the order they are added here.
    static void JsonFields(JsonAttribute::Table<Reward>& table) {
        table.Json("coins", &Reward::coins);
        table.Json("name", &Reward::name);
    }
};
struct Shape {
    // The virtual destructor makes the type polymorphic, so the real type of a value can be found
    // through a base reference.
    virtual ~Shape() = default;
};
struct Square : Shape {
    float side = 1.5f;
    static void JsonFields(JsonAttribute::Table<Square>& table) { table.Json("side", &Square::side); }
};
// Lists no fields and is never registered here, so the serializer can't write it.
struct Unknown : Shape {};
// Unrelated to the engine's object types, its only link to the text helper is having a ToString
// method.
struct Labelled {
    std::string ToString() const { return "labelled"; }
};

TEST_F(SceneObjectExtensionTest, ToJsonWritesAnyOtherValueThroughThePlainSerializer) {
    // Through a reference to Shape the static type says nothing of the side, so Square must be
    // registered before it can be found by its real type. Reward needs no such step, as its own
    // type is visible in the call.
    JsonUtils::VantorRegister<Square>();
    const Square square;
    const Shape& shape = square;
    const Unknown unknown;
    EXPECT_EQ(ObjectExtension::ExtToJson(Reward()), R"({"coins":5,"name":"gift"})");
    EXPECT_EQ(ObjectExtension::ExtToJson(shape), R"({"side":1.5})");
    // A shared pointer is followed to its value, and an empty one gives "{}".
    EXPECT_EQ(ObjectExtension::ExtToJson(std::make_shared<Square>()), R"({"side":1.5})");
    EXPECT_EQ(ObjectExtension::ExtToJson(std::shared_ptr<Reward>()), "{}");
    EXPECT_EQ(ObjectExtension::ExtToJson(static_cast<const Shape&>(unknown)), "{}");
    EXPECT_EQ(ObjectExtension::ExtToJson(42), "{}");
}

TEST_F(SceneObjectExtensionTest, ToStringGivesEveryValueItsText) {
    auto* object = Vantor::SceneObject::Create("Named");
    EXPECT_EQ(ObjectExtension::ExtToString(3.5f), "3.5");
    EXPECT_EQ(ObjectExtension::ExtToString(1e20), "1E+20");
    EXPECT_EQ(ObjectExtension::ExtToString(int32_t{-7}), "-7");
    // This is 2 to the power of 40, too large for 32 bits, so a conversion that narrowed the value
    // would fail here.
    EXPECT_EQ(ObjectExtension::ExtToString(int64_t{1} << 40), "1099511627776");
    EXPECT_EQ(ObjectExtension::ExtToString(true), "True");
    EXPECT_EQ(ObjectExtension::ExtToString(std::string("text")), "text");
    EXPECT_EQ(ObjectExtension::ExtToString("text"), "text");
    // The cast keeps this a null C string and tests that form, not the plain null checked earlier.
    EXPECT_EQ(ObjectExtension::ExtToString(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(ObjectExtension::ExtToString(Labelled()), "labelled");
    EXPECT_EQ(ObjectExtension::ExtToString(std::make_shared<Labelled>()), "labelled");
    EXPECT_EQ(ObjectExtension::ExtToString(std::shared_ptr<Labelled>()), "");
    // By reference and through a base pointer alike, the text must be the object's own.
    EXPECT_EQ(ObjectExtension::ExtToString(*object), object->ToString());
    EXPECT_EQ(ObjectExtension::ExtToString(static_cast<const Vantor::Object*>(object)), object->ToString());
    // A type without any text of its own falls back to something that contains its type name. Only
    // that part is checked, not the full wording.
    EXPECT_NE(ObjectExtension::ExtToString(Unknown()).find("Unknown"), std::string::npos);
}

}  // namespace
}  // namespace Quorvik::Engine

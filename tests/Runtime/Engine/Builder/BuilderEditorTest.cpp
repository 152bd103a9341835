/*
 * Drives a BuilderEditor over an in-memory list of records and a pool that clones templates, and
 * checks how elements are created, loaded, saved and destroyed. The fixture puts the builder and a
 * Board on one level object, and the Board names the transform under which the elements go. Hooks
 * on the clones and on the Board append to one shared log, so a test can compare the exact order
 * of calls. Loading runs from records to children and saving from children to records, with the
 * Document at the other end of both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Builder/BuilderEditor.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"

using namespace Quorvik::Engine;

namespace {

// Kept at namespace scope because the writers are clones made inside the pool, to which a test
// holds no pointer. SetUp empties it, and a test that loads first and then checks a later phase
// has to clear it again in between.
std::vector<std::string> calls;

// A record with placement.
struct Placed : BuilderSettingsElement, BuilderSettingsElement::ITransform {
    std::string name;
    // Rotation holds Euler angles in degrees as the saver wrote them, so an angle set as -90 is
    // expected here as 270.
    Vantor::Vector3 position, rotation;
    int32_t index = 0;
    const std::string& Name() const override { return name; }
    void Name(const std::string& value) override { name = value; }
    Vantor::Vector3 Position() const override { return position; }
    void Position(Vantor::Vector3 value) override { position = value; }
    Vantor::Vector3 Rotation() const override { return rotation; }
    void Rotation(Vantor::Vector3 value) override { rotation = value; }
    int32_t Index() const override { return index; }
    void Index(int32_t value) override { index = value; }
};

struct Document : BuilderSettingsEditor, BuilderSettingsEditor::IElements {
    std::vector<std::shared_ptr<BuilderSettingsElement>> records;
    // Lends raw pointers in record order. They last as long as records keeps the shared pointers,
    // so a list taken before the setter below runs must not be used after it.
    std::vector<BuilderSettingsElement*> Elements() override {
        std::vector<BuilderSettingsElement*> list;
        for (auto& record : records) list.push_back(record.get());
        return list;
    }
    // Replaces the whole list instead of merging into it, so after a save the old records are gone
    // and just the saved ones remain.
    void Elements(const std::vector<std::shared_ptr<BuilderSettingsElement>>& list) override { records = list; }
};

// Element hooks that log their calls and supply placed records.
struct Hooks : Vantor::Cloneable<Hooks, Vantor::Behaviour>, IBuilderElement {
    // Names the element's own transform as its target, so placement is read from the clone itself
    // and not from a child.
    bool Target(Vantor::Transform*& target) override {
        target = sceneObject()->transform();
        return true;
    }
    // The name logged is that of the clone, such as "t1(Clone)", which shows that hooks ran on the
    // instance and not on the template.
    void PreCreate(IPool&) override { calls.push_back("PreCreate " + sceneObject()->name()); }
    void WillLoad(IPool&, BuilderSettingsElement*) override { calls.push_back("WillLoad " + sceneObject()->name()); }
    void DidLoad(IPool&, BuilderSettingsElement*, const BuilderSupport& support) override {
        // The logged count is the number of elements in the support, which lets a test see that a
        // record without a template adds nothing to it.
        calls.push_back("DidLoad " + sceneObject()->name() + " of " + std::to_string(support.elements.size()));
    }
    // Gives the saver a fresh record of the richer kind to fill. The save test depends on this:
    // its casts to Placed would give null if plain records came back.
    bool Settings(std::shared_ptr<BuilderSettingsElement>& record) override {
        record = std::make_shared<Placed>();
        return true;
    }
    void WillSave(IPool&, BuilderSettingsElement*) override {}
    void DidSave(IPool&, BuilderSettingsElement*, const BuilderSupport&) override {}
    void PreDestroy(IPool&) override { calls.push_back("PreDestroy " + sceneObject()->name()); }
};

struct Board : Vantor::Cloneable<Board, Vantor::Behaviour>, IBuilderEditor {
    Vantor::Transform* parent = nullptr;
    // Answers false while no parent is set, so parent has to be assigned before the builder is
    // asked to create anything; SetUp does this.
    bool Parent(Vantor::Transform*& result) override {
        result = parent;
        return parent != nullptr;
    }
    void PreCreate(IPool&) override { calls.push_back("board PreCreate"); }
    void WillLoad(IPool&, BuilderSettingsEditor*) override { calls.push_back("board WillLoad"); }
    void DidLoad(IPool&, BuilderSettingsEditor*) override { calls.push_back("board DidLoad"); }
    void WillSave(IPool&, BuilderSettingsEditor*) override {}
    void DidSave(IPool&, BuilderSettingsEditor*) override {}
    void PostDestroy(IPool&) override { calls.push_back("board PostDestroy"); }
};

// Instances copied from templates by template index; takes back only what it made.
class TestPool : public IPool {
public:
    std::vector<Vantor::SceneObject*> templates;
    // Lists the clones handed out, so that DestroyObject can tell them from objects that came from
    // elsewhere.
    std::vector<Vantor::Ref<Vantor::SceneObject>> made;
    int returned = 0;

    // Builds one template, "t1" for index 1. The hooks are added here and not to the clones, since
    // Instantiate carries the components over and each clone then logs for itself.
    void Template(int32_t index) {
        auto* object = Vantor::SceneObject::Create("t" + std::to_string(index));
        object->AddComponent<BuilderElement>()->templateIndex = index;
        object->AddComponent<Hooks>();
        templates.push_back(object);
    }
    // The instance argument serves twice: the search first puts the template in it, then the clone
    // takes its place. On a miss it stays null and nothing is added to made.
    bool CreateObject(const Match& match, Vantor::SceneObject*& instance) override {
        instance = nullptr;
        if (!TryTemplateObject(match, instance)) return false;
        instance = Vantor::Object::Instantiate(instance);
        made.emplace_back(instance);
        return true;
    }
    // Answers false for an object the pool did not make, without touching it or the counter, so
    // returned counts just the pool's own clones.
    bool DestroyObject(Vantor::SceneObject* instance) override {
        for (auto& ref : made) {
            if (ref.get() == instance) {
                ++returned;
                Vantor::Object::Destroy(instance);
                return true;
            }
        }
        return false;
    }
    // Gives the first template that the match accepts, in the order they were added. A miss writes
    // null, so a caller can't go on with a pointer from an earlier search.
    bool TryTemplateObject(const Match& match, Vantor::SceneObject*& found) override {
        for (auto* object : templates) {
            if (match(object)) {
                found = object;
                return true;
            }
        }
        found = nullptr;
        return false;
    }
};

class BuilderEditorTest : public ::testing::Test {
protected:
    // Leaves a level with builder and board, an "elements" parent below it, and templates 1 and 2.
    // Any other template index in a record is therefore a miss.
    void SetUp() override {
        Vantor::Player::Reset();
        calls.clear();
        pool.Template(1);
        pool.Template(2);
        auto* level = Vantor::SceneObject::Create("level");
        builder = level->AddComponent<BuilderEditor>();
        board = level->AddComponent<Board>();
        board->parent = Vantor::SceneObject::Create("elements")->transform();
        // Putting the elements under the level makes them part of one tree with the builder's
        // object.
        board->parent->SetParent(level->transform());
    }
    void TearDown() override { Vantor::Player::Reset(); }

    // Makes a plain record without placement, which is enough for loading; placement enters the
    // document when the children are saved.
    std::shared_ptr<BuilderSettingsElement> Record(int32_t templateIndex, int32_t uid) {
        auto record = std::make_shared<BuilderSettingsElement>();
        record->templateIndex = templateIndex;
        record->uid = uid;
        return record;
    }
    // Reads the uids in sibling order, so one comparison checks both which children exist and how
    // they are ordered. Call it while each child has a BuilderElement, because the component is
    // used without a null check.
    std::vector<int32_t> ChildUids() {
        std::vector<int32_t> uids;
        for (int32_t i = 0; i < board->parent->childCount(); ++i)
            uids.push_back(board->parent->GetChild(i)->sceneObject()->GetComponent<BuilderElement>()->Uid());
        return uids;
    }

    TestPool pool;
    BuilderEditor* builder = nullptr;
    Board* board = nullptr;
};

}  // namespace

TEST_F(BuilderEditorTest, LoadCreatesInRecordOrderAndRunsTheHooksInTwoPasses) {
    Document document;
    // Index 9 matches no template, and it stands in the middle to show that a miss neither stops
    // the creation nor leaves a gap.
    document.records = {Record(1, -1), Record(9, -2), Record(2, -3)};
    BuilderEditor* found = nullptr;
    ASSERT_TRUE(BuilderEditor::RuntimeBuilder(found));
    EXPECT_EQ(found, builder);
    builder->RuntimeLoad(pool, &document);
    // The record with no template is skipped; children follow the records.
    EXPECT_EQ(ChildUids(), (std::vector<int32_t>{-1, -3}));
    // Creation goes forwards, t1 then t2, and is finished before loading starts. Loading goes
    // backwards, t2 then t1, with WillLoad and DidLoad paired for one element before the next
    // begins. Both lines say "of 2" because two of the three records became elements.
    EXPECT_EQ(calls, (std::vector<std::string>{"board PreCreate", "PreCreate t1(Clone)", "PreCreate t2(Clone)",
                                               "board WillLoad", "WillLoad t2(Clone)", "DidLoad t2(Clone) of 2",
                                               "WillLoad t1(Clone)", "DidLoad t1(Clone) of 2", "board DidLoad"}));
}

TEST_F(BuilderEditorTest, UnpairedAndRepeatedUidsAreHandledWithoutLosingRecords) {
    Document document;
    document.records = {Record(1, 5), Record(2, 5)};
    // Calls the creation step by itself, with the builder's default creation passed in, so the
    // repeated uid reaches the loading step as it stands in the records.
    builder->SequenceCreate(pool, &document, [this](IPool& p, const BuilderSettingsElement& r) {
        return builder->ElementDefaultCreate(p, r);
    });
    builder->SequenceLoad(pool, &document, nullptr, nullptr);
    const auto uids = ChildUids();
    ASSERT_EQ(uids.size(), 2u);
    EXPECT_NE(uids[0], uids[1]);  // both failed the check and got fresh uids
    EXPECT_NE(uids[0], 0);
    EXPECT_EQ(document.records.size(), 2u);
    // The fresh uids go to the children alone. The records keep their 5 until a save writes the
    // document again.
    EXPECT_EQ(document.records[0]->uid, 5);
}

TEST_F(BuilderEditorTest, SaveWritesChildrenLastToFirstWithTheirPlacement) {
    Document document;
    document.records = {Record(1, 11), Record(1, 12), Record(2, 13)};
    builder->RuntimeLoad(pool, &document);
    // Child 0 is changed after loading, so the values checked below can have come from the scene
    // and not from the records that were loaded.
    board->parent->GetChild(0)->SetLocalEulerAngles({0, -90, 0});
    board->parent->GetChild(0)->sceneObject()->SetName("A");
    builder->SequenceSave(pool, &document, nullptr, nullptr);
    ASSERT_EQ(document.records.size(), 3u);
    // Children 0, 1 and 2 hold uids 11, 12 and 13. Saving from the last to the first puts 13 at
    // record 0 and 11 at record 2.
    EXPECT_EQ(document.records[0]->uid, 13);
    EXPECT_EQ(document.records[2]->uid, 11);
    EXPECT_EQ(document.records[2]->templateIndex, 1);
    auto* placed = dynamic_cast<Placed*>(document.records[2].get());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->name, "A");
    // The angle -90 is read back in the range from 0 to 360, as 360 - 90 = 270. The tolerance
    // allows for the trip through a rotation.
    EXPECT_NEAR(placed->rotation.y, 270.0f, 1e-3f);
    EXPECT_EQ(placed->index, 0);
    // The index is the child's place among its siblings, not its place in the document: record 0
    // came from child 2.
    EXPECT_EQ(dynamic_cast<Placed*>(document.records[0].get())->index, 2);
}

TEST_F(BuilderEditorTest, DestroyTakesEveryChildDown) {
    Document document;
    document.records = {Record(1, 1), Record(2, 2)};
    builder->RuntimeLoad(pool, &document);
    // This child has no hooks and did not come from the pool. It adds no line to the log and is
    // not counted in returned, yet it must be gone at the end as well.
    Vantor::SceneObject::Create("stray")->transform()->SetParent(board->parent);
    calls.clear();
    bool done = false;
    // The static call finds the builder by itself and works without a document. The callback has
    // already run when it returns, since done is checked with no step in between.
    BuilderEditor::RuntimeBuilderUnload(pool, nullptr, [&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(pool.returned, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"PreDestroy t2(Clone)", "PreDestroy t1(Clone)", "board PostDestroy"}));
    // The child count is read after one step, which gives the pool's Destroy calls a frame to take
    // effect.
    Vantor::Player::Step(1);
    EXPECT_EQ(board->parent->childCount(), 0);
}

TEST_F(BuilderEditorTest, WithoutABuilderLoadingOnlyCallsBack) {
    // Removes the level at once, with builder and board, so that the lookup below can find neither
    // of them.
    Vantor::Object::DestroyImmediate(builder->sceneObject());
    bool called = false;
    BuilderEditor::RuntimeBuilderLoad<Board>(pool, nullptr, [&called](Board* found) {
        // The flag is needed because the expectation inside the callback would pass unnoticed if
        // the callback did not run.
        called = true;
        EXPECT_EQ(found, nullptr);
    });
    EXPECT_TRUE(called);
}

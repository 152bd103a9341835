/*
 * Checks the level editor's views against the records they show. A test builds a small object
 * tree, fills in the view's child references and calls Initialize, which copies the record into
 * the view and switches the matching children on. Edits go the other way: the test changes the
 * view's fields and calls OnValidate, which writes them to the record and raises its dirty event.
 * The selection tests call OnDrawGizmosSelected and read back the recorded shapes. That recording
 * and the event for destroyed views are static, so the fixture empties both after each test.
 */
#include <gtest/gtest.h>

#include "Assets/Editor/ArrowBoardEditorView.h"
#include "Assets/Editor/BackgroundEditorView.h"
#include "Assets/Editor/CarEditorView.h"
#include "Assets/Editor/DecorEditorView.h"
#include "Assets/Editor/LuckyBoxEditorView.h"
#include "Assets/Editor/PedestrianEditorView.h"
#include "Assets/Editor/RoadTileEditorView.h"
#include "Assets/Editor/SchoolBusEditorView.h"
#include "Assets/Editor/TrainEditorView.h"
#include "Vantor/Render/Gizmos.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/Render/MeshRenderer.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace {

using Quorvik::Engine::Direction2D;
using Vantor::SceneObject;
using Vantor::Vector3;

// Adds the clean-up of the editor's static state to the scene fixture.
class EditorViewsTest : public Quorvik::Engine::SceneFixture {
protected:
    void TearDown() override {
        // Both clears come before the base TearDown. One test leaves a listener that writes to its
        // own local variable, so a view destroyed later must not find it still attached.
        Vantor::Gizmos::Clear();
        ITileView::Destroyed().Clear();
        SceneFixture::TearDown();
    }
    // Makes an object with just this component. Child objects and references are left to the test,
    // which adds the ones its view needs.
    template <typename T>
    T* View(const std::string& name) {
        return Make(name)->AddComponent<T>();
    }
};

// Compares by distance with a small tolerance, since positions and scales pass through float
// arithmetic.
bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; }

TEST_F(EditorViewsTest, BackgroundCoversTheGridFromTheFirstCell) {
    auto* background = View<BackgroundEditorView>("Background");
    SceneObject* quad = Make("Quad", background->sceneObject());
    auto* sprite = quad->AddComponent<Vantor::SpriteRenderer>();
    // The same object is put in both lists, so the test sees its scale and its sprite size set by
    // a single call.
    background->scaleRenderers.emplace_back(quad->transform());
    background->sizeRenderers.emplace_back(sprite);
    background->transform()->SetPosition({0.0f, 0.0f, 3.0f});
    background->UpdateSize(10, 12);
    // Cell centres run from 0 to 9 across and from 0 to -11 down, so the middle is (4.5, -5.5).
    // The depth of 3 set before must survive.
    EXPECT_TRUE(Near(background->transform()->position(), {4.5f, -5.5f, 3.0f}));
    EXPECT_TRUE(Near(quad->transform()->localScale(), {10.0f, 12.0f, 1.0f}));
    EXPECT_EQ(sprite->size(), Vantor::Vector2(10.0f, 12.0f));
}

TEST_F(EditorViewsTest, RoadTileViewPushesTheShapeOnlyWhenSetByHand) {
    auto* view = View<RoadTileEditorView>("Road");
    SceneObject* vertical = Make("V", view->sceneObject());
    SceneObject* cross = Make("X", view->sceneObject());
    view->shapeViews = {{RoadTileData::RoadShape::Vertical, vertical}, {RoadTileData::RoadShape::Cross, cross}};
    auto record = std::make_shared<RoadTileData>();
    int dirty = 0;
    // Counting starts before Initialize, so the total of 1 further down also proves that showing a
    // record does not mark it dirty.
    record->MarkedDirty.Add([&dirty] { ++dirty; });
    view->Initialize(record);
    EXPECT_TRUE(vertical->activeSelf());
    EXPECT_FALSE(cross->activeSelf());

    view->shape = RoadTileData::RoadShape::Cross;
    view->railway = true;
    // Without customShape the chosen shape stays out of the record, while the railway flag goes in
    // and raises the one notice. The view still shows the cross.
    view->OnValidate();
    EXPECT_EQ(record->Shape(), RoadTileData::RoadShape::Vertical);
    EXPECT_TRUE(record->Railway());
    EXPECT_EQ(dirty, 1);
    EXPECT_TRUE(cross->activeSelf());

    view->customShape = true;
    // Two values change now, customShape and the shape, which takes the count from 1 to 3. The
    // railway flag is written again unchanged and adds nothing.
    view->OnValidate();
    EXPECT_EQ(record->Shape(), RoadTileData::RoadShape::Cross);
    EXPECT_EQ(dirty, 3);

    record->SetShape(RoadTileData::RoadShape::Vertical);
    // Refresh goes from record to view: it overwrites the cross chosen by hand with the record's
    // shape.
    view->Refresh();
    EXPECT_EQ(view->shape, RoadTileData::RoadShape::Vertical);
    EXPECT_TRUE(vertical->activeSelf());
}

TEST_F(EditorViewsTest, DestroyedRoadTileViewTellsTheFrontEnd) {
    auto* view = View<RoadTileEditorView>("Road");
    ITileView* told = nullptr;
    ITileView::Destroyed().Add([&told](ITileView* gone) { told = gone; });
    // Destruction happens within this call, so the listener has already run when the next line
    // checks it.
    Vantor::Object::DestroyImmediate(view->sceneObject());
    EXPECT_EQ(told, static_cast<ITileView*>(view));
}

TEST_F(EditorViewsTest, SelectedRoadTileDrawsAYellowBox) {
    auto* view = View<RoadTileEditorView>("Road");
    view->transform()->SetPosition({2.0f, -3.0f, 0.0f});
    view->OnDrawGizmosSelected();
    ASSERT_EQ(Vantor::Gizmos::Recorded().size(), 1u);
    const auto& box = Vantor::Gizmos::Recorded()[0];
    EXPECT_EQ(box.shape, Vantor::Gizmos::Shape::Cube);
    EXPECT_TRUE(Near(box.from, {2.0f, -3.0f, 0.0f}));
    // For a cube, `from` holds the centre and `to` the size: one cell wide and high, and thin in
    // depth.
    EXPECT_TRUE(Near(box.to, {1.0f, 1.0f, 0.2f}));
    EXPECT_LT(box.color.a, 1.0f);
}

TEST_F(EditorViewsTest, LuckyBoxTimerFollowsCustomTimer) {
    auto* view = View<LuckyBoxEditorView>("Box");
    auto record = std::make_shared<LuckyBoxData>();
    view->Initialize(record);
    EXPECT_FALSE(view->customTimer);
    view->customTimer = true;
    view->timer = 15;
    // The custom timer is on, so its 15 is written to the record.
    view->OnValidate();
    EXPECT_EQ(record->Timer(), 15);
    // The record stores just the number; reading it again turns customTimer on because the timer
    // is not zero.
    view->Initialize(record);
    EXPECT_TRUE(view->customTimer);
    view->customTimer = false;
    // Switching the custom timer off writes 0 to the record, but the view keeps its 15, ready for
    // when it is switched on again.
    view->OnValidate();
    EXPECT_EQ(record->Timer(), 0);
    EXPECT_EQ(view->timer, 15);
}

TEST_F(EditorViewsTest, SchoolBusShowsEachArmWithItsSignedSize) {
    auto* view = View<SchoolBusEditorView>("Bus");
    for (auto* arm : {&view->leftArmView, &view->rightArmView}) {
        SceneObject* object = Make("Arm", view->sceneObject());
        arm->object = object;
        arm->bar = Make("Bar", object)->AddComponent<Vantor::SpriteRenderer>();
        arm->sign = Make("Sign", object)->transform();
    }
    auto record = std::make_shared<SchoolBusData>();
    // An arm of size 0 is hidden, so only the left one shows.
    record->SetArmSizes(2, 0);
    view->Initialize(record);
    EXPECT_TRUE(view->leftArmView.object->activeSelf());
    EXPECT_FALSE(view->rightArmView.object->activeSelf());
    // The left arm's size is negated: the bar is stretched to -2 and its sign moved to -2. The
    // right arm keeps the positive sign, as the 3 at the end shows.
    EXPECT_FLOAT_EQ(view->leftArmView.bar->transform()->localScale().x, -2.0f);
    EXPECT_FLOAT_EQ(view->leftArmView.sign->localPosition().x, -2.0f);

    int dirty = 0;
    record->MarkedDirty().Add([&dirty] { ++dirty; });
    view->leftArmSize = 1;
    view->rightArmSize = 3;
    // Direction and goal were not edited, yet their notices count, because these setters raise
    // even when the value stays the same.
    view->OnValidate();
    // Direction, goal, then both arms together.
    EXPECT_EQ(dirty, 3);
    EXPECT_EQ(record->RightArmSize(), 3);
    EXPECT_FLOAT_EQ(view->rightArmView.sign->localPosition().x, 3.0f);
}

TEST_F(EditorViewsTest, CarViewTurnsAndShowsItsGoalAndKind) {
    SceneObject* object = Make("Car");
    SceneObject* markers = Make("Goals", object);
    // The goals component sits on a child and is never handed to the view by this test; the view
    // has to reach it through the object's hierarchy.
    auto* goals = markers->AddComponent<CarGoalsEditorView>();
    SceneObject* forward = Make("F", markers);
    SceneObject* left = Make("L", markers);
    goals->goalViews = {{CarGoalType::Forward, forward}, {CarGoalType::Left, left}};
    auto* view = object->AddComponent<CarEditorView>();
    SceneObject* truck = Make("Truck", object);
    view->vehicleTypeViews = {{CarData::VehicleType::Vehicle, Make("Car", object)}, {CarData::VehicleType::Truck, truck}};
    auto record = std::make_shared<CarData>();
    record->SetDirection(Direction2D::Right);
    record->SetGoal(CarGoalType::Left);
    record->SetVehicleType(CarData::VehicleType::Truck);
    view->Initialize(record);
    EXPECT_EQ(view->direction, Direction2D::Right);
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FALSE(forward->activeSelf());
    EXPECT_TRUE(truck->activeSelf());
    // The rotation is turned back into a direction by the views' shared plane, so the check does
    // not depend on particular angles.
    EXPECT_EQ(TileElementEditorViewBase::Plane().QuaternionToDirection(object->transform()->localRotation()),
              Direction2D::Right);
    EXPECT_EQ(view->DataType(), std::type_index(typeid(CarData)));
}

TEST_F(EditorViewsTest, ViewOfAnotherRecordClassReadsNone) {
    auto* view = View<TrainEditorView>("Train");
    view->direction = Direction2D::Left;
    // Data() gives the record only when it is of the view's own class, while TileElement() gives
    // any record. With nothing to read, the view's direction keeps its value.
    view->Initialize(std::make_shared<LuckyBoxData>());
    EXPECT_EQ(view->Data(), nullptr);
    EXPECT_NE(view->TileElement(), nullptr);
    EXPECT_EQ(view->direction, Direction2D::Left);
}

TEST_F(EditorViewsTest, TrainShowsItsFirstCarriages) {
    auto* view = View<TrainEditorView>("Train");
    for (int i = 0; i < 3; ++i) view->carriages.emplace_back(Make("Carriage", view->sceneObject()));
    auto record = std::make_shared<TrainData>();
    // Two of three carriages: indices 0 and 1 are on, index 2 is off.
    record->SetCarriageCount(2);
    view->Initialize(record);
    EXPECT_TRUE(view->carriages[0]->activeSelf());
    EXPECT_TRUE(view->carriages[1]->activeSelf());
    EXPECT_FALSE(view->carriages[2]->activeSelf());
}

TEST_F(EditorViewsTest, DecorViewTakesItsChildrenByKindName) {
    SceneObject* object = Make("Decor");
    // The object stays inactive while it is put together, so the view wakes only at
    // SetActive(true), with its children in place.
    object->SetActive(false);
    SceneObject* bench = Make("DecorBenchH", object);
    SceneObject* tree = Make("DecorTree3", object);
    Make("Shadow", object);
    auto* view = object->AddComponent<DecorEditorView>();
    object->SetActive(true);
    // Of the three children, "Shadow" is not the name of a decor kind and is left out.
    ASSERT_EQ(view->decorTypeViews.size(), 2u);
    auto record = std::make_shared<DecorData>();
    record->SetDecorType(DecorType::DecorTree3);
    view->Initialize(record);
    EXPECT_TRUE(tree->activeSelf());
    EXPECT_FALSE(bench->activeSelf());
}

TEST_F(EditorViewsTest, SelectedArrowBoardPointsOneCellAlong) {
    auto* view = View<ArrowBoardEditorView>("Arrow");
    view->transform()->SetPosition({1.0f, -1.0f, 0.0f});
    view->OnDrawGizmosSelected();
    const auto& drawn = Vantor::Gizmos::Recorded();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].shape, Vantor::Gizmos::Shape::Line);
    // No record is set, so the arrow follows the view's initial direction, one cell to the right:
    // from x = 1 to x = 2.
    EXPECT_TRUE(Near(drawn[0].to, {2.0f, -1.0f, 0.0f}));
    EXPECT_EQ(drawn[1].shape, Vantor::Gizmos::Shape::Sphere);
    EXPECT_FLOAT_EQ(drawn[1].radius, 0.1f);
}

TEST_F(EditorViewsTest, SelectedPedestrianDrawsItsWalk) {
    auto* view = View<PedestrianEditorView>("Walker");
    SceneObject* model = Make("Model", view->sceneObject());
    model->AddComponent<Vantor::MeshFilter>()->SetSharedMesh(std::make_shared<Vantor::Mesh>("walker"));
    model->AddComponent<Vantor::MeshRenderer>();
    view->OnDrawGizmosSelected();
    // The model is complete at this point, so the missing record is what keeps anything from being
    // drawn.
    EXPECT_TRUE(Vantor::Gizmos::Recorded().empty());
    auto record = std::make_shared<PedestrianData>();
    record->SetDistance(3);
    record->SetDirection(Direction2D::Down);
    view->Initialize(record);
    view->OnDrawGizmosSelected();
    const auto& drawn = Vantor::Gizmos::Recorded();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_NE(drawn[2].mesh, nullptr);
    // Three cells down from the origin is (0, -3, 0), where the walker's mesh is drawn at nine
    // tenths of its size.
    EXPECT_TRUE(Near(drawn[2].from, {0.0f, -3.0f, 0.0f}));
    EXPECT_TRUE(Near(drawn[2].to, {0.9f, 0.9f, 0.9f}));
}

}  // namespace

/*
 * Drives the base element through a minimal subclass and checks its runtime state, its events, its
 * world centre and its builder records. Make builds a piece from a builder record, and each test
 * then calls Runtime to attach it to a level before sending it contacts or reading its state. The
 * fixture listens to the static OnCollision and OnAway events and gathers what they raise, so the
 * tests count events instead of looking inside the element. The last test leaves the contacts to
 * stepped physics instead of calling TriggerEnter by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/Element.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Runtime/Engine/Types/LayerType.h"
#include "Vantor/Core/Lifecycle.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Physics/Collider.h"
#include "tests/Assets/Scripts/GameScene.h"

using Quorvik::Engine::Direction2D;

namespace {

// Accepts whatever type it is asked about, so one class serves for vehicles and for a bare number
// such as 50.
struct Piece : Element {
    bool IsTemplateFor(ElementType) const override { return true; }
};

class ElementTest : public ::testing::Test {
protected:
    Quorvik::Engine::IPool::Empty pool;
    GameTests::GameScene scene;
    // Scene objects the fixture must destroy. A test that creates its own object has to add it
    // here, as Make does.
    std::vector<Vantor::SceneObject*> objects;
    std::vector<std::pair<Element*, Element*>> collisions;
    std::vector<Element*> aways;

    ElementTest() {
        Element::OnCollision += [this](Element* a, Element* b) { collisions.emplace_back(a, b); };
        Element::OnAway += [this](Element* a, Vantor::Vector3) { aways.push_back(a); };
    }
    ~ElementTest() override {
        // The handlers capture this fixture and the events are static, so they are cleared before
        // the fixture goes. Clearing before the objects are destroyed also keeps late events out
        // of the vectors.
        Element::OnCollision.Clear();
        Element::OnAway.Clear();
        for (auto* object : objects) Vantor::Object::DestroyImmediate(object);
    }
    Piece* Make(ElementType type, int32_t param = 0) {
        auto* object = Vantor::SceneObject::Create("piece");
        // Contacts count only on the right layer, so pieces start on Default; the collision test
        // moves one away to see it ignored.
        object->SetLayer(Quorvik::Engine::LayerType::Default().Index());
        objects.push_back(object);
        auto* piece = object->AddComponent<Piece>();
        BuilderSettings::Element record;
        record.uid = 7;
        record.element = type;
        record.goal = GoalType::Forward;
        record.param = param;
        // Cell (2, -3) and the look to the right are the values the tests later expect back.
        record.levelX = 2;
        record.levelY = -3;
        record.look = Direction2D::Right;
        piece->WillLoad(pool, &record);
        piece->BuilderUpdate();
        return piece;
    }
    static Element::Pair Of(Element* e) { return {e, e->Transform()}; }
};

}  // namespace

TEST_F(ElementTest, RuntimeStateComesFromTheRecord) {
    Level level;
    Piece* bare = Make(ElementType::Vehicle, 5);
    // Without a profile record the state falls back to fixed values, a live white sedan, whatever
    // the builder record holds.
    bare->Runtime(&level, nullptr);
    EXPECT_EQ(bare->RuntimeParam(), 0);  // the builder parameter is not used
    EXPECT_TRUE(bare->RuntimeLive());
    EXPECT_EQ(bare->RuntimeVehicle(), VehicleType::WhiteSedan);
    EXPECT_EQ(bare->LogicPosition(), (Vantor::Vector2Int{2, -3}));
    EXPECT_EQ(bare->LogicRotation(), Direction2D::Right);

    // Type and goal differ from what Make writes, so a value read back shows which of the two
    // records it came from.
    ProfileElement record(7, ElementType::Truck, GoalType::Left, VehicleType::RedSedan, 9, {9, 4});
    record.Live(false);
    Piece* held = Make(ElementType::Vehicle);
    held->Runtime(&level, &record);
    EXPECT_FALSE(held->RuntimeLive());
    EXPECT_EQ(held->RuntimeType(), ElementType::Truck);
    EXPECT_EQ(held->Size(), (Vantor::Vector2Int{1, 3}));  // the kind in play, not the builder's
    EXPECT_EQ(held->RuntimeParams(), (std::vector<int32_t>{9, 4}));
    // The link works both ways: a write on the element lands in the record, and a later change to
    // the record shows through the element. The record must therefore outlive the attachment.
    held->RuntimeCrash(true);
    EXPECT_TRUE(record.Crash());
    record.Live(true);
    EXPECT_TRUE(held->RuntimeLive());
    held->Runtime(nullptr, nullptr);
    EXPECT_EQ(held->RuntimeProfile(), nullptr);
    EXPECT_EQ(held->RuntimeDeltaUpdate(), 0.0f);
}

TEST_F(ElementTest, CollisionsNeedBothSidesOnTheLayerAndColliding) {
    Level level;
    Piece* a = Make(ElementType::Vehicle);
    Piece* b = Make(ElementType::Vehicle);
    a->Runtime(&level, nullptr);
    b->Runtime(&level, nullptr);
    int first = 0, second = 0;
    // Both waiters sit on the same element and run on the first contact only, while OnCollision is
    // raised for each contact: two contacts give 1, 1 and 2.
    a->WaitCollision([&] { ++first; });
    a->WaitCollision([&] { ++second; });
    a->TriggerEnter(Of(a), Of(b));
    a->TriggerEnter(Of(a), Of(b));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(collisions.size(), 2u);

    collisions.clear();
    // One side that does not collide is enough to silence the contact, whichever side reports it.
    b->RuntimeCollide(false);
    a->TriggerEnter(Of(a), Of(b));
    b->TriggerEnter(Of(b), Of(a));
    // Colliding is restored so that the layer alone refuses the next contact.
    b->RuntimeCollide(true);
    b->sceneObject()->SetLayer(Quorvik::Engine::LayerType::Touch().Index());
    a->TriggerEnter(Of(a), Of(b));
    a->TriggerEnter(Of(b), Of(a));  // not this element's proxy
    a->TriggerEnter(Of(a), Of(a));  // itself
    EXPECT_TRUE(collisions.empty());
}

TEST_F(ElementTest, AwayIsRaisedOncePerAttachment) {
    Level level;
    Piece* a = Make(ElementType::Vehicle);
    a->Runtime(&level, nullptr);
    int waited = 0;
    a->WaitAway([&] { ++waited; });
    a->UpdateElement(0.1f);
    EXPECT_TRUE(aways.empty());
    a->ProcessAway(true);
    // The second call is swallowed. Attaching again below, even to the same level, arms the event
    // once more, so the count goes from 1 to 2.
    a->ProcessAway(true);
    EXPECT_EQ(aways.size(), 1u);
    EXPECT_EQ(waited, 1);
    a->Runtime(&level, nullptr);
    a->ProcessAway(true);
    EXPECT_EQ(aways.size(), 2u);
}

TEST_F(ElementTest, WorldCentreAndBuilderRecords) {
    Level level;
    Piece* car = Make(ElementType::Vehicle);
    car->Runtime(&level, nullptr);
    car->LogicRotation(Direction2D::Up);
    const auto& plane = Level::Plane();
    const Vantor::Vector3 p1 = plane.PhysicalPosition({2, -3});
    // A vehicle covers its own cell and the one behind it. Looking up, that is the cell below, and
    // the centre is the midpoint of the two.
    const Vantor::Vector3 p2 = plane.PhysicalPosition(plane.DirectionPosition({2, -3}, {Direction2D::Down}));
    const Vantor::Vector3 centre = car->WorldCenterPosition();
    EXPECT_FLOAT_EQ(centre.x, (p1.x + p2.x) / 2);
    EXPECT_FLOAT_EQ(centre.z, (p1.z + p2.z) / 2);
    // This type gets no midpoint: its centre is its own transform position.
    Piece* odd = Make(static_cast<ElementType>(50));
    odd->Runtime(&level, nullptr);
    const Vantor::Vector3 own = odd->Transform()->position();
    EXPECT_FLOAT_EQ(odd->WorldCenterPosition().x, own.x);

    BuilderSettings::Element saved;
    saved.uid = 7;
    car->LogicPosition({4, -1});
    // The save takes the new cell (4, -1) but keeps the builder's look: Right, although
    // LogicRotation turned the car up.
    car->WillSave(pool, &saved);
    EXPECT_EQ(saved.levelX, 4);
    EXPECT_EQ(saved.levelY, -1);
    EXPECT_EQ(saved.element, ElementType::Vehicle);
    EXPECT_EQ(saved.look, Direction2D::Right);
    car->PreDestroy(pool);
    EXPECT_EQ(car->builderType, ElementType::None);
    // Starts null, so Settings has to create the record itself, and of the game's own type.
    std::shared_ptr<Quorvik::Engine::BuilderSettingsElement> fresh;
    EXPECT_TRUE(car->Settings(fresh));
    EXPECT_NE(dynamic_cast<BuilderSettings::Element*>(fresh.get()), nullptr);
}

TEST_F(ElementTest, TriggerContactsOfProxiedCollidersCollideTheElements) {
    Level level;
    // The collider sits on an object of its own without an element, so a contact can reach the
    // piece only through the proxy.
    auto proxied = [&](Vantor::Vector3 at) {
        Piece* piece = Make(ElementType::Vehicle);
        piece->Runtime(&level, nullptr);
        auto* collider = Vantor::SceneObject::Create("collider");
        objects.push_back(collider);
        collider->transform()->SetPosition(at);
        collider->AddComponent<Vantor::BoxCollider>()->SetIsTrigger(true);
        collider->AddComponent<Quorvik::Engine::ColliderProxy>()->SetProxy(piece->sceneObject());
        return std::make_pair(piece, collider);
    };
    auto [a, aBox] = proxied({0, 0, 0});
    auto [b, bBox] = proxied({0.5f, 0, 0});
    int waited = 0;
    a->WaitNonCollision([&] { ++waited; });
    // Half a unit apart the boxes overlap. Running on for 20 steps also shows that a lasting
    // contact is not reported again.
    for (int i = 0; i < 20; ++i) Vantor::Player::Step();
    ASSERT_EQ(collisions.size(), 2u);  // each side hears the contact once
    // Which side hears the contact first is not fixed, so either order passes.
    EXPECT_TRUE((collisions[0] == std::pair<Element*, Element*>{a, b}) ||
                (collisions[0] == std::pair<Element*, Element*>{b, a}));
    // Moving the box away ends the contact: the waiter runs once and no new collision is raised.
    bBox->transform()->SetPosition({9, 0, 0});
    for (int i = 0; i < 20; ++i) Vantor::Player::Step();
    EXPECT_EQ(waited, 1);
    EXPECT_EQ(collisions.size(), 2u);
}

/*
 * Exercises single pools directly, without the global service: template pools, address pools and
 * the extension helpers over both. An instance moves between a leased and an idle set, and its
 * object name shows the state it is in. Pop takes the idle instance returned last or makes a new
 * one, and Push brings it back, at once or through a dismiss callback. Prewarming, flushing and
 * address loading need player steps before their result can be checked. Pools made by Create stand
 * alone, while those made by Global sit in static registries that TearDown clears.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/Engine/Pools/PoolExtension.h"
#include "Runtime/Engine/Pools/PoolReferAddress.h"
#include "Runtime/Engine/Pools/PoolReferTemplate.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Resources/Addressables.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Pools/PoolKit.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

using PoolKit::Element;
using Vantor::SceneObject;

class PoolReferTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        PoolKit::Template("Car", 1);
        car = Vantor::Templates::Load("Pools/Car");
        parent = Make("Pools");
    }
    void TearDown() override {
        SceneFixture::TearDown();
        PoolReferTemplate::GlobalPools().clear();
        PoolReferAddress::GlobalPools().clear();
    }
    bool Logged(const std::string& text) {
        Vantor::MainThread::Drain();
        auto texts = capture.Texts();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(text) != std::string::npos; });
    }
    // Makes a new, unregistered pool on each call, so one test can hold several pools for the same
    // car template.
    PoolReferTemplate* Pool(int32_t prepare = 0) { return PoolReferTemplate::Create(car, parent->transform(), prepare); }

    DevCapture capture;
    SceneObject* car = nullptr;
    SceneObject* parent = nullptr;
};

// The four state names are the template's name plus a suffix, so "Car" gives "Car-PoolEnable".
// Other tests read an instance's state from them.
TEST_F(PoolReferTest, CreationNamesThePoolAfterItsTemplateUnderItsParent) {
    PoolReferTemplate* pool = Pool(3);
    EXPECT_EQ(pool->PoolName(), "Car");
    EXPECT_EQ(pool->transform()->parent(), parent->transform());
    EXPECT_EQ(pool->activeName, "Car-PoolEnable");
    EXPECT_EQ(pool->disableName, "Car-PoolDisable");
    EXPECT_EQ(pool->prepareName, "Car-PoolPrepare");
    EXPECT_EQ(pool->dismissName, "Car-PoolDismiss");
    EXPECT_EQ(pool->prepareCount, 3);
    Element* templateElement = nullptr;
    ASSERT_TRUE(pool->TryTemplate(templateElement));
    EXPECT_EQ(templateElement->sceneObject(), car);
}

// Push switches the object off, renames it and moves it under the pool; the next Pop hands out
// that same object instead of a new one.
TEST_F(PoolReferTest, PopAfterPushReturnsTheSameObject) {
    PoolReferTemplate* pool = Pool();
    Element* first = nullptr;
    ASSERT_TRUE(pool->Pop(first));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sceneObject()->name(), "Car-PoolEnable");
    EXPECT_TRUE(first->sceneObject()->activeSelf());
    EXPECT_TRUE(pool->TryInstance(first));
    ASSERT_TRUE(pool->Push(first));
    EXPECT_EQ(first->sceneObject()->name(), "Car-PoolDisable");
    EXPECT_FALSE(first->sceneObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), pool->transform());
    EXPECT_EQ(pool->Active(), 0);
    EXPECT_EQ(pool->Disable(), 1);
    Element* again = nullptr;
    ASSERT_TRUE(pool->Pop(again));
    EXPECT_EQ(again, first);
    EXPECT_EQ(pool->Disable(), 0);
    // The callback form gives the component, null when it has none.
    Element* called = nullptr;
    EXPECT_TRUE(pool->Pop<Element>([&](Element* e) { called = e; }));
    EXPECT_NE(called, nullptr);
    bool otherCalled = false;
    // A missing component does not fail the pop: the object is leased, the result is true and the
    // callback gets null. That is why three instances are active below: again, called and this
    // one.
    EXPECT_TRUE(pool->Pop<PoolKit::Other>([&](PoolKit::Other* o) { otherCalled = o == nullptr; }));
    EXPECT_TRUE(otherCalled);
    EXPECT_EQ(pool->ActiveInstances<Element>().size(), 3u);
}

// Idle instances are handed out last in, first out. With a and then b pushed, b is on top, so
// destroying b makes the pop meet a dead entry, log it, drop it and go on to a.
TEST_F(PoolReferTest, ADestroyedIdleInstanceDoesNotStopTheNextPop) {
    PoolReferTemplate* pool = Pool();
    Element* a = nullptr;
    Element* b = nullptr;
    pool->Pop(a);
    pool->Pop(b);
    pool->Push(a);
    pool->Push(b);
    SceneObject* kept = a->sceneObject();
    Vantor::Object::DestroyImmediate(b->sceneObject());
    Element* next = nullptr;
    ASSERT_TRUE(pool->Pop(next));
    EXPECT_EQ(next->sceneObject(), kept);
    EXPECT_TRUE(Logged("Check sequence pop instance <Car>"));
    EXPECT_EQ(pool->Disable(), 0);
    // With no template left, a new instance cannot exist: the pop fails.
    Vantor::Object::DestroyImmediate(car);
    Element* none = nullptr;
    bool calledEmpty = false;
    EXPECT_FALSE(pool->Pop(none));
    EXPECT_EQ(none, nullptr);
    // Even a failed pop runs its callback, with null, so callers have to check the pointer as well
    // as the result.
    EXPECT_FALSE(pool->Pop<Element>([&](Element* e) { calledEmpty = e == nullptr; }));
    EXPECT_TRUE(calledEmpty);
}

TEST_F(PoolReferTest, PushRefusesAnObjectAlreadyIdleOrMissingButTakesAStranger) {
    PoolReferTemplate* pool = Pool();
    Element* leased = nullptr;
    pool->Pop(leased);
    EXPECT_TRUE(pool->Push(leased));
    // Taking the same object twice would put it in the idle set twice and let two callers lease
    // it. The refusal is logged and the idle count stays at 1.
    EXPECT_FALSE(pool->Push(leased));
    EXPECT_TRUE(Logged("Check sequence push instance <Car>"));
    EXPECT_EQ(pool->Disable(), 1);
    EXPECT_FALSE(pool->Push(static_cast<Element*>(nullptr)));
    // A scene-placed object is taken in, as the hint system's are.
    auto* stranger = Make("Placed")->AddComponent<Element>();
    EXPECT_TRUE(pool->Push(stranger));
    EXPECT_EQ(pool->Disable(), 2);
    std::function<void()> dismiss;
    // The stranger is idle by now, so the deferred push is refused too and leaves dismiss empty.
    // Callers must test the result before calling it.
    EXPECT_FALSE(pool->Push(stranger, dismiss));
    EXPECT_FALSE(dismiss);
}

// The prewarm target covers leased and idle instances together, so a lease taken while it runs
// uses up one of the planned instances and does not cause an extra one.
TEST_F(PoolReferTest, PrewarmMakesOneInstancePerFrame) {
    PoolReferTemplate* pool = Pool(3);
    pool->StartCoroutine(pool->Prewarm());
    // The first reading comes before any step and is 0: starting the coroutine creates nothing
    // yet.
    std::vector<int32_t> idle{pool->Disable()};
    for (int frame = 0; frame < 5; ++frame) {
        Vantor::Player::Step(1);
        idle.push_back(pool->Disable());
        if (frame == 1) {
            Element* lease = nullptr;
            // Idle goes from 2 to 1 here, after the reading was stored. The next frame makes the
            // third instance and idle is 2 again, then it stays there: one leased plus two idle is
            // the count of 3.
            pool->Pop(lease);  // a lease meanwhile adds no extra instance
        }
    }
    EXPECT_EQ(idle, (std::vector<int32_t>{0, 1, 2, 2, 2, 2}));
    EXPECT_EQ(pool->Active() + pool->Disable(), 3);
    // An instance keeps the prepare name until it is first leased, so a prewarmed idle object can
    // be told from a returned one.
    EXPECT_EQ(pool->DisableInstances<Element>()[0]->sceneObject()->name(), "Car-PoolPrepare");
    EXPECT_FALSE(Logged("Check sequence prepare pool"));
    // A prewarm that cannot reach its count reports it; the pool still grows on demand.
    PoolReferTemplate* short_ = Pool(9);
    Vantor::Object::DestroyImmediate(car);
    short_->StartCoroutine(short_->Prewarm());
    // At one instance a frame, nine would be done within these twelve steps. With the template
    // destroyed none can be made, so the prewarm ends with its message.
    Vantor::Player::Step(12);
    EXPECT_TRUE(Logged("Check sequence prepare pool <Car>"));
}

// Between the deferred push and its dismiss the instance belongs to neither set: it is still
// visible but cannot be leased. This leaves time for something like a closing animation.
TEST_F(PoolReferTest, DeferredPushLeavesTheInstanceActiveUntilItsDismissRuns) {
    PoolReferTemplate* pool = Pool();
    Element* leased = nullptr;
    pool->Pop(leased);
    leased->transform()->SetParent(parent->transform(), false);
    leased->transform()->SetLocalPosition({5, 0, 0});
    std::function<void()> dismiss;
    ASSERT_TRUE(pool->Push(leased, dismiss));
    ASSERT_TRUE(dismiss);
    SceneObject* object = leased->sceneObject();
    EXPECT_EQ(object->name(), "Car-PoolDismiss");
    EXPECT_TRUE(object->activeSelf());
    // The object moves under the pool straight away but keeps its world position, so x is still 5
    // after the change of parent.
    EXPECT_EQ(object->transform()->parent(), pool->transform());
    EXPECT_FLOAT_EQ(object->transform()->position().x, 5.0f);  // stays where it is seen
    EXPECT_EQ(pool->Active() + pool->Disable(), 0);
    Element* other = nullptr;
    pool->Pop(other);
    EXPECT_NE(other, leased);  // a pop in between cannot hand it out
    dismiss();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(pool->Disable(), 1);
    // Running dismiss a second time changes nothing. Otherwise the instance would be listed as
    // idle twice.
    dismiss();
    EXPECT_EQ(pool->Disable(), 1);
}

TEST_F(PoolReferTest, FlushDestroysIdleInstancesCleanupAndHideTidyTheLeased) {
    PoolReferTemplate* pool = Pool();
    Element* a = nullptr;
    Element* b = nullptr;
    Element* c = nullptr;
    pool->Pop(a);
    pool->Pop(b);
    pool->Pop(c);
    pool->Push(a);
    pool->Flush();
    // The counts are read a frame after the flush. Of three leased instances a was returned and
    // flushed, so b and c are still active.
    Vantor::Player::Step(1);
    EXPECT_EQ(pool->Disable(), 0);
    EXPECT_EQ(pool->Active(), 2);
    Vantor::Object::DestroyImmediate(b->sceneObject());
    // Cleanup forgets leased entries whose object has been destroyed. b goes and c stays.
    pool->Cleanup();
    EXPECT_EQ(pool->Active(), 1);
    // Hide returns the leased instances to the idle set; here c is the only one left.
    EXPECT_TRUE(pool->Hide<Element>());
    EXPECT_EQ(pool->Active(), 0);
    EXPECT_EQ(pool->Disable(), 1);
    Element* d = nullptr;
    // This pop gets c back, as it is the only idle instance. The later pop into a finds none idle
    // and makes a new object, which has no Other component.
    pool->Pop(d);
    d->sceneObject()->AddComponent<PoolKit::Other>();
    pool->Pop(a);
    EXPECT_FALSE(pool->Hide<PoolKit::Other>());  // one leased instance has none
    EXPECT_EQ(pool->TotalInstances<Element>().size(), 2u);
}

TEST_F(PoolReferTest, OneRegisteredPoolPerTemplateUntilReleased) {
    PoolReferTemplate* first = PoolReferTemplate::Global(car, parent->transform(), 2);
    // A component leads to the same pool as its scene object. The first call fixes the prepare
    // count, so the 7 given here is ignored and 2 remains.
    PoolReferTemplate* second = PoolReferTemplate::Global(car->GetComponent<Element>(), parent->transform(), 7);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->prepareCount, 2);
    EXPECT_NE(PoolReferTemplate::Create(car, parent->transform(), 0), first);
    EXPECT_EQ(PoolReferTemplate::GlobalPools().size(), 1u);
    // Release takes the pool out of the registry at once, but the pool object itself is only
    // checked as destroyed after a step. A later Global call then starts afresh with its own
    // count.
    PoolReferTemplate::Release(first);
    EXPECT_TRUE(PoolReferTemplate::GlobalPools().empty());
    EXPECT_EQ(PoolReferTemplate::Global(static_cast<SceneObject*>(nullptr), nullptr, 0), nullptr);
    Vantor::Player::Step(1);
    EXPECT_FALSE(Vantor::Object::IsAlive(first));
    PoolReferTemplate* fresh = PoolReferTemplate::Global(car, parent->transform(), 1);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->prepareCount, 1);
}

TEST_F(PoolReferTest, AnAddressPoolLeasesFromTheCatalogueAFrameLater) {
    Vantor::Addressables::Register("guid-car", "Pools/Car");
    auto reference = std::make_shared<Vantor::AssetReference>("guid-car");
    PoolReferAddress* pool = PoolReferAddress::Global(reference, car, parent->transform(), 2);
    EXPECT_EQ(PoolReferAddress::Global(reference, car, parent->transform(), 5), pool);
    // The pool is keyed by the reference object, not by its guid: a second reference to "guid-car"
    // gets a pool of its own, which is the one still registered at the end.
    EXPECT_NE(PoolReferAddress::Global(std::make_shared<Vantor::AssetReference>("guid-car"), car, nullptr, 0), pool);
    EXPECT_EQ(pool->activeName, "guid-car-PoolEnable");
    Element* got = nullptr;
    int calls = 0;
    // With nothing idle, true only means that the request was accepted. The callback runs in a
    // later frame, so the locals it captures by reference must live until then.
    EXPECT_TRUE(pool->Pop<Element>([&](Element* e) {
        got = e;
        ++calls;
    }));
    EXPECT_EQ(calls, 0);
    Vantor::Player::Step(2);
    ASSERT_EQ(calls, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(pool->async.size(), 1u);
    EXPECT_TRUE(pool->TryInstance(got));
    pool->Push(got);
    Element* again = nullptr;
    EXPECT_TRUE(pool->Pop<Element>([&](Element* e) { again = e; }));
    EXPECT_EQ(again, got);  // an idle instance is handed out at once
    pool->Push(got);
    // Prewarm asks the catalogue one instance at a time.
    pool->StartCoroutine(pool->Prewarm());
    Vantor::Player::Step(6);
    // One instance was idle before the prewarm and the count is 2, so only the missing one was
    // requested.
    EXPECT_EQ(pool->Disable(), 2);
    EXPECT_EQ(Vantor::Addressables::InstanceCount(), 2);
    pool->Flush();
    Vantor::Player::Step(1);
    // Flushed instances are given back to the catalogue as well, and their entries leave async.
    // Otherwise the catalogue would go on counting them.
    EXPECT_EQ(Vantor::Addressables::InstanceCount(), 0);
    EXPECT_TRUE(pool->async.empty());
    PoolReferAddress::Release(pool);
    EXPECT_EQ(PoolReferAddress::GlobalPools().size(), 1u);
}

// On a null pool the helpers return false or 0, or do nothing. Searches take the first live pool
// that matches and pass over destroyed ones still in the list.
TEST_F(PoolReferTest, ExtensionsAreSafeOnMissingPoolsAndFindPoolsInListOrder) {
    Element* element = nullptr;
    EXPECT_FALSE(PoolExtension::ExtPop(static_cast<PoolReferAbstract*>(nullptr), element));
    EXPECT_FALSE(PoolExtension::ExtPush(static_cast<PoolReferAbstract*>(nullptr), element));
    EXPECT_FALSE(PoolExtension::ExtTryTemplate(static_cast<PoolReferAbstract*>(nullptr), element));
    EXPECT_EQ(PoolExtension::ExtActive(nullptr), 0);
    PoolExtension::ExtFlush(nullptr);
    PoolExtension::ExtCleanup(nullptr);

    PoolKit::Template("Truck", 2);
    PoolReferTemplate* cars = Pool();
    PoolReferTemplate* gone = PoolReferTemplate::Create(Vantor::Templates::Load("Pools/Truck"), nullptr, 0);
    PoolReferTemplate* trucks = PoolReferTemplate::Create(Vantor::Templates::Load("Pools/Truck"), nullptr, 0);
    std::vector<Vantor::Ref<PoolReferTemplate>> pools{Vantor::Ref(cars), Vantor::Ref(gone), Vantor::Ref(trucks)};
    // The destroyed pool stands before trucks and has the same template, so the search has to step
    // over it to reach trucks.
    Vantor::Object::DestroyImmediate(gone->sceneObject());
    PoolReferTemplate* found = nullptr;
    ASSERT_TRUE(PoolExtension::ExtTryPool<Element>(pools, [](Element* e) { return e->kind == 2; }, found));
    EXPECT_EQ(found, trucks);
    ASSERT_TRUE(PoolExtension::ExtPop(trucks, element));
    // This overload looks for the pool that leased the given instance, not for a matching
    // template.
    ASSERT_TRUE(PoolExtension::ExtTryPool(pools, element, found));
    EXPECT_EQ(found, trucks);
    EXPECT_EQ(PoolExtension::ExtActive(trucks), 1);
    EXPECT_FALSE(PoolExtension::ExtTryPool(pools, [](PoolReferTemplate*) { return false; }, found));
    // A search that finds nothing also resets the output; found still pointed at trucks before the
    // call.
    EXPECT_EQ(found, nullptr);
}

}  // namespace
}  // namespace Quorvik::Engine

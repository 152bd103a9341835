/*
 * Runs the global pool service end to end on a small fixture of four templates and one catalogue
 * address. SetUp registers the templates, Launch brings up the database, the scene and the
 * service, and the tests then step the player so that the pools load and prewarm over several
 * frames. After that they lease, return and flush through IPool::Global() or the service itself,
 * and read the results from loadPools, whose order is Car, Car, Stone, Truck, Tree. The static
 * pool registries outlive a test, so TearDown empties them.
 */
#include "Runtime/Engine/Pools/PoolGlobal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Pools/PoolReferAddress.h"
#include "Runtime/Engine/Pools/PoolReferTemplate.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Resources/Addressables.h"
#include "Vantor/Resources/Resources.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Pools/PoolKit.h"

namespace Quorvik::Engine {
namespace {

using PoolKit::Element;

class PoolGlobalTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        capture = std::make_unique<DevCapture>();
        PoolGlobal::RegisterTypes();
        PoolKit::Template("Car", 1);
        PoolKit::Template("Stone", 2);
        PoolKit::Template("Truck", 3);
        PoolKit::Template("Tree", 4);
        Vantor::Addressables::Register("guid-tree", "Pools/Tree");
        Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/pools/Resources");
        Vantor::Resources::UnloadAll();
    }
    void TearDown() override {
        Vantor::Player::Reset();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        Vantor::Resources::UnloadAll();
        // These registries are static, so a pool left here would be found again by the next test,
        // with its old prepare count.
        PoolReferTemplate::GlobalPools().clear();
        PoolReferAddress::GlobalPools().clear();
        capture.reset();
    }
    // The database has to be set first, because the scene launch dereferences it. Until this has
    // run, global is null and IPool::Global() is the empty pool.
    void Launch() {
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        global = AppGlobal::Instance<PoolGlobal>();
    }
    std::vector<std::string> Logged() {
        // Runs what is still queued for the main thread, so that messages waiting there are
        // captured before the texts are read.
        Vantor::MainThread::Drain();
        return capture->Texts();
    }
    bool Logged(const std::string& text) {
        auto texts = Logged();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(text) != std::string::npos; });
    }
    // The predicate holds kind by value, so it stays valid after this function has returned.
    static std::function<bool(Element*)> Kind(int kind) {
        return [kind](Element* e) { return e->kind == kind; };
    }

    std::unique_ptr<DevCapture> capture;
    // Not owned. It is set by Launch, and dangles once a test destroys the service's scene object.
    PoolGlobal* global = nullptr;
};

TEST_F(PoolGlobalTest, BeforeTheServiceTheGlobalPoolIsEmpty) {
    Element* element = nullptr;
    EXPECT_EQ(&IPool::Global(), &IPool::EmptyPool());
    EXPECT_FALSE(IPool::Global().Create(Kind(1), element));
    EXPECT_EQ(element, nullptr);
    EXPECT_FALSE(IPool::Global().Destroy(element));
    EXPECT_FALSE(IPool::Global().TryTemplate(Kind(1), element));
    // Outside the running application the editor's pool answers.
    App::SetPlatform(App::AppPlatform(false, true, true, false));
    IPool::Empty editor;
    IPool::editorPool = &editor;
    EXPECT_EQ(&IPool::Global(), &editor);
    // The static pointer refers to a local, so it must be cleared before editor goes out of scope.
    IPool::editorPool = nullptr;
}

TEST_F(PoolGlobalTest, StartUpRegistersEveryListedTemplateAndLogsItsPools) {
    Launch();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(&IPool::Global(), global);
    Vantor::Player::Step(1);
    // Pre-launch: template pools, asset by asset; the same template twice is one pool.
    EXPECT_TRUE(Logged("[PoolGlobal]:Use template pools:4\n---\nCar\nCar\nStone\nTruck\n---"));
    EXPECT_TRUE(Logged("Check logic, missing template in <Pools/Board>"));
    // The list keeps one entry per listing, not per pool: entries 0 and 1 are the same Car pool,
    // and Stone, Truck and Tree follow at 2, 3 and 4.
    ASSERT_EQ(global->loadPools.size(), 4u);
    EXPECT_EQ(global->loadPools[0].get(), global->loadPools[1].get());
    EXPECT_EQ(global->loadPools[0]->prepareCount, 2);
    EXPECT_EQ(global->loadPools[0]->transform()->parent(), global->transform());
    Vantor::Player::Step(8);
    // Launch: the address pools after the template pools.
    EXPECT_TRUE(Logged("[PoolGlobal]:Use address pools:1\n---\nTree\n---"));
    ASSERT_EQ(global->loadPools.size(), 5u);
    EXPECT_TRUE(Logged("[PoolGlobal]:Prewarm pools:5\n---\nCar\nCar\nStone\nTruck\nTree\n---"));
    Vantor::Player::Step(6);
    // The car pool is listed twice, so two prewarms of count 2 run side by side; each
    // counts its own instantiations after seeing the other's first one.
    EXPECT_EQ(global->loadPools[0]->Disable(), 3);
    // Stone has nothing prewarmed, so its first lease has to instantiate.
    EXPECT_EQ(global->loadPools[2]->Disable(), 0);
    EXPECT_EQ(global->loadPools[4]->Disable(), 1);
}

TEST_F(PoolGlobalTest, LeasesAndReturnsRouteByTemplateAndByInstance) {
    Launch();
    Vantor::Player::Step(12);
    Element* stone = nullptr;
    ASSERT_TRUE(IPool::Global().Create(Kind(2), stone));
    EXPECT_EQ(stone->kind, 2);
    Element* truckTemplate = nullptr;
    ASSERT_TRUE(IPool::Global().TryTemplate(Kind(3), truckTemplate));
    // TryTemplate gives the template object itself, not an instance, so nothing is leased by
    // asking.
    EXPECT_EQ(truckTemplate->sceneObject(), Vantor::Templates::Load("Pools/Truck"));
    Element* none = nullptr;
    EXPECT_FALSE(IPool::Global().Create(Kind(9), none));
    // With no matching template the callback must not run at all, not even with null.
    EXPECT_FALSE(global->Create<Element>(Kind(9), [](Element*) { ADD_FAILURE(); }));
    EXPECT_TRUE(IPool::Global().Destroy(stone));
    EXPECT_EQ(global->loadPools[2]->Disable(), 1);
    // Only what a pool leased is routed back.
    EXPECT_FALSE(IPool::Global().Destroy(stone));
    // This element was never leased, so no pool claims it, although a direct Push on a single pool
    // would take it in.
    auto* placed = Vantor::SceneObject::Create("Placed")->AddComponent<Element>();
    EXPECT_FALSE(IPool::Global().Destroy(placed));
    Element* tree = nullptr;
    EXPECT_TRUE(global->Create<Element>(Kind(4), [&](Element* e) { tree = e; }));
    ASSERT_NE(tree, nullptr);  // the prewarmed idle tree
    std::function<void()> dismiss;
    ASSERT_TRUE(global->Destroy(tree, dismiss));
    // The tree counts as idle again only after dismiss has run, which brings the Tree pool back to
    // its one prewarmed instance.
    dismiss();
    EXPECT_EQ(global->loadPools[4]->Disable(), 1);
}

TEST_F(PoolGlobalTest, AMemoryWarningDestroysIdleInstancesOnlyAndTheGameSceneCleansLeases) {
    Launch();
    Vantor::Player::Step(12);
    Element* leased = nullptr;
    ASSERT_TRUE(IPool::Global().Create(Kind(1), leased));
    PoolReferAbstract* cars = global->loadPools[0].get();
    // Prewarming left three idle cars, and the lease above took one of them.
    EXPECT_EQ(cars->Disable(), 2);
    GameLauncher::OnGameMemoryWarning().Raise();
    Vantor::Player::Step(1);
    EXPECT_EQ(cars->Disable(), 0);
    EXPECT_EQ(global->loadPools[4]->Disable(), 0);
    EXPECT_TRUE(Vantor::Object::IsAlive(leased));
    EXPECT_EQ(cars->Active(), 1);
    // Destroying a leased object behind the pool's back leaves its entry in the active list. The
    // game scene event then drops it, and Active goes from 1 to 0.
    Vantor::Object::DestroyImmediate(leased->sceneObject());
    GameLauncher::OnGameWillAwake().Raise();
    EXPECT_EQ(cars->Active(), 0);
    // The service's handlers leave with it.
    Vantor::Object::DestroyImmediate(global->sceneObject());
    // Both events are raised with the service gone; a handler still subscribed would run on a
    // destroyed object.
    GameLauncher::OnGameMemoryWarning().Raise();
    GameLauncher::OnGameWillAwake().Raise();
}

}  // namespace
}  // namespace Quorvik::Engine

/*
 * Checks the stack of reusable units and the ready-made pools built on it for strings, lists,
 * maps, JSON, tasks, logs and meshes. Stack hands out a lease, and disposing of the lease or
 * leaving its scope runs the return hook and puts the unit back on top of the idle stack. The
 * ready-made pools are static, so a unit filled in one block comes back in the next, and the tests
 * use this to show that it was cleared. The log tests also depend on the platform set before the
 * log is made.
 */
#include "Runtime/Engine/Pools/Stack/PoolStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Pools/Stack/PoolStackBuilder.h"
#include "Runtime/Engine/Pools/Stack/PoolStackJson.h"
#include "Runtime/Engine/Pools/Stack/PoolStackList.h"
#include "Runtime/Engine/Pools/Stack/PoolStackLog.h"
#include "Runtime/Engine/Pools/Stack/PoolStackMap.h"
#include "Runtime/Engine/Pools/Stack/PoolStackTask.h"
#include "Vantor/Async/Tasks.h"

namespace Quorvik::Engine {
namespace {

// Counts how often the lease and return hooks have run on this unit.
struct Unit {
    int pops = 0;
    int pushes = 0;
};

// The three functions are the factory, the hook run on leasing and the hook run on returning.
PoolStack::Pool<Unit> CountingPool() {
    return PoolStack::Pool<Unit>([] { return std::make_unique<Unit>(); }, [](Unit& u) { ++u.pops; },
                                 [](Unit& u) { ++u.pushes; });
}

TEST(PoolStackTest, DisposedUnitIsLeasedAgain) {
    auto pool = CountingPool();
    Unit* first = nullptr;
    {
        auto lease = pool.Stack(first);
        EXPECT_EQ(&lease.Unit(), first);
        EXPECT_EQ(first->pops, 1);
        EXPECT_EQ(pool.IdleCount(), 0u);
    }
    // The pool owns the idle unit, so first still points at a live object after the lease has
    // ended.
    EXPECT_EQ(pool.IdleCount(), 1u);
    Unit* second = nullptr;
    // Locals are destroyed in reverse order, so this lease gives its unit back before the pool
    // goes away.
    auto lease = pool.Stack(second);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->pops, 2);
    EXPECT_EQ(second->pushes, 1);
}

// The inner lease ends first and the outer one last, which leaves outer on top of the idle stack
// and makes it the next unit leased.
TEST(PoolStackTest, NestedLeasesGetDifferentUnitsAndTheLastReturnedComesFirst) {
    auto pool = CountingPool();
    Unit* outer = nullptr;
    Unit* inner = nullptr;
    {
        auto a = pool.Stack(outer);
        {
            auto b = pool.Stack(inner);
            EXPECT_NE(outer, inner);
        }
    }  // outer returned last
    EXPECT_EQ(pool.IdleCount(), 2u);
    Unit* next = nullptr;
    auto c = pool.Stack(next);
    EXPECT_EQ(next, outer);
}

TEST(PoolStackTest, ALeaseReturnsItsUnitOnceHoweverItIsDisposed) {
    auto pool = CountingPool();
    {
        auto lease = pool.Stack();
        lease.Dispose();
        lease.Dispose();
        // After two disposals and a move, neither the moved lease nor the two destructors may
        // return the unit again. If one did, the idle count would pass 1 and two later leases
        // could share one unit.
        auto moved = std::move(lease);
        moved.Dispose();
    }
    EXPECT_EQ(pool.IdleCount(), 1u);
    // A unit handed back without a lease joins the idle stack too.
    pool.Stack(std::make_unique<Unit>());
    EXPECT_EQ(pool.IdleCount(), 2u);
}

TEST(PoolStackTest, BuilderListAndMapComeBackEmptyWithTheirCapacity) {
    std::size_t capacity = 0;
    {
        auto text = PoolStackBuilder::Stack();
        EXPECT_GE(text.Unit().capacity(), 20u);
        // Growing the string well past its initial room shows that clearing on return empties the
        // text but keeps the buffer, so the next lease need not allocate.
        text.Unit() = std::string(200, 'x');
        capacity = text.Unit().capacity();
    }
    {
        auto text = PoolStackBuilder::Stack();
        EXPECT_TRUE(text.Unit().empty());
        EXPECT_EQ(text.Unit().capacity(), capacity);
    }
    {
        auto list = PoolStackList<int>::Stack();
        list.Unit().assign(100, 7);
    }
    {
        auto list = PoolStackList<int>::Stack();
        EXPECT_TRUE(list.Unit().empty());
        EXPECT_GE(list.Unit().capacity(), 100u);
        // A separate pool per element type.
        auto other = PoolStackList<std::string>::Stack();
        EXPECT_TRUE(other.Unit().empty());
    }
    {
        auto map = PoolStackMap<std::string>::Stack();
        map.Unit()["a"] = "b";
    }
    auto map = PoolStackMap<std::string>::Stack();
    EXPECT_TRUE(map.Unit().empty());
    {
        auto json = PoolStackJson::Stack();
        json.Unit().Set("key", JsonValue(1));
    }
    auto json = PoolStackJson::Stack();
    EXPECT_TRUE(json.Unit().Empty());
    {
        auto tasks = PoolStackTask::Stack();
        tasks.Unit().push_back(Vantor::Tasks::CompletedTask());
        tasks.Unit().push_back(Vantor::Tasks::CompletedTask());
        EXPECT_TRUE(Vantor::Tasks::WhenAll(tasks.Unit()).IsCompletedSuccessfully());
    }
    auto tasks = PoolStackTask::Stack();
    EXPECT_TRUE(tasks.Unit().empty());
}

class StringLogTest : public ::testing::Test {
protected:
    // The platform is global state, so it is put back to the default for the tests that follow.
    void TearDown() override { App::SetPlatform(App::AppPlatform()); }
};

TEST_F(StringLogTest, MessageFramesTheLinesInDebugBuilds) {
    App::SetPlatform(App::AppPlatform(true, false, true, false));
    PoolStackLog::StringLog log(20);
    // The message is the prefix, the number of lines, then the lines between two rules. With no
    // lines the body is empty, which leaves two line breaks in a row.
    EXPECT_EQ(log.Message("Prewarm pools:"), "Prewarm pools:0\n---\n\n---");
    log.Append("A");
    log.Append("B");
    EXPECT_EQ(log.Message("Prewarm pools:"), "Prewarm pools:2\n---\nA\nB\n---");
    // A null prefix counts as no prefix, so the text starts with the count.
    EXPECT_EQ(log.Message(nullptr), "2\n---\nA\nB\n---");
    log.Clear();
    EXPECT_EQ(log.Message(""), "0\n---\n\n---");
}

TEST_F(StringLogTest, ReleaseBuildsCollectNothing) {
    App::SetPlatform(App::AppPlatform(true, false, false, false));
    PoolStackLog::StringLog log(20);
    log.Append("A");
    EXPECT_FALSE(log.Collects());
    // A log that does not collect gives an empty message, without even the prefix, the count or
    // the rules.
    EXPECT_EQ(log.Message("Prewarm pools:"), "");
    EXPECT_EQ(log.Message(nullptr), "");
}

TEST_F(StringLogTest, PooledLogsAreClearedOnReturn) {
    App::SetPlatform(App::AppPlatform(true, false, true, false));
    PoolStackLog::StringLog* unit = nullptr;
    {
        auto lease = PoolStackLog::Pool().Stack(unit);
        // The pool is static, so the unit may have been made under an earlier test's platform. One
        // that does not collect could not show the clearing, so the test is skipped.
        if (!unit->Collects()) GTEST_SKIP() << "pooled unit was made by a release-build test";
        lease->Append("line");
    }
    auto lease = PoolStackLog::Stack();
    EXPECT_EQ(lease->Message("p"), "p0\n---\n\n---");
}

}  // namespace
}  // namespace Quorvik::Engine

#include "Runtime/Engine/Pools/Stack/PoolStackMesh.h"
#include "Runtime/Engine/Utils/MeshUtils.h"

namespace Quorvik::Engine {
namespace {

// An empty tag: only its type is used, to select a mesh pool and to name the meshes in it.
struct ParticleOwner {};

// A mesh is cleared on leasing and again on returning, so the count runs 1, 2, 3 over a lease, a
// return and a second lease.
TEST(PoolStackMeshTest, MeshesAreNamedFlaggedAndClearedOnBothSides) {
    Vantor::Mesh* mesh = nullptr;
    {
        auto lease = PoolStackMesh<ParticleOwner>::Pool().Stack(mesh);
        EXPECT_EQ(mesh->name(), "Mesh-" + Dev::FullTypeName(typeid(ParticleOwner)));
        EXPECT_NE(mesh->name().find("ParticleOwner"), std::string::npos);
        EXPECT_EQ(mesh->hideFlags(), Vantor::HideFlags::DontSave);
        EXPECT_TRUE(mesh->IsDynamic());
        EXPECT_EQ(mesh->ClearCount(), 1);  // cleared when leased
        mesh->SetVertices({{1, 2, 3}});
    }
    EXPECT_EQ(mesh->ClearCount(), 2);  // and when returned
    auto again = PoolStackMesh<ParticleOwner>::Stack();
    EXPECT_EQ(&again.Unit(), mesh);
    EXPECT_EQ(mesh->ClearCount(), 3);
    EXPECT_TRUE(mesh->vertices().empty());

    // A mesh handed back without a lease; a separate pool per owner.
    PoolStackMesh<ParticleOwner>::Stack(MeshUtils::CreateQuad(1, 1));
    // again still holds the first mesh, so the quad just handed in is the only idle one.
    EXPECT_EQ(PoolStackMesh<ParticleOwner>::Pool().IdleCount(), 1u);
    EXPECT_EQ(PoolStackMesh<int>::Pool().IdleCount(), 0u);
}

// Vertices run along x first and then y, and each uv is its vertex divided by the size, so (2, 3)
// maps to (1, 1). Both triangles wind to face the normals: for 0, 2, 1 the cross product of the
// edges (0, 3, 0) and (2, 0, 0) is (0, 0, -6), towards negative z.
TEST(MeshUtilsTest, QuadHasTheFixedLayout) {
    auto quad = MeshUtils::CreateQuad(2, 3);
    const std::vector<Vantor::Vector3> vertices{{0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {2, 3, 0}};
    EXPECT_EQ(quad->vertices(), vertices);
    EXPECT_EQ(quad->triangles(), (std::vector<int32_t>{0, 2, 1, 2, 3, 1}));
    EXPECT_EQ(quad->normals(), std::vector<Vantor::Vector3>(4, Vantor::Vector3(0, 0, -1)));
    const std::vector<Vantor::Vector2> uv{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(quad->uv(), uv);
}

}  // namespace
}  // namespace Quorvik::Engine

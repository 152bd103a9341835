/*
 * Checks how stored asset paths turn into load paths, and how templates and files arrive through
 * direct lookups and through waits. The path tests are plain string checks, while the loading
 * tests step the player by hand because their results come over several frames. Player, template
 * registry, device profile and app path are shared by the whole process, so these tests reset the
 * player at both ends and the stream test puts back the profile and path it replaced.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/Database/ResourceAsset.h"
#include "Runtime/Engine/Database/StreamAsset.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Runtime/Engine/App/App.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Device/Device.h"

#include <chrono>
#include <thread>

using Quorvik::Engine::DatabaseAbstract;
using Quorvik::Engine::ResourceRefer;
using Quorvik::Engine::StreamRefer;

TEST(ReferTest, ResourcePathsDropTheExtensionAndTheResourcesFolder) {
    struct Case {
        const char* stored;
        const char* path;
    };
    // Everything up to and including the Resources folder goes, then the extension:
    // "Packages/x/Resources/Globals/DateGlobal.prefab" gives "Globals/DateGlobal". Without such a
    // folder only the extension goes, so "Audio.json" gives "Audio".
    for (const Case& c : {Case{"Assets/Resources/Settings/Progress.asset", "Settings/Progress"},
                          Case{"Assets/Game/Resources/Database.asset", "Database"},
                          Case{"Packages/x/Resources/Globals/DateGlobal.prefab", "Globals/DateGlobal"},
                          Case{"Settings/Progress", "Settings/Progress"}, Case{"Audio.json", "Audio"}}) {
        EXPECT_EQ(ResourceRefer(c.stored).Path(), c.path) << c.stored;
    }
    // A path of blanks counts as no path, although the string is not empty.
    EXPECT_FALSE(ResourceRefer("  ").Valid());
    EXPECT_TRUE(ResourceRefer("a").Valid());
}

TEST(ReferTest, StreamPathsKeepTheExtension) {
    EXPECT_EQ(StreamRefer("Assets/StreamingAssets/Levels/one.json").Path(), "Levels/one.json");
    EXPECT_EQ(StreamRefer("Levels/one.json").Path(), "Levels/one.json");
}

namespace {
struct Marker : Vantor::Behaviour {};

// The path is taken by value because the coroutine outlives the call that made it; a reference
// could dangle after the first suspension. The order list is only pointed to and must outlive the
// run.
Vantor::Routine Request(std::string path, std::vector<std::string>* order, DatabaseAbstract::Deliver<int> deliver) {
    order->push_back("begin " + path);
    // The pause makes an overlap visible: if both requests ran together, "begin a" would come
    // before "end bb".
    co_await Vantor::NextFrame{};
    deliver(static_cast<int>(path.size()));
    order->push_back("end " + path);
}
}  // namespace

TEST(ReferTest, TryAssetFindsTheComponentOfATemplate) {
    Vantor::Player::Reset();
    // Registered under the name the reference is reduced to, without folder and extension.
    Vantor::Templates::Register("Things/Box", [] {
        auto* o = Vantor::SceneObject::Create("Box");
        o->AddComponent<Marker>();
        return o;
    });
    Marker* marker = nullptr;
    EXPECT_TRUE(ResourceRefer("Assets/Resources/Things/Box.prefab").TryAsset(marker));
    EXPECT_NE(marker, nullptr);
    EXPECT_FALSE(ResourceRefer("Assets/Resources/Things/None.prefab").TryAsset(marker));
    // The marker still held the component of Box, so null shows that a failed lookup clears the
    // caller's pointer.
    EXPECT_EQ(marker, nullptr);
    Vantor::Player::Reset();
}

TEST(ReferTest, RequestsRunOneAfterTheOtherFromTheLast) {
    Vantor::Player::Reset();
    std::vector<std::string> order;
    std::vector<int> delivered;
    struct Runner : Vantor::Behaviour {};
    auto* runner = Vantor::SceneObject::Create("runner")->AddComponent<Runner>();
    DatabaseAbstract::Builder<int, ResourceRefer> build = [&](const ResourceRefer& refer) {
        // Copies the path, since the reference passed in need not live until the request runs.
        return [&order, path = refer.Path()](DatabaseAbstract::Deliver<int> deliver) {
            return Request(path, &order, std::move(deliver));
        };
    };
    runner->StartCoroutine(DatabaseAbstract::RequestAssets<int, ResourceRefer>(
        {ResourceRefer("a"), ResourceRefer("bb")}, build, delivered));
    Vantor::Player::Step(4);
    EXPECT_EQ(order, (std::vector<std::string>{"begin bb", "end bb", "begin a", "end a"}));
    // Each delivered value is the length of a path, so 2 for "bb" comes before 1 for "a".
    EXPECT_EQ(delivered, (std::vector<int>{2, 1}));
    Vantor::Player::Reset();
}

TEST(ReferTest, StreamRequestsReadTheFileThroughTheRequestRoot) {
    Vantor::Player::Reset();
    Vantor::MainThread::Bind();
    auto profile = Vantor::DeviceProfile::Defaults();
    profile.streamingAssetsPath = std::string(TREVALO_FIXTURES) + "/startup/StreamingAssets";
    Vantor::Device::SetProfile(profile);
    Quorvik::Engine::App::SetPath(Quorvik::Engine::App::AppPath("u"));
    StreamRefer refer("Assets/StreamingAssets/Levels/one.json");
    EXPECT_EQ(refer.ResourcePath(), "file://" + profile.streamingAssetsPath + "/Levels/one.json");
    auto wait = refer.ResourceRequest();
    // The sleep gives the file read real time and the step lets the player take up its result. 200
    // rounds of 5 ms bound the wait at roughly a second.
    for (int i = 0; i < 200 && wait->keepWaiting(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Vantor::Player::Step();
    }
    ASSERT_FALSE(wait->keepWaiting());
    EXPECT_EQ(wait->Download().value_or(""), "{\"level\":1}");
    Quorvik::Engine::App::SetPath(Quorvik::Engine::App::AppPath());
    Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
    Vantor::Player::Reset();
}

TEST(ReferTest, ResourceRequestOfATemplateGivesItsComponentAfterTheLoad) {
    Vantor::Player::Reset();
    Vantor::Templates::Register("Things/Crate", [] {
        auto* o = Vantor::SceneObject::Create("Crate");
        o->AddComponent<Marker>();
        return o;
    });
    auto wait = ResourceRefer("Assets/Resources/Things/Crate.prefab").ResourceRequest();
    Marker* marker = nullptr;
    // Even a registered template is not ready at once; the load needs a frame.
    EXPECT_TRUE(wait->keepWaiting());
    EXPECT_FALSE(wait->TryAsset(marker));
    Vantor::Player::Step(1);
    EXPECT_FALSE(wait->keepWaiting());
    ASSERT_TRUE(wait->TryAsset(marker));
    Vantor::SceneObject* loaded = nullptr;
    ASSERT_TRUE(wait->TryAsset(loaded));
    // The load gives the template itself, the same object the synchronous lookup gives.
    EXPECT_EQ(marker->sceneObject(), loaded);
    EXPECT_EQ(loaded, Vantor::Templates::Load("Things/Crate"));
    // A finished load still refuses a component type that the template does not carry.
    struct Other : Vantor::Behaviour {};
    Other* other = nullptr;
    EXPECT_FALSE(wait->TryAsset(other));

    auto missing = ResourceRefer("Assets/Resources/Things/Nothing.prefab").ResourceRequest();
    Vantor::Player::Step(1);
    // A missing template ends the wait too, so a coroutine waiting for it would not hang.
    EXPECT_FALSE(missing->keepWaiting());
    EXPECT_FALSE(missing->TryAsset(marker));
    EXPECT_EQ(marker, nullptr);
    Vantor::Player::Reset();
}

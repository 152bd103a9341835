/*
 * Drives scene loading, unloading, persistence and asynchronous loads, and checks both the
 * resulting scenes and the exact order of callbacks. The fixture registers three scenes whose
 * builders each create one root with a tracking component. That component and the scene event
 * handlers append to one shared list of strings, which tests clear just before the step they
 * examine and then compare whole. Asynchronous work is advanced by stepping the player.
 */
#include <string>
#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "tests/Vantor/Core/PlayerFixture.h"

using namespace Vantor;

namespace {

// Kept at file scope so that components made inside scene builders and handlers without captures
// can reach it. It outlives a test, so SetUp empties it.
std::vector<std::string> events;

class Tracked : public Behaviour {
public:
    std::string label;

protected:
    void Awake() override { events.push_back(label + ":Awake"); }
    void OnDestroy() override { events.push_back(label + ":OnDestroy"); }
};

class Scenes : public PlayerFixture {
protected:
    void SetUp() override {
        // The base reset comes first, so the registrations and handlers below go into a fresh
        // engine.
        PlayerFixture::SetUp();
        events.clear();
        // Registration order gives the build index: Logo gets 0 and Game gets 1, which the tests
        // use to load by number.
        for (const char* name : {"Logo", "Game", "Interface"}) {
            SceneManager::Register(name, [name](Scene) {
                auto* o = SceneObject::Create(std::string(name) + "Root");
                // The label is set after AddComponent has returned, yet the tests expect
                // "Interface:Awake". Awake therefore has to run later than this statement; if it
                // ran inside AddComponent, the label would still be empty.
                o->AddComponent<Tracked>()->label = name;
            });
        }
        SceneManager::sceneLoaded.Add([](Scene s, LoadSceneMode m) {
            events.push_back("loaded " + s.name() + (m == LoadSceneMode::Single ? " single" : " additive"));
        });
        SceneManager::sceneUnloaded.Add([](Scene s) { events.push_back("unloaded " + s.name()); });
        SceneManager::activeSceneChanged.Add(
            [](Scene from, Scene to) { events.push_back("active " + from.name() + "->" + to.name()); });
    }
};

TEST_F(Scenes, SingleReplacesAndAdditiveAdds) {
    // One scene exists before anything is loaded. The single load of Logo replaces it, so adding
    // Game gives a count of 2, not 3.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    Scene logo = SceneManager::LoadScene("Logo");
    ASSERT_TRUE(logo.IsValid());
    EXPECT_EQ(logo.buildIndex(), 0);
    Scene game = SceneManager::LoadScene(1, LoadSceneMode::Additive);
    EXPECT_EQ(game.name(), "Game");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), logo);
    EXPECT_EQ(game.rootCount(), 1);
    EXPECT_EQ(game.GetRootObjects()[0]->name(), "GameRoot");
    EXPECT_EQ(SceneManager::GetSceneByName("Game"), game);
    EXPECT_EQ(SceneManager::GetSceneAt(1), game);

    events.clear();
    SceneManager::LoadScene("Interface");
    // Old scenes go first, in load order, and each one's objects are destroyed before its unloaded
    // event. Only then is the new scene built, and the active change is announced before the
    // loaded event. The change can still name Logo although that scene is already gone.
    EXPECT_EQ(events, (std::vector<std::string>{"Logo:OnDestroy", "unloaded Logo", "Game:OnDestroy", "unloaded Game",
                                                "Interface:Awake", "active Logo->Interface", "loaded Interface single"}));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // A handle to an unloaded scene keeps its name but can no longer be made active, as the last
    // check of this test shows.
    EXPECT_FALSE(logo.isLoaded());
    EXPECT_EQ(logo.name(), "Logo");
    // An unknown name and an index past the registered scenes both give an invalid handle.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere").IsValid());
    EXPECT_FALSE(SceneManager::LoadScene(9).IsValid());
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Interface")));
    EXPECT_FALSE(SceneManager::SetActiveScene(logo));
}

TEST_F(Scenes, PersistentObjectsSurviveSingleLoads) {
    SceneManager::LoadScene("Logo");
    // Created while Logo is active, so it starts as a second root of that scene.
    auto* app = SceneObject::Create("App");
    app->AddComponent<Tracked>()->label = "App";
    auto* child = SceneObject::Create("child", app->transform());
    Object::DontDestroyOnLoad(child);  // not a root: refused
    EXPECT_EQ(app->scene().name(), "Logo");
    // Moving the root takes its child along, as the child's scene name below confirms. The
    // persistent scene is not part of sceneCount, which stays at 1.
    Object::DontDestroyOnLoad(app);
    EXPECT_EQ(app->scene(), SceneManager::PersistentScene());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    SceneManager::LoadScene("Game");
    Player::Step();
    EXPECT_TRUE(Object::IsAlive(app));
    EXPECT_TRUE(app->activeInHierarchy());
    EXPECT_EQ(child->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(SceneObject::Find("App"), app);
    EXPECT_EQ(SceneObject::Find("LogoRoot"), nullptr);
    EXPECT_NE(SceneObject::Find("GameRoot"), nullptr);
}

TEST_F(Scenes, AsyncLoadRunsOverFramesAndWaitsForActivation) {
    SceneManager::LoadScene("Logo");
    // Loading fills progress up to 0.9 in equal parts: with 3 frames each step adds 0.3, giving
    // 0.3, 0.6 and 0.9. The rest is reserved for activation.
    SceneManager::SetAsyncLoadFrames(3);
    auto op = SceneManager::LoadSceneAsync("Game", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    // With activation held back, the fourth step stays at 0.9, the operation is not done and the
    // scene cannot yet be found by name.
    op->SetAllowSceneActivation(false);
    int completed = 0;
    op->OnCompleted([&](AsyncOperation&) { ++completed; });
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    std::vector<float> progress;
    for (int i = 0; i < 4; ++i) {
        Player::Step();
        progress.push_back(op->progress());
    }
    EXPECT_NEAR(progress[0], 0.3f, 1e-4f);
    EXPECT_NEAR(progress[1], 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[3], 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(SceneManager::GetSceneByName("Game").IsValid());
    // Permission alone is followed by one more step, in which the scene is activated, progress
    // reaches 1 and the completion callback fires once.
    op->SetAllowSceneActivation(true);
    Player::Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(SceneManager::GetSceneByName("Game").isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Logo");

    auto unload = SceneManager::UnloadSceneAsync("Logo");
    ASSERT_NE(unload, nullptr);
    // Clearing after the request shows that the unload happens in the step: OnDestroy would be
    // missing from the list if it had already run inside UnloadSceneAsync.
    events.clear();
    Player::Step();
    EXPECT_TRUE(unload->isDone());
    // Logo was the active scene, so Game takes over, and the change is announced after the unload.
    EXPECT_EQ(events, (std::vector<std::string>{"Logo:OnDestroy", "unloaded Logo", "active Logo->Game"}));
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Game"), nullptr);  // the last loaded scene stays
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

// An additive build directs new objects into the scene being built even though Logo remains the
// active one. Once the build is over, new objects go to Logo again, and only an explicit move puts
// one into the other scene.
TEST_F(Scenes, ObjectsMadeDuringABuildJoinTheSceneBeingBuilt) {
    SceneManager::LoadScene("Logo");
    Scene extra = SceneManager::LoadScene("Game", LoadSceneMode::Additive);
    EXPECT_EQ(SceneObject::Find("GameRoot")->scene(), extra);
    EXPECT_EQ(SceneObject::Create("later")->scene().name(), "Logo");
    auto* moved = SceneObject::Create("moved");
    EXPECT_TRUE(SceneManager::MoveSceneObjectToScene(moved, extra));
    EXPECT_EQ(moved->scene(), extra);
    EXPECT_EQ(extra.rootCount(), 2);
}

}  // namespace

namespace {

// Creates a new root while its own scene is being torn down, which is the moment a naive walk over
// the roots would miss it.
class Spawner : public Behaviour {
protected:
    void OnDestroy() override { SceneObject::Create("spawned in OnDestroy"); }
};

TEST_F(Scenes, RootsMadeWhileUnloadingGoWithTheScene) {
    SceneManager::Register("Spawning", [](Scene) { SceneObject::Create("s")->AddComponent<Spawner>(); });
    Scene spawning = SceneManager::LoadScene("Spawning");
    SceneManager::LoadScene("Logo");
    Player::Step();
    // The late root must neither stay behind in the old scene nor leak into Logo, whose single
    // root is the one its builder made.
    EXPECT_EQ(spawning.rootCount(), 0);
    EXPECT_EQ(SceneObject::Find("spawned in OnDestroy"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);
}

}  // namespace

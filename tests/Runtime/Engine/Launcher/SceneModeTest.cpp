/*
 * Loads and unloads two small registered scenes through SceneMode and SceneName, and checks both
 * the scene state and the logged lines. A runner behaviour starts the coroutines and sets a flag
 * when the awaited work ends, so a test can tell work that ends within the call from work that
 * needs frames. The runner survives scene changes, because a single-mode load would otherwise take
 * the running routine with it.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/Launcher/SceneMode.h"
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

namespace LaunchTests {
namespace {

class SceneModeTest : public LaunchFixture {
protected:
    struct Runner : Vantor::Behaviour {
        // The flag is set only after the awaited load has ended. Both pointers refer to locals of
        // the test, which have to live until then.
        Vantor::Routine Load(SceneMode* mode, bool* ended) {
            co_await mode->Load();
            *ended = true;
        }
        Vantor::Routine Unload(SceneMode* mode, bool* ended) {
            co_await mode->Unload();
            *ended = true;
        }
        Vantor::Routine Additive(SceneName* name, bool* ended) {
            co_await name->SceneAsyncAdditive();
            *ended = true;
        }
    };
    void SetUp() override {
        LaunchFixture::SetUp();
        // Each scene builds one object with the scene's name. The lambda keeps a pointer to a
        // string literal, which stays valid for the whole program.
        for (const char* name : {"One", "Two"})
            Vantor::SceneManager::Register(name, [name](Vantor::Scene) { Vantor::SceneObject::Create(name); });
        runner = Vantor::SceneObject::Create("Runner")->AddComponent<Runner>();
        Vantor::Object::DontDestroyOnLoad(runner->sceneObject());
    }
    std::size_t SceneLines() {
        std::size_t count = 0;
        // rfind from position 0 can match only at the start, so this is a prefix test; each match
        // adds 1.
        for (const auto& line : Logged()) count += line.rfind("[SceneName]:", 0) == 0;
        return count;
    }
    Runner* runner = nullptr;
};

TEST_F(SceneModeTest, LoadOfALoadedSceneEndsSilentlyWhileSceneLoadWarns) {
    Vantor::SceneManager::LoadScene("One", Vantor::LoadSceneMode::Additive);
    // The last two arguments choose the asynchronous way and the address path, here asynchronous
    // by plain scene name.
    SceneMode mode(SceneName("One"), Vantor::LoadSceneMode::Additive, true, false);
    const std::size_t before = SceneLines();
    bool ended = false;
    runner->StartCoroutine(runner->Load(&mode, &ended));
    EXPECT_TRUE(ended);
    // An equal count proves the silence: the mode sees that the scene is loaded and logs nothing,
    // whereas the direct call below does log.
    EXPECT_EQ(SceneLines(), before);
    mode.nameScene.SceneLoad(Vantor::LoadSceneMode::Additive);
    EXPECT_TRUE(LoggedLine("[SceneName]:Scene <One> already have loaded"));
}

TEST_F(SceneModeTest, AdditiveAsyncLoadActivatesAndUnloadSkipsAGoneScene) {
    SceneName name("Two");
    bool ended = false;
    runner->StartCoroutine(runner->Additive(&name, &ended));
    ASSERT_LT(StepUntil([&] { return ended; }), 10);
    EXPECT_EQ(Vantor::SceneManager::GetActiveScene().name(), "Two");
    EXPECT_TRUE(LoggedLine("[SceneName]:Scene async <Two> just have activated"));
    SceneMode mode(name, Vantor::LoadSceneMode::Additive, true, false);
    // The flag is still true from the load and must be cleared, or the next wait would end before
    // the unload has run.
    ended = false;
    runner->StartCoroutine(runner->Unload(&mode, &ended));
    ASSERT_LT(StepUntil([&] { return ended; }), 10);
    EXPECT_FALSE(mode.NameScene().IsExist());
    EXPECT_TRUE(LoggedLine("[SceneName]:Scene async <Two> just have unloaded"));
    const std::size_t before = SceneLines();
    ended = false;
    runner->StartCoroutine(runner->Unload(&mode, &ended));
    // No frame is played this time: the scene is gone, so the unload ends within the call and adds
    // no line.
    EXPECT_TRUE(ended);
    EXPECT_EQ(SceneLines(), before);
}

TEST_F(SceneModeTest, AddressPathKeepsTheInstanceForItsUnload) {
    SceneMode mode(SceneName("Two"), Vantor::LoadSceneMode::Additive, true, true);
    bool ended = false;
    runner->StartCoroutine(runner->Load(&mode, &ended));
    ASSERT_LT(StepUntil([&] { return ended; }), 10);
    EXPECT_TRUE(mode.NameScene().Address().scene.isLoaded());
    EXPECT_EQ(mode.NameScene().Address().operation->priority(), SceneName::AddressPriority);
    EXPECT_TRUE(LoggedLine("[SceneName]:Scene address <Two> just have activated"));
    ended = false;
    runner->StartCoroutine(runner->Unload(&mode, &ended));
    ASSERT_LT(StepUntil([&] { return ended; }), 10);
    // The unload goes through the scene kept from the load and then gives it up, so the address no
    // longer holds a valid scene.
    EXPECT_FALSE(mode.NameScene().Address().scene.IsValid());
    EXPECT_TRUE(LoggedLine("[SceneName]:Scene address <Two> just have unloaded"));
    // Unloading by address what was never loaded by address only warns.
    mode.nameScene.SceneLoad(Vantor::LoadSceneMode::Additive);
    bool done = false;
    struct Direct : Vantor::Behaviour {
        Vantor::Routine Run(SceneName* name, bool* done) {
            co_await name->AddressAsyncUnload();
            *done = true;
        }
    };
    auto* direct = runner->sceneObject()->AddComponent<Direct>();
    direct->StartCoroutine(direct->Run(&mode.nameScene, &done));
    EXPECT_TRUE(done);
    EXPECT_TRUE(LoggedLine("[SceneName]:Scene address <Two> already have unloaded"));
    EXPECT_TRUE(Vantor::SceneManager::GetSceneByName("Two").isLoaded());
}

TEST_F(SceneModeTest, SynchronousSingleLoadReplacesTheLoadedScenes) {
    Vantor::SceneManager::LoadScene("One", Vantor::LoadSceneMode::Additive);
    // The asynchronous flag is false, so the address flag after it has no effect: the load is done
    // when StartCoroutine returns.
    SceneMode mode(SceneName("Two"), Vantor::LoadSceneMode::Single, false, true);
    bool ended = false;
    runner->StartCoroutine(runner->Load(&mode, &ended));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(Vantor::SceneManager::GetSceneByName("One").isLoaded());
    EXPECT_TRUE(LoggedLine("[SceneName]:Scene <Two> just have loaded"));
    EXPECT_FALSE(mode.NameScene().Address().scene.IsValid());  // not through the address path
}

}  // namespace
}  // namespace LaunchTests

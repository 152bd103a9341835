/*
 * Exercises the two managers that stand in for another one: one creates a class by its registered
 * name, the other instantiates a template. Each test describes a game scene through the fixture's
 * helper, which loads it at once, and then checks what the indirect manager created and how the
 * launcher finds it. The phases that reached the created manager are read from the call list
 * shared with the launch kit.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/App/Reflection/ReflectionAssembly.h"
#include "Runtime/Engine/Launcher/ReflectionManager.h"
#include "Runtime/Engine/Launcher/ResourceManager.h"
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

namespace LaunchTests {
namespace {

class ScoreManager : public RecordManager {};
// A class a scene may name that is no manager.
class Plain : public Vantor::Behaviour {};

class IndirectManagerTest : public LaunchFixture {
protected:
    // The base set-up resets the engine, so it runs first; the classes and the template must be
    // known before a scene that names them is loaded.
    void SetUp() override {
        LaunchFixture::SetUp();
        const auto& game = ReflectionAssembly::Load(ReflectionAssembly::Game);
        const Vantor::Type& score = Vantor::Type::Register<ScoreManager>("ScoreManager", "Trevalo.Game.ScoreManager");
        const Vantor::Type& plain = Vantor::Type::Register<Plain>("Plain", "Trevalo.Game.Plain");
        game.Add(score);
        game.Add(plain);
        ReflectionManager::Creatable<ScoreManager>(score);
        // Plain is made creatable too, so its missing proxy in the test below comes from its not
        // being a manager and not from a failed creation.
        ReflectionManager::Creatable<Plain>(plain);
        // Registered without the "Assets/Resources/" prefix and the ".prefab" ending that the
        // scene's reference carries: "Assets/Resources/Managers/Score.prefab" has to resolve to
        // "Managers/Score".
        Vantor::Templates::Register("Managers/Score", [] {
            auto* object = Vantor::SceneObject::Create("Score");
            object->AddComponent<ScoreManager>();
            return object;
        });
    }
    // A game scene opened first whose launcher finds the managers on the root objects.
    void Game(const std::function<void()>& build) {
        // The scene keeps its own copy of build, but what build captures by reference stays with
        // the test. That works because the scene is built before LoadScene returns, so the test's
        // pointers are set when Game returns.
        Vantor::SceneManager::Register("Game", [build](Vantor::Scene) {
            Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
            build();
        });
        Vantor::SceneManager::LoadScene("Game");
    }
};

TEST_F(IndirectManagerTest, ReflectionManagerCreatesTheNamedClassBesideItself) {
    ReflectionManager* indirect = nullptr;
    Game([&] {
        indirect = Vantor::SceneObject::Create("Indirect")->AddComponent<ReflectionManager>();
        // The name is set only after AddComponent has returned, so the class has to be looked up
        // later than that, yet before the scene load ends.
        indirect->externalName = "Trevalo.Game.ScoreManager";
    });
    ASSERT_NE(indirect->RuntimeManager(), nullptr);
    EXPECT_EQ(indirect->RuntimeManager()->sceneObject(), indirect->sceneObject());
    EXPECT_EQ(indirect->Name(), "Trevalo.Game.ScoreManager");
    // Found by the created class's name through the indirect manager.
    EXPECT_EQ(GameLauncher::Manager<ScoreManager>(), indirect->RuntimeManager());
    // The pointer's type selects the manager asked for, here the created class and not the
    // indirect one.
    ScoreManager* typed = nullptr;
    EXPECT_TRUE(indirect->TryManager(typed));
    StepUntil([] { return GameLauncher::Launcher()->LaunchGame(); });
    EXPECT_EQ(indirect->StateStatus(), "Create, Launch, Active");
    // The created manager shares a root object with its indirect manager, so exactly one start
    // shows that it is not driven twice.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ScoreManager:Start"), 1);
}

TEST_F(IndirectManagerTest, MissingClassOrNoManagerLeavesNoProxy) {
    ReflectionManager* missing = nullptr;
    ReflectionManager* plain = nullptr;
    Game([&] {
        missing = Vantor::SceneObject::Create("Missing")->AddComponent<ReflectionManager>();
        missing->externalName = "Trevalo.Game.Nowhere";
        plain = Vantor::SceneObject::Create("Plain")->AddComponent<ReflectionManager>();
        plain->externalName = "Trevalo.Game.Plain";
        plain->onScene = true;
    });
    EXPECT_EQ(missing->Proxy(), nullptr);
    EXPECT_EQ(plain->Proxy(), nullptr);
    EXPECT_EQ(missing->StateStatus(), "Create");  // its own flags
    EXPECT_TRUE(LoggedLine("[ReflectionManager]:Can't proxy manager <Trevalo.Game.Nowhere>"));
    // The class exists and was created, so this message stays away although there is no proxy;
    // with onScene set, the instance is on an object named after the full class name.
    EXPECT_FALSE(LoggedLine("[ReflectionManager]:Can't proxy manager <Trevalo.Game.Plain>"));
    EXPECT_NE(Vantor::SceneObject::Find("Trevalo.Game.Plain"), nullptr);
}

TEST_F(IndirectManagerTest, ResourceManagerInstantiatesTheTemplateBelowItself) {
    ResourceManager* indirect = nullptr;
    ResourceManager* missing = nullptr;
    Game([&] {
        indirect = Vantor::SceneObject::Create("Indirect")->AddComponent<ResourceManager>();
        indirect->resourceRefer = ResourceRefer("Assets/Resources/Managers/Score.prefab");
        missing = Vantor::SceneObject::Create("Missing")->AddComponent<ResourceManager>();
        missing->resourceRefer = ResourceRefer("Assets/Resources/Managers/None.prefab");
    });
    ASSERT_NE(indirect->RuntimeManager(), nullptr);
    EXPECT_EQ(indirect->RuntimeManager()->Transform()->parent(), indirect->Transform());
    EXPECT_EQ(indirect->Name(), "Managers/Score");
    EXPECT_EQ(GameLauncher::Manager<ScoreManager>(), indirect->RuntimeManager());
    EXPECT_TRUE(LoggedLine("[ResourceManager]:Can't proxy manager <Managers/None>"));
    // Destroying drops the proxy; the instance stays.
    GameLauncher::Launcher()->sceneObject()->SetActive(false);
    // Deactivating the launcher's object is enough to run the destroy phase on its managers; no
    // frame is stepped in between.
    EXPECT_EQ(indirect->Proxy(), nullptr);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ScoreManager:Destroy"), 1);
}

}  // namespace
}  // namespace LaunchTests

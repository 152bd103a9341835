/*
 * Covers loading and instancing by address: the key guid-wheel maps to the template path
 * Cars/Wheel, and an AssetReference resolves it through the shared catalogue. Loads and instances
 * come back as pending operations that settle when the player steps a frame. SetUp builds the
 * scene, the template and the mapping again before a test runs, because they are reached through
 * static calls and not owned by the fixture.
 */
#include "Vantor/Resources/Addressables.h"

#include <gtest/gtest.h>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Loop/Player.h"

namespace Vantor {
namespace {

class Wheel : public Cloneable<Wheel, Behaviour> {};

class AddressablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        Debug::SetConsoleWriter([](const std::string&) {});
        SceneManager::SetActiveScene(SceneManager::CreateScene("Catalogue"));
        Templates::Register("Cars/Wheel", [] {
            auto* object = SceneObject::Create("Wheel");
            object->AddComponent<Wheel>();
            return object;
        });
        Addressables::Register("guid-wheel", "Cars/Wheel");
    }
    void TearDown() override {
        Player::Reset();
        Debug::SetConsoleWriter(nullptr);
    }
};

TEST_F(AddressablesTest, LoadsAndInstancesFinishAFrameLater) {
    AssetReference reference("guid-wheel");
    EXPECT_TRUE(reference.RuntimeKeyIsValid());
    auto load = reference.LoadAssetAsync();
    auto parent = SceneObject::Create("Parent");
    auto made = reference.InstantiateAsync(parent->transform());
    EXPECT_FALSE(load->isDone());
    EXPECT_TRUE(made->keepWaiting());
    Player::Step(1);
    ASSERT_EQ(load->Status(), AsyncOperationStatus::Succeeded);
    // The load hands out the registered template object itself, not a copy of it.
    EXPECT_EQ(load->Result(), Templates::Load("Cars/Wheel"));
    EXPECT_EQ(Addressables::LoadCount("guid-wheel"), 1);
    ASSERT_TRUE(made->isDone());
    SceneObject* instance = made->Result();
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance->GetComponent<Wheel>(), nullptr);
    EXPECT_EQ(instance->transform()->parent(), parent->transform());
    EXPECT_EQ(Addressables::InstanceCount(), 1);

    // Only what the catalogue made goes back through it.
    EXPECT_FALSE(Addressables::ReleaseInstance(parent));
    EXPECT_TRUE(reference.ReleaseInstance(instance));
    EXPECT_FALSE(reference.ReleaseInstance(instance));
    // The result is read after another step, when the operation no longer hands out the released
    // instance.
    Player::Step(1);
    EXPECT_EQ(made->Result(), nullptr);
    EXPECT_EQ(Addressables::InstanceCount(), 0);
    // The count was 1 with both a load and an instance outstanding, so instances are not counted
    // here; ReleaseAsset gives back the load.
    reference.ReleaseAsset();
    EXPECT_EQ(Addressables::LoadCount("guid-wheel"), 0);
}

TEST_F(AddressablesTest, UnknownAddressesAndGoneParentsFail) {
    AssetReference unknown("guid-none");
    EXPECT_FALSE(unknown.RuntimeKeyIsValid());
    EXPECT_FALSE(AssetReference().RuntimeKeyIsValid());
    auto load = unknown.LoadAssetAsync();
    auto* parent = SceneObject::Create("Parent");
    auto orphan = AssetReference("guid-wheel").InstantiateAsync(parent->transform());
    // The parent goes while the instance is still pending, so the operation has to notice at
    // completion time and fail instead of making an object without its parent.
    Object::DestroyImmediate(parent);
    Player::Step(1);
    EXPECT_EQ(load->Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(orphan->Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(Addressables::InstanceCount(), 0);
}

}  // namespace
}  // namespace Vantor

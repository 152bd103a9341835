/*
 * Checks vehicle models leased from a pool into UI holders, model lists switched by type, and
 * badge widgets that follow notification events. While a ModelPool lives it stands in for the
 * global pool, so what holders take and give back shows in its counters. A test calls Launch
 * first, which starts the game and makes the canvas that UI parents its objects to. The badge
 * tests choose there whether a ScriptedNotifications manager runs, and its static lit and marks
 * lists decide what the widgets are told.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/GUI/GUINotification.h"
#include "Assets/Scripts/GUI/GUINotificationTemp.h"
#include "Assets/Scripts/GUI/GUIVehicleModel.h"
#include "Assets/Scripts/GUI/GUIVehicleModelExtension.h"
#include "Assets/Scripts/GUI/GUIVehicleModelTemplates.h"
#include "Assets/Scripts/GUI/GUIVehiclePoolModel.h"
#include "Assets/Scripts/GUI/GUIVehicleReward.h"
#include "Runtime/Engine/GUI/GUIMesh.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/RectTransform.h"
#include "tests/Assets/Scripts/GUI/ScriptedNotifications.h"
#include "tests/Runtime/Engine/Launcher/GameSceneKit.h"

namespace {

using Quorvik::Engine::IPool;

// The global pool as the pool service leases: a copy of the matching template per take, counted.
class ModelPool : public IPool {
public:
    // The templates are kept inactive, so they serve as patterns and not as live models. The pool
    // that stood in before is remembered, so pools may nest if they end in reverse order.
    explicit ModelPool(std::vector<VehicleType> types) {
        for (VehicleType type : types) templates.push_back(GUIVehicleModelTemplates::Build(type));
        for (auto* made : templates) made->SetActive(false);
        previous = standInPool;
        standInPool = this;
    }
    // The former pool goes back before the templates are destroyed, so no take can reach a
    // template that is gone.
    ~ModelPool() override {
        standInPool = previous;
        for (auto* made : templates) Vantor::Object::DestroyImmediate(made);
    }
    // A copy would hold the same templates and destroy them a second time.
    ModelPool(const ModelPool&) = delete;
    ModelPool& operator=(const ModelPool&) = delete;

    // The take is counted before the lookup, so one that finds no template counts too. The copy
    // comes from an inactive template and has to be switched on here.
    bool CreateObject(const Match& match, Vantor::SceneObject*& instance) override {
        ++creates;
        Vantor::SceneObject* found = nullptr;
        instance = TryTemplateObject(match, found) ? Vantor::Object::Instantiate(found, nullptr, false) : nullptr;
        if (instance != nullptr) instance->SetActive(true);
        return instance != nullptr;
    }
    // The count rises even for null, so a test that finds destroys at 0 knows that the pool was
    // not called at all.
    bool DestroyObject(Vantor::SceneObject* instance) override {
        ++destroys;
        if (instance == nullptr) return false;
        Vantor::Object::Destroy(instance);
        return true;
    }
    // The first matching template in the order of the constructor's list wins. On a miss the
    // output is set to null, so no earlier value is left in it.
    bool TryTemplateObject(const Match& match, Vantor::SceneObject*& templateObject) override {
        for (auto* made : templates)
            if (match(made)) return templateObject = made, true;
        templateObject = nullptr;
        return false;
    }

    int creates = 0, destroys = 0;

private:
    std::vector<Vantor::SceneObject*> templates;
    IPool* previous = nullptr;
};

class GUIVehicleModelTest : public LaunchTests::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // The scripted lists are static and would carry over from one test to the next, so they
        // are reset on both sides of it.
        ScriptedNotifications::Reset();
    }
    void TearDown() override {
        ScriptedNotifications::Reset();
        GameSceneFixture::TearDown();
    }
    // Launched, with or without a running badge manager.
    void Launch(bool withManager) {
        // The manager hook has to be set before StartGame, the call it is meant to take part in.
        if (withManager)
            managers = [](Vantor::Transform* parent) {
                Vantor::SceneObject::Create("NotificationsManager", parent)->AddComponent<ScriptedNotifications>();
            };
        ASSERT_TRUE(StartGame());
        canvas = Vantor::SceneObject::Create<Vantor::RectTransform>("Canvas");
        canvas->AddComponent<Vantor::Canvas>();
    }
    // Without a parent the object goes under the canvas, which is null until Launch has run.
    Vantor::SceneObject* UI(const std::string& name, Vantor::SceneObject* parent = nullptr) {
        return Vantor::SceneObject::Create<Vantor::RectTransform>(name, (parent ? parent : canvas)->transform());
    }
    // A pool holder with its mesh and root, its root on layer 5.
    GUIVehiclePoolModel* Holder() {
        auto* object = UI("Holder");
        auto* holder = object->AddComponent<GUIVehiclePoolModel>();
        auto* root = UI("Root", object);
        // A layer of its own on the root lets a test see that the model takes the layer from
        // there.
        root->SetLayer(5);
        holder->root = Vantor::Ref<Vantor::RectTransform>(root->GetComponent<Vantor::RectTransform>());
        holder->mesh = Vantor::Ref<Quorvik::Engine::GUIMesh>(UI("Mesh", object)->AddComponent<Quorvik::Engine::GUIMesh>());
        Vantor::Player::Step(2);
        return holder;
    }
    static void Frames(int count = 2) { Vantor::Player::Step(count); }

    Vantor::SceneObject* canvas = nullptr;
};

TEST_F(GUIVehicleModelTest, AHolderKeepsItsModelForTheSameTypeAndSwapsForAnother) {
    Launch(false);
    ModelPool pool({VehicleType::RedSedan, VehicleType::BlueSedan});
    GUIVehiclePoolModel* holder = Holder();
    holder->VehicleModel(VehicleType::RedSedan, false);
    GUIVehicleModel* red = holder->Vehicle();
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Type(), VehicleType::RedSedan);
    EXPECT_EQ(red->transform()->parent(), holder->root->transform());
    EXPECT_EQ(red->sceneObject()->layer(), 5);
    // The shadow is a child of the model, so this shows that the layer reaches below the model's
    // top object.
    EXPECT_EQ(red->shadow->sceneObject()->layer(), 5);
    EXPECT_FALSE(red->Shadow());
    // The copy's shadow is its own child, not the template's.
    EXPECT_EQ(red->shadow->parent(), red->transform());
    EXPECT_EQ(holder->mesh->RootMesh(), holder->root->transform());
    Vantor::MeshRenderer* body = nullptr;
    ASSERT_TRUE(red->GetFirstMeshRenderer(body));
    EXPECT_EQ(body->sceneObject()->transform()->parent(), red->transform());

    // The same type again: same instance, pool untouched, shadow left as it was.
    holder->VehicleModel(VehicleType::RedSedan, true);
    EXPECT_EQ(holder->Vehicle(), red);
    // One take for two calls: the type is compared with the held model before the pool is asked.
    // The shadow flag of the second call has no effect.
    EXPECT_EQ(pool.creates, 1);
    EXPECT_EQ(pool.destroys, 0);
    EXPECT_FALSE(red->Shadow());

    // Another type gives the red model back and takes a blue one. The shadow flag counts again, as
    // the model is new.
    holder->VehicleModel(VehicleType::BlueSedan, true);
    EXPECT_EQ(pool.destroys, 1);
    ASSERT_NE(holder->Vehicle(), nullptr);
    EXPECT_EQ(holder->Vehicle()->Type(), VehicleType::BlueSedan);
    EXPECT_TRUE(holder->Vehicle()->Shadow());
}

TEST_F(GUIVehicleModelTest, ATypeWithoutTemplateLeavesTheHolderEmptyUntilAValidOne) {
    Launch(false);
    ModelPool pool({VehicleType::RedSedan});
    GUIVehiclePoolModel* holder = Holder();
    holder->VehicleModel(VehicleType::RedSedan, true);
    // The pool has no Lego template, so the take fails. The old model is still given back first or
    // last, and the holder ends empty with its mesh unbound instead of showing the wrong vehicle.
    holder->VehicleModel(VehicleType::Lego, true);
    EXPECT_EQ(holder->Vehicle(), nullptr);
    EXPECT_EQ(pool.destroys, 1);  // the red one went back
    EXPECT_EQ(holder->mesh->RootMesh(), nullptr);
    holder->VehicleModel(VehicleType::RedSedan, true);
    ASSERT_NE(holder->Vehicle(), nullptr);
    EXPECT_EQ(holder->Vehicle()->Type(), VehicleType::RedSedan);
    EXPECT_EQ(holder->mesh->RootMesh(), holder->root->transform());
}

// A model destroyed by someone else is no longer held: it is neither given back nor kept.
TEST_F(GUIVehicleModelTest, AHeldModelDestroyedElsewhereCountsAsNone) {
    Launch(false);
    ModelPool pool({VehicleType::RedSedan});
    GUIVehiclePoolModel* holder = Holder();
    holder->VehicleModel(VehicleType::RedSedan, true);
    // Destroyed at once and behind the holder's back, so the next line can check without stepping
    // a frame.
    Vantor::Object::DestroyImmediate(holder->Vehicle()->sceneObject());
    EXPECT_EQ(holder->Vehicle(), nullptr);
    holder->VehicleModel(VehicleType::RedSedan, true);
    // The same type is asked for again, so a holder that compared types alone would keep a dead
    // model. It takes a second copy, and the dead one is not handed to the pool.
    EXPECT_EQ(pool.destroys, 0);
    EXPECT_EQ(pool.creates, 2);
    EXPECT_NE(holder->Vehicle(), nullptr);
}

TEST_F(GUIVehicleModelTest, ARewardShowsItsVehicleWithAShadow) {
    Launch(false);
    ModelPool pool({VehicleType::Leopard});
    auto* reward = UI("Reward")->AddComponent<GUIVehicleReward>();
    reward->vehiclePool = Vantor::Ref<GUIVehiclePoolModel>(Holder());
    // The reward passes no shadow flag; the shadow checked below is switched on by SetupVehicle
    // itself.
    reward->SetupVehicle(VehicleType::Leopard);
    ASSERT_NE(reward->vehiclePool->Vehicle(), nullptr);
    EXPECT_TRUE(reward->vehiclePool->Vehicle()->Shadow());
}

TEST_F(GUIVehicleModelTest, AModelListShowsOnlyTheWantedTypeAndSetsEveryShadow) {
    Launch(false);
    GUIVehicleModelExtension::List list;
    auto* parent = UI("Models");
    // Red appears twice, so the checks can tell that every match is shown and not just the first.
    for (VehicleType type : {VehicleType::RedSedan, VehicleType::BlueSedan, VehicleType::RedSedan}) {
        Vantor::SceneObject* made = GUIVehicleModelTemplates::Build(type);
        made->transform()->SetParent(parent->transform(), false);
        list.emplace_back(made->GetComponent<GUIVehicleModel>());
    }
    list.emplace_back(nullptr);  // a missing entry is passed over
    // The null entry gives no flag, so the three flags line up with the three models.
    const auto shown = [&] {
        std::vector<bool> flags;
        for (const auto& model : list)
            if (model) flags.push_back(model->sceneObject()->activeSelf());
        return flags;
    };
    GUIVehicleModelExtension::Model(list, VehicleType::RedSedan, true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(list[1]->Shadow());
    GUIVehicleModelExtension::Model(list, VehicleType::BlueSedan, false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(list[i]->Shadow()) << i;  // the hidden ones too
    // No model in the list has this type, so the one that was showing hides as well.
    GUIVehicleModelExtension::Model(list, VehicleType::Lego, true);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    // One model is shown again first, so that Disable has something to hide.
    GUIVehicleModelExtension::Model(list, VehicleType::BlueSedan, true);
    GUIVehicleModelExtension::Disable(list);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

// Badge widgets.

struct Badge {
    GUINotification* widget;
    Vantor::SceneObject* content;
    // Reads the content's own flag, not the widget's: a hidden badge is one whose content is
    // switched off.
    bool Shown() const { return content->activeSelf(); }
};

class GUINotificationTest : public GUIVehicleModelTest {
protected:
    Badge Dot(const std::string& identity) {
        auto* object = UI("Badge");
        // Inactive until identity and content are set, because the widget reads them when it is
        // enabled.
        object->SetActive(false);
        auto* widget = object->AddComponent<GUINotification>();
        widget->identity = identity;
        auto* content = UI("Content", object);
        widget->content = Vantor::Ref<Vantor::RectTransform>(content->GetComponent<Vantor::RectTransform>());
        object->SetActive(true);
        Frames();
        return {widget, content};
    }
    GUINotificationTemp* Mark(Vantor::SceneObject*& content, bool withContent = true) {
        auto* object = UI("Mark");
        auto* widget = object->AddComponent<GUINotificationTemp>();
        content = UI("Content", object);
        // Without content the child still exists but is not handed to the widget, so a test can
        // see that it is left alone.
        if (withContent) widget->content = Vantor::Ref<Vantor::RectTransform>(content->GetComponent<Vantor::RectTransform>());
        Frames();
        return widget;
    }
};

TEST_F(GUINotificationTest, ADotEnabledWithoutAManagerStaysHiddenUntilItsIdIsAnnounced) {
    Launch(false);
    // The id is lit from the start, so the badge stays dark for want of a manager and not for want
    // of a notification.
    ScriptedNotifications::lit = {"garage"};
    Badge badge = Dot("garage");
    EXPECT_FALSE(badge.Shown());
    NotificationsManager::UpdateNotification("garage");  // no manager: nothing is announced
    EXPECT_FALSE(badge.Shown());
    // Created after the badge was enabled, and its creation alone does not light it: the badge
    // waits for an event with its own id.
    auto* manager = Vantor::SceneObject::Create("Loose")->AddComponent<ScriptedNotifications>();
    NotificationsManager::OnFeatureNotificationChange.Raise(manager, "race");
    EXPECT_FALSE(badge.Shown());
    NotificationsManager::OnFeatureNotificationChange.Raise(manager, "garage");
    EXPECT_TRUE(badge.Shown());
    // Switching off the widget's object would leave the content's own flag untouched, so the check
    // below shows that the widget hides its content when disabled.
    badge.widget->sceneObject()->SetActive(false);
    Frames();
    EXPECT_FALSE(badge.Shown());
}

TEST_F(GUINotificationTest, ADotFollowsTheRunningManagerForItsOwnIdOnly) {
    Launch(true);
    ScriptedNotifications::lit = {"garage"};
    Badge garage = Dot("garage");
    Badge tasks = Dot("context_tasks");
    EXPECT_TRUE(garage.Shown());
    EXPECT_FALSE(tasks.Shown());
    // Clearing the list announces nothing. The badge does not poll, so it stays lit until an
    // update for its own id arrives.
    ScriptedNotifications::lit.clear();
    NotificationsManager::UpdateNotification("race");  // another id: unchanged
    EXPECT_TRUE(garage.Shown());
    NotificationsManager::UpdateNotification("garage");
    EXPECT_FALSE(garage.Shown());
    NotificationsManager::UpdateNotification("context_tasks");
    EXPECT_FALSE(tasks.Shown());
}

TEST_F(GUINotificationTest, AMarkIsHiddenOnceItsKeyIsSeen) {
    Launch(true);
    ScriptedNotifications::marks = {"RedSedan"};
    Vantor::SceneObject* content = nullptr;
    GUINotificationTemp* mark = Mark(content);
    mark->Key("RedSedan");
    EXPECT_TRUE(content->activeSelf());
    NotificationsManager::SeenTempNotification("BlueSedan", true);  // another key
    EXPECT_TRUE(content->activeSelf());
    NotificationsManager::SeenTempNotification("RedSedan", true);
    EXPECT_FALSE(content->activeSelf());
    // Seeing a mark does not remove it: it still exists but is no longer active, and the widget
    // goes by the active state.
    EXPECT_TRUE(NotificationsManager::HasTempNotification("RedSedan"));
    EXPECT_FALSE(NotificationsManager::HasActiveTempNotification("RedSedan"));
    // A new key is looked up at once; BlueSedan has no mark, so the content stays hidden.
    mark->Key("BlueSedan");
    EXPECT_FALSE(content->activeSelf());
    // Without its visual the widget has nothing to set.
    Vantor::SceneObject* loose = nullptr;
    GUINotificationTemp* bare = Mark(loose, false);
    bare->Key("RedSedan");
    EXPECT_TRUE(loose->activeSelf());
}

}  // namespace

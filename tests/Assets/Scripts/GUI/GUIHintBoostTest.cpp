/*
 * Checks that a marker decides whether to show its content at the moment it is enabled, not while
 * it stays enabled. Marker builds a hidden object with a content child, and Boost finds or adds a
 * boost in the profile store that the manager fixture provides. The test then switches the marker
 * off and on around activating and deactivating boosts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Assets/Scripts/GUI/GUIHintBoost.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Vantor/UI/RectTransform.h"
#include "tests/Assets/Scripts/Profile/GameProfileManagerFixture.h"

namespace {

class GUIHintBoostTest : public ProfileTests::GameProfileManagerFixture {
protected:
    GUIHintBoost* Marker() {
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("Marker");
        // Inactive while the component is added and content is set, so the first enable is the
        // test's own SetActive(true).
        object->SetActive(false);
        content = Vantor::SceneObject::Create<Vantor::RectTransform>("Content", object->transform());
        auto* marker = object->AddComponent<GUIHintBoost>();
        marker->content = content->GetComponent<Vantor::RectTransform>();
        return marker;
    }
    // The store's boost of the type, added when the settings give none.
    ProfileBoost* Boost(BoostType type) {
        ProfileBoost* existing = nullptr;
        if (Root()->Segment<ProfileStore>()->TryBoost(type, existing) && existing) return existing;
        StoreSettings::SetupBoost setup;
        setup.type = type;
        setup.value = 1.0f;
        auto boost = std::make_shared<ProfileBoost>(setup, ProfileBoost::TimeTable());
        boost->type = type;
        Root()->Segment<ProfileStore>()->AppendItems(std::vector<std::shared_ptr<ProfileBoost>>{boost});
        // The local shared_ptr ends here, so the raw pointer is good for as long as the store
        // holds its copy.
        return boost.get();
    }

    Vantor::SceneObject* content = nullptr;
};

TEST_F(GUIHintBoostTest, TheMarkerShowsAnActiveBoostOfItsTypeAndKeepsItUntilTheNextEnable) {
    ASSERT_NE(Root(), nullptr);
    GUIHintBoost* marker = Marker();
    marker->sceneObject()->SetActive(true);
    EXPECT_FALSE(content->activeSelf());  // no boost of its type running
    // Switched off between stages, because the marker looks for a boost when it is enabled.
    marker->sceneObject()->SetActive(false);

    ProfileBoost* other = Boost(BoostType::CarSpeed);
    other->Activate(ProfileBoost::TimeSpan(std::chrono::seconds(300)));
    marker->sceneObject()->SetActive(true);
    EXPECT_FALSE(content->activeSelf());  // another type's boost does not count
    marker->sceneObject()->SetActive(false);

    // The test sets no type on the marker; SeasonReward is the one it answers to.
    ProfileBoost* boost = Boost(BoostType::SeasonReward);
    boost->Activate(ProfileBoost::TimeSpan(std::chrono::seconds(300)));
    marker->sceneObject()->SetActive(true);
    EXPECT_TRUE(content->activeSelf());
    boost->Deactivate();  // runs out while shown
    Vantor::Player::Step(2);
    EXPECT_TRUE(content->activeSelf());
    marker->sceneObject()->SetActive(false);
    EXPECT_FALSE(content->activeSelf());
    marker->sceneObject()->SetActive(true);
    EXPECT_FALSE(content->activeSelf());
}

}  // namespace

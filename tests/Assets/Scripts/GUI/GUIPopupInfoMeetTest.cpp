/*
 * Checks GUIPopupInfoMeet on an object tree built by hand, without its scene layout. The fixture
 * registers a template under the key that the presentation values carry, so Prepare can place an
 * illustration below the template root. Tests call Prepare directly or inside GUIPopup::Show, then
 * read the texts' locale keys, the root's children and the close callback's record. Children are
 * counted after a player step, not straight after the call that changes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/GUI/GUIPopupInfoMeet.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RichText.h"
#include "tests/Runtime/Engine/GUI/GUIViewFixture.h"

namespace {

using namespace Quorvik::Engine;

constexpr const char* Illustration = "Tests/InfoMeetIllustration";

// The introduction popup with every part laid out and an illustration template registered.
class GUIPopupInfoMeetTest : public GUIViewFixture<GUIPopup, &GUIPopup::GamePopups> {
protected:
    void SetUp() override {
        GUIViewFixture::SetUp();
        Vantor::Templates::Register(Illustration, [] { return Vantor::SceneObject::Create("Illustration"); });
        auto* object = UI("GUIPopupInfoMeet");
        object->AddComponent<Vantor::CanvasGroup>();
        // The object stays inactive until its texts, root and button are assigned, so the popup is
        // never active with these references null.
        object->SetActive(false);
        popup = object->AddComponent<GUIPopupInfoMeet>();
        popup->textName = Text("TextName", object);
        popup->textDescription = Text("TextDescription", object);
        root = UI("InfoTemplateRoot", object);
        popup->infoTemplateRoot = root->transform();
        button = UI("NextButton", object)->AddComponent<GUIButton>();
        popup->nextButton = button;
        object->SetActive(true);
        Vantor::Player::Step(1);
        // Must be the registered key; values left at their defaults give no illustration, which
        // the first test relies on at its end.
        values.content = Illustration;
        values.localeName = "meet_garage_name";
        values.localeDescription = "meet_garage_description";
    }
    void TearDown() override {
        Vantor::Templates::Unregister(Illustration);
        GUIViewFixture::TearDown();
    }
    GUIText* Text(const std::string& name, Vantor::SceneObject* parent) {
        auto* object = UI(name, parent);
        object->AddComponent<Vantor::RichText>();
        return object->AddComponent<GUIText>();
    }

    GUIPopupInfoMeet* popup = nullptr;
    Vantor::SceneObject* root = nullptr;
    GUIButton* button = nullptr;
    GUISettings::PopupMeetValues values;
};

TEST_F(GUIPopupInfoMeetTest, PreparingTwiceKeepsOneIllustration) {
    values.hasDescription = false;
    popup->Prepare(values, FeatureType::Garage, nullptr);
    // The repeat may not leave the first illustration beside a new one: that would make the child
    // count 2.
    popup->Prepare(values, FeatureType::Garage, nullptr);
    Vantor::Player::Step(1);
    EXPECT_EQ(root->transform()->childCount(), 1);
    ASSERT_NE(popup->infoTemplate.get(), nullptr);
    EXPECT_EQ(popup->infoTemplate->transform()->parent(), root->transform());
    EXPECT_EQ(popup->textName->Locale(), "meet_garage_name");
    // The key is set even though hasDescription is false; only the object's active flag follows
    // that value.
    EXPECT_EQ(popup->textDescription->Locale(), "meet_garage_description");
    EXPECT_FALSE(popup->textDescription->sceneObject()->activeSelf());
    // No presentation values: empty texts and no illustration.
    popup->Prepare(GUISettings::PopupMeetValues(), FeatureType::Garage, nullptr);
    Vantor::Player::Step(1);
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_EQ(popup->infoTemplate.get(), nullptr);
}

TEST_F(GUIPopupInfoMeetTest, ItsButtonClosesItDestroysTheIllustrationThenRunsClose) {
    std::vector<std::string> order;
    values.hasDescription = true;
    GUIPopup::Show<GUIPopupInfoMeet>([this, &order](GUIPopupInfoMeet* shown) {
        shown->Prepare(values, FeatureType::Garage, [this, &order] {
            // The pointer is read at the moment the callback runs, so the recorded text proves
            // that the illustration was already dropped, and the vector's length proves a single
            // run.
            order.push_back(popup->infoTemplate.get() == nullptr ? "close after despawn" : "close with illustration");
        });
    });
    ASSERT_EQ(GUIPopup::ActiveSlot().get(), popup);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->textDescription->sceneObject()->activeSelf());
    Vantor::Player::Step(1);
    ASSERT_EQ(root->transform()->childCount(), 1);
    button->PressClick(nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"close after despawn"}));
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(GUIPopup::ActiveSlot().get(), nullptr);
    Vantor::Player::Step(1);
    EXPECT_EQ(root->transform()->childCount(), 0);
    // The button no longer closes it once it has hidden; close ran once.
    button->PressClick(nullptr);
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(GUIPopupInfoMeetTest, OutsideALevelWithMovesTheDescriptionIsTheFeaturesOwn) {
    // Precondition of the loop: with no such level running, both element features get the same key
    // as Garage.
    EXPECT_FALSE(GUIPopupInfoMeet::IsLevelWithMoves());
    for (FeatureType feature : {FeatureType::ElementTruckMixer, FeatureType::ElementLight, FeatureType::Garage})
        EXPECT_EQ(popup->GetDescriptionLocale(values, feature), "meet_garage_description");
}

}  // namespace

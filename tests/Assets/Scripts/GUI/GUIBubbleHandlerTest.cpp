#include "Assets/Scripts/GUI/GUIBubbleHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/GUI/GUIBubbleMoney.h"
#include "Assets/Scripts/Profile/MoneyType.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/UI/RichText.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

using namespace Quorvik::Engine;

namespace {

// A handler on an owner with a button and a money bubble of coins and tickets (no animation:
// the bubble switches at once).
class GUIBubbleHandlerTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        MoneyTypeExtension::Currencies();
        auto* owner = UI("Owner");
        button = UI("Button", owner)->AddComponent<GUIButton>();
        handler = owner->AddComponent<GUIBubbleHandler>();
        handler->button = Vantor::Ref<GUIButton>(button);
        bubble = UI("Bubble", owner)->AddComponent<GUIBubbleMoney>();
        for (const char* currency : {"Coins", "Tickets"}) {
            auto* object = UI(currency, bubble->sceneObject());
            object->AddComponent<Vantor::RichText>();
            auto* money = object->AddComponent<GUIMoney>();
            money->text = Vantor::Ref<GUIText>(object->AddComponent<GUIText>());
            money->type = currency;
        }
        bubble->OnEditorBeforeSerialize();
        handler->preset = Vantor::Ref<GUIBubble>(bubble);
        // Enabled again, so the handler takes its button.
        owner->SetActive(false);
        owner->SetActive(true);
        Vantor::Player::Step(1);
    }

    GUIButton* button = nullptr;
    GUIBubbleHandler* handler = nullptr;
    GUIBubbleMoney* bubble = nullptr;
};

}  // namespace

TEST_F(GUIBubbleHandlerTest, AMoneyBubbleShowsOnlyTheCurrenciesOfItsCost) {
    handler->Prepare<GUIBubbleMoney>([](GUIBubbleMoney* money) {
        money->Prepare(CostValue::New({MoneyValue::New(MoneyType::Tickets, 3)}));
    });
    EXPECT_FALSE(bubble->values[0]->sceneObject()->activeSelf());
    EXPECT_TRUE(bubble->values[1]->sceneObject()->activeSelf());
    bubble->Prepare(CostValue::None);
    EXPECT_FALSE(bubble->values[1]->sceneObject()->activeSelf());
    // A preset of another kind is not prepared as one.
    int other = 0;
    handler->Prepare<GUIBubbleHandler>([&other](GUIBubbleHandler*) { ++other; });
    EXPECT_EQ(other, 0);
}

TEST_F(GUIBubbleHandlerTest, AClickShowsTheBubbleWhichAutoHidesAfterItsRealTime) {
    handler->autoHide = true;
    button->PressClick(nullptr);
    EXPECT_TRUE(bubble->IsShow());
    EXPECT_TRUE(handler->HasTimer());
    Frame(5.0f, 1.0f);  // game time does not count
    EXPECT_TRUE(bubble->IsShow());
    Frame(0.0f, 0.9f);
    EXPECT_FALSE(bubble->IsShow());
    EXPECT_FALSE(handler->HasTimer());
}

TEST_F(GUIBubbleHandlerTest, APressAnywhereHidesTheBubble) {
    button->PressClick(nullptr);
    ASSERT_TRUE(bubble->IsShow());
    EXPECT_FALSE(handler->HasTimer());  // without autoHide it stays
    auto* other = UI("Other")->AddComponent<GUIButton>();
    GUIInteractable::OnInteract().Raise(other, InteractType::NonDown);
    EXPECT_FALSE(bubble->IsShow());
}

TEST_F(GUIBubbleHandlerTest, WithoutAPresetAHideCallsBackAtOnce) {
    handler->preset = nullptr;
    int hidden = 0, prepared = 0;
    handler->Hide(false, [&hidden] { ++hidden; });
    handler->Prepare([&prepared](GUIBubble*) { ++prepared; });
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(prepared, 0);
}

/*
 * Plays the gift presentation from the bank layer's call to the closed reward popup, and checks
 * the money bar on its own. A gift opens the box popup, which after its delay or a skip hands
 * over, under a cover layer, to the reward cards, whose Next button confirms and then closes them.
 * The fixture builds these views by hand and advances player and interface time together in
 * half-second frames. Effects write into one static journal, so tests clear it just before the
 * step whose effects they check.
 */
#include "Assets/Scripts/GUI/GUIBankLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/GUI/GUIBarMoney.h"
#include "Assets/Scripts/GUI/GUIPopupMeetVehicle.h"
#include "Assets/Scripts/GUI/GUIPopupOpenGift.h"
#include "Assets/Scripts/GUI/GUIPopupRewardMoney.h"
#include "Assets/Scripts/GUI/GUIRewardMoneyCard.h"
#include "Assets/Scripts/GUI/GUITransitPopupLayer.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Effects/System/IEffectSystem.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/CanvasRenderer.h"
#include "Vantor/UI/RichText.h"
#include "tests/Assets/Scripts/GUI/LevelGUIFixture.h"
#include "tests/Runtime/Engine/GUI/GUIViewFixture.h"

using namespace Quorvik::Engine;

namespace {

using Calls = std::vector<std::string>;

using LevelGUITests::NoteEffect;

// The interface of a gift presentation: the cover layer, the gift box with its skip button and
// effect, and the reward popup with cards for coins, tickets and cups. Frames last 0.5 s.
class GUIBankLayerTest : public GUIViewFixture<GUIPopup, &GUIPopup::GamePopups> {
protected:
    void SetUp() override {
        GUIViewFixture::SetUp();
        MoneyTypeExtension::Currencies();
        Vantor::Player::virtualClock()->SetFrameSeconds(0.5);
        auto* cover = UI("GUITransitPopupLayer");
        cover->AddComponent<Vantor::CanvasGroup>();
        cover->AddComponent<GUITransitPopupLayer>();

        auto* boxObject = Popup("GUIPopupOpenGift");
        box = boxObject->AddComponent<GUIPopupOpenGift>();
        box->skipButton = Vantor::Ref<GUIButton>(UI("Skip", boxObject)->AddComponent<GUIButton>());
        box->effectSystem = Vantor::Ref<GUIEffectParticleSystem>(Effect("Burst", boxObject, boxEffect));

        auto* cardsObject = Popup("GUIPopupRewardMoney");
        cards = cardsObject->AddComponent<GUIPopupRewardMoney>();
        auto* grid = UI("Grid", cardsObject);
        cards->rootGrid = Vantor::Ref<Vantor::RectTransform>(grid->GetComponent<Vantor::RectTransform>());
        int index = 0;
        for (MoneyType type : {MoneyType::Coins, MoneyType::Tickets, MoneyType::Cups}) {
            auto* object = UI(std::string("Card") + Quorvik::Engine::EnumUtils::Name(type), grid);
            auto* card = object->AddComponent<GUIRewardMoneyCard>();
            card->type = type;
            auto* value = UI("Value", object);
            value->AddComponent<Vantor::RichText>();
            auto* money = value->AddComponent<GUIMoney>();
            money->text = Vantor::Ref<GUIText>(value->AddComponent<GUIText>());
            card->textValue = Vantor::Ref<GUIMoney>(money);
            NoteEffect* noted = nullptr;
            // The index follows the order of the type list, so the effects are named Achieved0 for
            // coins, Achieved1 for tickets and Achieved2 for cups. The local pointer can be
            // dropped because the journal identifies each effect by name.
            card->effectAchieved =
                Vantor::Ref<GUIEffectParticleSystem>(Effect("Achieved" + std::to_string(index++), object, noted));
        }
        cards->nextButton = Vantor::Ref<GUIButton>(UI("Next", cardsObject)->AddComponent<GUIButton>());
        // Fills gridItems from the cards under the grid, so it has to run after all three exist.
        cards->OnEditorBeforeSerialize();
        // A fatal failure here keeps the test body from running, which matters because Card
        // indexes gridItems without a bounds check.
        ASSERT_EQ(cards->gridItems.size(), 3u);
        Vantor::Player::Step(1);
    }
    void TearDown() override {
        GUIViewFixture::TearDown();
        // This fixture also creates a cover layer, so the layer list is emptied along with the
        // journal; otherwise entries would carry over into the next test.
        GUILayer::GameLayers().Clear();
        NoteEffect::journal.clear();
    }

    Vantor::SceneObject* Popup(const std::string& name) {
        auto* object = UI(name);
        object->AddComponent<Vantor::CanvasGroup>();
        return object;
    }
    // Builds an effect with one recording child and hands that child back through noted. The
    // journal entries are the given name plus the action, for example "Burst:Stop".
    GUIEffectParticleSystem* Effect(const std::string& name, Vantor::SceneObject* parent, NoteEffect*& noted) {
        auto* object = UI(name, parent);
        object->SetActive(false);
        object->AddComponent<Vantor::CanvasRenderer>();
        auto* effect = object->AddComponent<GUIEffectParticleSystem>();
        // Set while the object is still inactive, so that activating it at the end does not start
        // the effect by itself.
        effect->onEnable = GUIEffectParticleSystem::Behaviour::None;
        noted = UI(name + "-particles", object)->AddComponent<NoteEffect>();
        noted->id = name;
        effect->OnEditorBeforeSerialize();
        object->SetActive(true);
        return effect;
    }
    static CostValue CoinsAndTickets() {
        return CostValue::New({MoneyValue::New(MoneyType::Coins, 100), MoneyValue::New(MoneyType::Tickets, 5)});
    }
    // Frames of the player, each also an interface frame of the same game and real time.
    static void Frames(int count) {
        // Both clocks have to move: the player's step and the interface's own frame each cover 0.5
        // s, so Frames(3) is 1.5 s on either.
        for (int i = 0; i < count; ++i) {
            Vantor::Player::Step(1);
            Frame(0.5f, 0.5f);
        }
    }
    GUIRewardMoneyCard* Card(std::size_t i) const { return cards->gridItems[i].get(); }
    bool Logged(const std::string& text) {
        const auto texts = capture->Texts();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    GUIPopupOpenGift* box = nullptr;
    GUIPopupRewardMoney* cards = nullptr;
    NoteEffect* boxEffect = nullptr;
};

}  // namespace

TEST_F(GUIBankLayerTest, TheBoxOpensAfterItsDelayThenNextConfirmsBeforeTheCardsLeave) {
    Calls log;
    // The logged words depend on popup state at the moment of the call: "prepared" means the box
    // was not open yet, "confirmed" that the cards were still open. A callback at the wrong time
    // changes the text and fails the comparison.
    GUIBankLayer::PopupGiftMoney(CoinsAndTickets(), [&] { log.push_back(box->IsOpen() ? "prepared late" : "prepared"); },
                                 [&] { log.push_back(cards->IsOpen() ? "confirmed" : "confirmed late"); });
    EXPECT_EQ(log, (Calls{"prepared"}));
    EXPECT_TRUE(GUIPopup::Active<GUIPopupOpenGift>());
    EXPECT_TRUE(box->HasTransit());
    Frames(3);  // 1.5 s: the box stays
    EXPECT_TRUE(GUIPopup::Active<GUIPopupOpenGift>());
    Frames(4);  // past 2 s, and the cover's frames in and out
    ASSERT_TRUE(GUIPopup::Active<GUIPopupRewardMoney>());
    // The box gives up its transit once the cards have taken over.
    EXPECT_FALSE(box->HasTransit());
    Frames(1);
    EXPECT_FALSE(GUILayer::Layer<GUITransitPopupLayer>()->IsOpen());
    // Exactly the coin and the ticket cards, counted to their amounts.
    EXPECT_TRUE(Card(0)->sceneObject()->activeSelf());
    EXPECT_TRUE(Card(1)->sceneObject()->activeSelf());
    // The gift holds no cups, so the third card stays hidden.
    EXPECT_FALSE(Card(2)->sceneObject()->activeSelf());
    EXPECT_EQ(Card(0)->textValue->Value().Precision(), 100);
    EXPECT_EQ(Card(1)->textValue->Value().Precision(), 5);
    // Drops what the opening recorded, leaving only the effects started by Next.
    NoteEffect::journal.clear();

    cards->nextButton->OnClick.Raise(nullptr);
    EXPECT_EQ(log, (Calls{"prepared", "confirmed"}));
    // The inactive card plays too.
    EXPECT_EQ(NoteEffect::journal, (Calls{"Achieved0:Play", "Achieved1:Play", "Achieved2:Play"}));
    // The button disappears at once while the popup itself stays for a delay, so the exit is
    // pending and not yet done.
    EXPECT_FALSE(cards->nextButton->sceneObject()->activeSelf());
    EXPECT_TRUE(cards->ExitPending());
    // Real time only: game time at a standstill still closes it.
    Frame(0.0f, 0.6f);
    EXPECT_TRUE(GUIPopup::Active<GUIPopupRewardMoney>());
    // The real time adds up to 0.6 + 0.5 = 1.1 s. The popup was still active at 0.6 s, so its
    // closing delay ends between the two.
    Frame(0.0f, 0.5f);
    EXPECT_FALSE(GUIPopup::Active<GUIPopupRewardMoney>());
    EXPECT_FALSE(cards->IsOpen());
    EXPECT_EQ(log, (Calls{"prepared", "confirmed"}));
}

TEST_F(GUIBankLayerTest, SkippingStopsTheBoxEffectAndGoesStraightToTheCards) {
    int confirmed = 0;
    GUIBankLayer::PopupGiftMoney(CoinsAndTickets(), [&] { ++confirmed; });
    NoteEffect::journal.clear();
    box->skipButton->OnClick.Raise(nullptr);
    EXPECT_EQ(NoteEffect::journal, (Calls{"Burst:Stop"}));
    Frames(2);  // the cover in and out, well before the 2 s
    ASSERT_TRUE(GUIPopup::Active<GUIPopupRewardMoney>());
    // Three more seconds carry the total to 4 s, beyond the 2 s at which the box would have opened
    // by itself. A routine that survived the skip would show its effect here.
    Frames(6);  // the box's routine is gone with its hide
    EXPECT_TRUE(GUIPopup::Active<GUIPopupRewardMoney>());
    cards->nextButton->OnClick.Raise(nullptr);
    cards->nextButton->OnClick.Raise(nullptr);  // its handler left with the first
    Frames(3);
    EXPECT_FALSE(GUIPopup::Active<GUIPopupRewardMoney>());
    EXPECT_EQ(confirmed, 1);
}

// Shown and hidden directly, without the bank layer, both popups must run each callback once and
// start no handover. The six frames last 3 s, longer than the box's 2 s delay, so a leftover
// routine would have time to act.
TEST_F(GUIBankLayerTest, AGiftPopupWithoutATransitJustHides) {
    // The casts give both pointers one type, which the braced list needs for its element type to
    // be deduced.
    for (GUIPopup* popup : {static_cast<GUIPopup*>(box), static_cast<GUIPopup*>(cards)}) {
        int shown = 0, hidden = 0;
        popup->ShowPopup([&] { ++shown; });
        popup->HidePopup([&] { ++hidden; });
        Frames(6);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(hidden, 1);
        EXPECT_FALSE(popup->IsOpen());
    }
    EXPECT_FALSE(cards->ExitPending());
}

// Only the box is destroyed; the cards still exist, so one missing popup is enough to skip the
// presentation. Both callbacks run in order inside the call, with no frame advanced, so a caller
// waiting for the confirmation is not left hanging.
TEST_F(GUIBankLayerTest, WithoutItsPopupsAGiftIsConfirmedAtOnce) {
    Vantor::Object::DestroyImmediate(box->sceneObject());
    Vantor::Object::ProcessPendingDestroys();
    Calls log;
    GUIBankLayer::PopupGiftMoney(CoinsAndTickets(), [&] { log.push_back("prepared"); }, [&] { log.push_back("confirmed"); });
    EXPECT_EQ(log, (Calls{"prepared", "confirmed"}));
    EXPECT_TRUE(Logged("no gift popup"));
}

// No profile runs here, so there is no garage: the caller hears back at once, once.
TEST_F(GUIBankLayerTest, AVehicleRewardThatShowsNothingCallsBackAtOnceWithAWarning) {
    int prepared = 0, called = 0;
    GUIBankLayer::PopupRewardVehicle(VehicleType{}, [&] { ++prepared; }, [&] { ++called; });
    // Unlike the gift without its box, where both callbacks run, the first callback is skipped
    // here and only the second is called.
    EXPECT_EQ(prepared, 0);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Logged("no vehicle to present"));
    EXPECT_FALSE(GUIPopup::Active<GUIPopupMeetVehicle>());
}

// No frames are advanced in this test, so every value has to be in place when UpdateValue returns.
// Without a money widget the bar itself goes to 30 of 60.
TEST_F(GUIBankLayerTest, TheBarFollowsItsMoneyWidgetOrJumpsWithoutOne) {
    auto* plain = UI("Plain")->AddComponent<GUIBarMoney>();
    plain->UpdateValue(MoneyValue::New(MoneyType::Coins, 30), 60, false);
    EXPECT_FLOAT_EQ(plain->Value(), 30.0f);
    EXPECT_FLOAT_EQ(plain->Max(), 60.0f);
    EXPECT_EQ(plain->Money(), nullptr);

    auto* object = UI("Linked");
    object->AddComponent<Vantor::RichText>();
    auto* money = object->AddComponent<GUIMoney>();
    money->text = Vantor::Ref<GUIText>(object->AddComponent<GUIText>());
    money->type = "Coins";
    NoteEffect* filling = nullptr;
    auto* fillingEffect = Effect("Filling", object, filling);
    auto* bar = object->AddComponent<GUIBarMoney>();
    bar->effectFilling = Vantor::Ref<GUIEffectParticleSystem>(fillingEffect);
    EXPECT_EQ(bar->Money(), money);  // looked up on its own object
    NoteEffect::journal.clear();
    bar->UpdateValue(MoneyValue::New(MoneyType::Coins, 40), 50, true);
    // One call updates both sides: the widget on the same object shows 40, and the bar follows it
    // to 40 of 50 while the filling effect plays once.
    EXPECT_EQ(money->Value().Precision(), 40);
    EXPECT_FLOAT_EQ(bar->Value(), 40.0f);
    EXPECT_FLOAT_EQ(bar->Max(), 50.0f);
    EXPECT_EQ(NoteEffect::journal, (Calls{"Filling:Play"}));
}

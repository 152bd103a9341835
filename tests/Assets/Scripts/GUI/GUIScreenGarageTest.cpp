/*
 * Drives the garage screen, its vehicle cards and the popups and shop they lead to, over a garage
 * whose vehicles each test picks. The usual order is Add for the vehicles, Build for the screen,
 * Show to open it, then Tap on a card's button and a look at the screen, the profile, the shop
 * event or the last analytics line. Cards are found again by vehicle, since buying one moves it
 * from the showroom grid to the collection grid. Two clocks are in play: Player::Step advances
 * game frames, while Tick raises only the interface update that the new-mark timer is tested with.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/ProfileSeason.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "tests/Assets/Scripts/Features/SeasonFixture.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/GUI/GUIGarageVehicleItem.h"
#include "Assets/Scripts/GUI/GUIGarageViews.h"
#include "Assets/Scripts/GUI/GUIPopupInfoGarage.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEvent.h"
#include "Assets/Scripts/GUI/GUIScreenGarage.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/EventSystem.h"
#include "tests/Assets/Scripts/GUI/ScriptedNotifications.h"

namespace {

using namespace Quorvik::Engine;

// The garage screen as the scene lays it out (cards per grid as the test asks, a model per type
// of the vehicles used), over a garage of the test's vehicles, with the shop layer, the season
// popup, the information popup and a scripted badge manager.
class GarageTest : public FlowTests::FlowFixture {
protected:
    // Build makes one model for each of these, so a vehicle type used in a test on the screen
    // should be listed here.
    static constexpr VehicleType Types[] = {VehicleType::WhiteSedan, VehicleType::YellowSedan, VehicleType::BlueSedan,
                                            VehicleType::RedSedan, VehicleType::InappSportCar, VehicleType::ChristmasCar};

    GarageTest() {
        // The constructor runs before SetUp, so the hook is already in place when the base set-up
        // begins.
        extraManagers = [](Vantor::Transform* parent) {
            Vantor::SceneObject::Create("NotificationsManager", parent)->AddComponent<ScriptedNotifications>();
        };
    }
    void SetUp() override {
        ResetViews();
        // Its marks and seen records are static and outlive a test, hence the reset at both ends.
        ScriptedNotifications::Reset();
        FlowFixture::SetUp();
        // Tests count on starting with no coins: one gives 100, spends 100 and expects a balance
        // of 0.
        Take(MoneyType::Coins);
        // With this progress a vehicle that asks for 3 shows its price, while one that asks for 9
        // still shows its requirement.
        Statistics()->LevelsProgression(4);
        garage = Root()->Segment<ProfileGarage>();
        // Both the vehicle items and the list of owned types are emptied, so the garage holds
        // exactly what the test adds.
        garage->ClearItems<ProfileGarageVehicle>();
        garage->collection.clear();
        // Opened and equipped from the start, so the collection is never empty and a default
        // selection exists.
        white = Add(VehicleType::WhiteSedan, AccessCondition::None, "", 0, true);
        shop = View("GUIShopLayer")->AddComponent<GUIShopLayer>();
        shop->behaviourOnAwake = GUILayer::Behaviour::Hide;
        season = View("GUIPopupSeasonEvent")->AddComponent<GUIPopupSeasonEvent>();
        info = View("GUIPopupInfoGarage")->AddComponent<GUIPopupInfoGarage>();
        GUIGarageViews::InfoGarage(*info);
    }
    void TearDown() override {
        // The profile root may be missing its seasons if set-up failed. The season a test inserted
        // is taken out, and the current season is cleared so that it cannot go on referring to the
        // erased one.
        if (auto* seasons = Root()->Segment<ProfileSeasons>()) {
            std::erase_if(seasons->items, [](const auto& item) { return item->Identifier() == "season_1"; });
            seasons->season = nullptr;
        }
        FlowFixture::TearDown();
        ResetViews();
        ScriptedNotifications::Reset();
    }

    // The screen with `cards` cards per grid; shown.
    void Build(int32_t cards = 6) {
        // Not part of SetUp, since tests choose the number of cards and some need only a loose
        // card. Until this has run, screen is null and Show, Hide and CardOf must not be used.
        screen = View("GUIScreenGarage")->AddComponent<GUIScreenGarage>();
        GUIGarageViews::Garage(*screen, cards, std::vector<VehicleType>(std::begin(Types), std::end(Types)));
        Vantor::Player::Step(3);
    }
    void Show() {
        GUIScreen::Show<GUIScreenGarage>();
        // Being open is not enough: the transition has to end too, or a tap could land while the
        // screen is still moving. The two extra frames let the opened screen settle.
        StepUntil([this] { return screen->IsOpen() && !screen->InTransition(); }, 240);
        Vantor::Player::Step(2);
    }
    void Hide() {
        screen->HideScreen(nullptr);
        StepUntil([this] { return !screen->IsOpen() && !screen->InTransition(); }, 240);
    }
    // Adds a vehicle to the garage and returns a borrowed pointer, good for as long as the garage
    // holds the item. The tests compare vehicles by this address.
    ProfileGarageVehicle* Add(VehicleType type, AccessCondition condition, const std::string& value, int32_t coins,
                              bool opened = false) {
        GarageSettings::Vehicle setup;
        setup.type = type;
        setup.conditionType = condition;
        setup.conditionValue = value;
        // A cost of 0 means the vehicle has no price at all, as with those tied to a bundle or a
        // season.
        setup.costType = coins > 0 ? MoneyType::Coins : MoneyType::None;
        setup.costValue = coins;
        setup.name = "name_" + EnumUtils::Name(type);
        // The one flag serves both as opened and as equipped, so a vehicle added as opened is also
        // in use.
        auto vehicle = ProfileGarageVehicle::New(setup, opened, opened);
        garage->AppendItems<ProfileGarageVehicle>({vehicle});
        // Keeps the list of owned types in step with the opened vehicles.
        if (opened) garage->collection.push_back(type);
        return vehicle.get();
    }
    // Finds the visible card showing this vehicle, looking in the collection first and then in the
    // showroom. Hidden cards are skipped, since a spare card is not part of what the player sees.
    // Returns null if no card shows it. Call it again after a refill, because the vehicle may then
    // sit on another card.
    GUIGarageVehicleItem* CardOf(const ProfileGarageVehicle* vehicle) const {
        for (const auto* cards : {&screen->guiVehiclesCollection, &screen->guiVehiclesAvailable})
            for (const auto& card : *cards)
                if (card->sceneObject()->activeSelf() && card->Profile() == vehicle) return card.get();
        return nullptr;
    }
    void Tap(GUIButton* button) {
        // On a null button this leaves Tap only: the failure is recorded and the calling test
        // carries on.
        ASSERT_NE(button, nullptr);
        Vantor::EventSystem::Tap(button->sceneObject(), pointer);
        Vantor::Player::Step(3);
    }
    // Interface frames of a sixtieth of a second each: the game clock does not run here.
    static void Tick(int frames) {
        // Sixty of these make one second, so Tick(30) is half a second.
        for (int i = 0; i < frames; ++i) GUILauncher::OnUpdate().Raise(1.0f / 60.0f, 1.0f / 60.0f);
    }
    // A missing text and an empty one both read as an empty string.
    static std::string Text(const Vantor::Ref<GUIText>& text) { return text.get() != nullptr ? text->Text() : ""; }
    static bool On(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeSelf(); }
    static bool OnRect(const Vantor::Ref<Vantor::RectTransform>& rect) { return rect.get() != nullptr && rect->sceneObject()->activeSelf(); }
    // Counts matching log lines, not matches: a line that holds the text twice adds one.
    size_t Count(const std::string& part) {
        size_t found = 0;
        for (const auto& line : Logged())
            if (line.find(part) != std::string::npos) ++found;
        return found;
    }
    // Closes the shop and overwrites its last open event with a default one. A later check can
    // then tell an untouched event, whose source is Unknown, from one written by a press.
    void ResetShop() {
        GUILayer::Hide<GUIShopLayer>();
        Vantor::Player::Step(2);
        shop->PrepareShopOpenEvent(ShopOpenEventData());
    }

    ProfileGarage* garage = nullptr;
    ProfileGarageVehicle* white = nullptr;
    GUIScreenGarage* screen = nullptr;
    GUIShopLayer* shop = nullptr;
    GUIPopupSeasonEvent* season = nullptr;
    GUIPopupInfoGarage* info = nullptr;
    // Shared by all taps of a test.
    Vantor::PointerEventData pointer;
};

TEST_F(GarageTest, TheScreenShowsTheCollectionAndTheShowroomWithTheEquippedVehicleSelected) {
    ProfileGarageVehicle* yellow = Add(VehicleType::YellowSedan, AccessCondition::Progress, "3", 100);
    ProfileGarageVehicle* blue = Add(VehicleType::BlueSedan, AccessCondition::Progress, "5", 150);
    Build();
    Show();
    EXPECT_EQ(screen->vehiclesCollection, (std::vector<ProfileGarageVehicle*>{white}));
    EXPECT_EQ(screen->vehiclesAvailable, (std::vector<ProfileGarageVehicle*>{yellow, blue}));
    EXPECT_TRUE(OnRect(screen->contentCollection));
    EXPECT_TRUE(OnRect(screen->contentAvailable));
    // Two locked vehicles fill cards 0 and 1, so the third card is a spare and must be hidden.
    EXPECT_FALSE(On(screen->guiVehiclesAvailable[2].get()));
    ASSERT_EQ(screen->SelectedItem(), screen->guiVehiclesCollection[0].get());
    EXPECT_TRUE(OnRect(screen->SelectedItem()->backSelected));
    EXPECT_EQ(Text(screen->textSelected), white->FormatName());
    EXPECT_EQ(Text(screen->textEquipped), FormatUtils::FormatEquippedVehicles(1));
    // Counts the visible models as well as checking their type, so that neither no model nor two
    // at once would pass.
    int shown = 0;
    for (const auto& model : screen->guiSelectedModel) {
        if (!On(model.get())) continue;
        EXPECT_EQ(model->Type(), VehicleType::WhiteSedan);
        ++shown;
    }
    EXPECT_EQ(shown, 1);
    GUIGarageVehicleItem* card = CardOf(white);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(OnRect(card->backEquipped));
    EXPECT_FALSE(On(card->buttonEquip.get()));
    EXPECT_TRUE(On(card->buttonUnequip.get()));
    EXPECT_FALSE(card->buttonUnequip->Interact());  // the only one equipped
    // The analytics line for opening is expected to be the latest one sent.
    EXPECT_EQ(bus.Lines().back(), "gui_garage_open");

    Hide();
    EXPECT_FALSE(OnRect(screen->contentCollection));
    EXPECT_FALSE(OnRect(screen->contentAvailable));
}

// The open button of each kind of locked vehicle: its text, tint, and what a press does.
TEST_F(GarageTest, TheOpenButtonFollowsTheVehiclesConditionAndTheBank) {
    ProfileGarageVehicle* priced = Add(VehicleType::YellowSedan, AccessCondition::Progress, "3", 100);
    ProfileGarageVehicle* later = Add(VehicleType::BlueSedan, AccessCondition::Progress, "9", 150);
    ProfileGarageVehicle* bundle = Add(VehicleType::InappSportCar, AccessCondition::Bundle, "Starter", 0);
    ProfileGarageVehicle* winter = Add(VehicleType::ChristmasCar, AccessCondition::Season, "season_1", 0);
    // The winter vehicle's condition names season_1, so a season with that identifier has to exist
    // and be open for its button to lead anywhere.
    auto running = std::make_shared<ProfileSeason>(SeasonTests::Setup("season_1", 1, -1, 10, {{1, 10, MoneyType::None, 0, false}}), nullptr);
    running->open = true;
    auto& items = Root()->Segment<ProfileSeasons>()->items;
    items.insert(items.begin(), running);
    Build();
    Show();
    // 40 coins against a price of 100, so the first vehicle is unlocked by progress but cannot be
    // afforded yet.
    Give(MoneyType::Coins, 40);
    Vantor::Player::Step(2);
    // The expected look of one open button and the result of pressing it. An Unknown shop source
    // means that the shop must stay closed.
    struct Case {
        ProfileGarageVehicle* vehicle;
        std::string text;
        const char* state;
        bool interact;
        bool selects;
        ShopOpenSource shop;
        ShopOpenTrigger trigger;
        bool seasonPopup;
    };
    // A button that reports no interaction can still react to a press: the unaffordable vehicle is
    // selected and sends the player to the shop, while the one short of progress does nothing. A
    // bundle vehicle also leads to the shop, but as a plain user action, and the seasonal one
    // opens the season popup instead.
    const Case cases[] = {
        {priced, priced->FormatCost(), "Unreachable", false, true, ShopOpenSource::GarageVehiclePurchaseAttempt,
         ShopOpenTrigger::InsufficientCurrency, false},
        {later, later->FormatRequirements(), "InteractDisabled", false, false, ShopOpenSource::Unknown, ShopOpenTrigger::Unknown, false},
        {bundle, bundle->FormatRequirements(), "Default", true, true, ShopOpenSource::GarageVehicleClick, ShopOpenTrigger::UserAction, false},
        {winter, winter->FormatRequirements(), "Default", true, true, ShopOpenSource::Unknown, ShopOpenTrigger::Unknown, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumUtils::Name(c.vehicle->Type()));
        // Whatever the previous case opened or selected is undone first; otherwise its shop, popup
        // or selection could satisfy the checks below.
        ResetShop();
        GUIPopup::Hide();
        Vantor::Player::Step(3);
        screen->SetupSelected(nullptr);
        GUIGarageVehicleItem* card = CardOf(c.vehicle);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Text(card->textConditions), c.text);
        EXPECT_EQ(card->buttonOpenColorize->State(), c.state);
        EXPECT_EQ(card->buttonOpen->Interact(), c.interact);
        Tap(card->buttonOpen.get());
        EXPECT_EQ(screen->SelectedItem() == card, c.selects);
        // Holds even when the press leaves the shop alone, because ResetShop has stored a default
        // event.
        ASSERT_TRUE(shop->OpenEvent().has_value());
        EXPECT_EQ(shop->IsOpen(), c.shop != ShopOpenSource::Unknown);
        EXPECT_EQ(shop->OpenEvent()->Source, c.shop);
        EXPECT_EQ(shop->OpenEvent()->Trigger, c.trigger);
        // Only a few frames have passed since the tap, so a popup still on its way in counts as
        // shown.
        EXPECT_EQ(season->IsOpen() || season->InTransition(), c.seasonPopup);
        EXPECT_FALSE(c.vehicle->IsOpen());
    }
    // The bank's change refills the open button: now it can be bought.
    GUIPopup::Hide();
    // 40 + 60 = 100 coins, exactly the price, which must be enough.
    Give(MoneyType::Coins, 60);
    Vantor::Player::Step(2);
    GUIGarageVehicleItem* card = CardOf(priced);
    EXPECT_EQ(card->buttonOpenColorize->State(), "Default");
    EXPECT_TRUE(card->buttonOpen->Interact());
}

TEST_F(GarageTest, OpeningFromACardRefillsBothGridsAndSelectsItInTheCollection) {
    ProfileGarageVehicle* yellow = Add(VehicleType::YellowSedan, AccessCondition::Progress, "3", 100);
    Add(VehicleType::BlueSedan, AccessCondition::Progress, "5", 150);
    Give(MoneyType::Coins, 100);
    Build();
    Show();
    Tap(CardOf(yellow)->buttonOpen.get());
    EXPECT_TRUE(yellow->IsOpen());
    // The price of 100 is taken from the 100 given.
    EXPECT_EQ(Balance(MoneyType::Coins), 0);
    EXPECT_EQ(screen->vehiclesCollection, (std::vector<ProfileGarageVehicle*>{white, yellow}));
    EXPECT_EQ(screen->vehiclesAvailable.size(), 1u);
    ASSERT_NE(screen->SelectedItem(), nullptr);
    // The bought vehicle leaves the showroom and lands behind the white one, at index 1 of the
    // collection, and the selection follows it there.
    EXPECT_EQ(screen->SelectedItem(), screen->guiVehiclesCollection[1].get());
    EXPECT_EQ(screen->SelectedItem()->Profile(), yellow);
    EXPECT_EQ(bus.Lines().back(), "garage_buy YellowSedan");

    Tap(screen->SelectedItem()->buttonEquip.get());
    EXPECT_TRUE(yellow->IsEquipped());
    EXPECT_EQ(Text(screen->textEquipped), FormatUtils::FormatEquippedVehicles(2));
    EXPECT_EQ(bus.Lines().back(), "garage_equip YellowSedan");
    // Both equipped, each may be unequipped; the last one no longer.
    EXPECT_TRUE(CardOf(white)->buttonUnequip->Interact());
    Tap(CardOf(white)->buttonUnequip.get());
    EXPECT_FALSE(white->IsEquipped());
    EXPECT_FALSE(CardOf(yellow)->buttonUnequip->Interact());
    // The yellow vehicle is now the last one equipped, so this press must change nothing.
    Tap(CardOf(yellow)->buttonUnequip.get());
    EXPECT_TRUE(yellow->IsEquipped());
}

// Card events of a card that is not the screen's do nothing.
TEST_F(GarageTest, TheScreenActsOnlyOnItsOwnCards) {
    ProfileGarageVehicle* yellow = Add(VehicleType::YellowSedan, AccessCondition::Progress, "3", 100);
    Give(MoneyType::Coins, 100);
    Build();
    Show();
    // A card for the same vehicle type, but outside both of the screen's grids.
    auto* stray = GUIGarageViews::Card(View("Stray")->transform(), {VehicleType::YellowSedan});
    // The vehicle is affordable and its condition is met, so the sending card is the only reason
    // for the screen to ignore these events.
    GUIGarageVehicleItem::OnOpenClick.Raise(stray, yellow);
    GUIGarageVehicleItem::OnSelectClick.Raise(stray, yellow);
    EXPECT_FALSE(yellow->IsOpen());
    EXPECT_NE(screen->SelectedItem(), stray);
    // The same event from the screen's own card does open the vehicle, which proves that the
    // refusals above came from the sender.
    GUIGarageVehicleItem::OnOpenClick.Raise(CardOf(yellow), yellow);
    EXPECT_TRUE(yellow->IsOpen());
}

TEST_F(GarageTest, AGridShorterThanTheGarageIsReported) {
    Add(VehicleType::YellowSedan, AccessCondition::Progress, "3", 100);
    Add(VehicleType::BlueSedan, AccessCondition::Progress, "5", 150);
    // The garage holds three vehicles, the white one and the two added, but each grid gets two
    // cards.
    Build(2);
    Show();
    // Both grids are measured against the whole garage, not against what they show now: any
    // vehicle may end up in the collection. The showroom is therefore reported although its two
    // vehicles fit.
    EXPECT_EQ(Count("Collection 'guiVehiclesAvailable' must contain 3 items! (Actual=2)"), 1u);
    EXPECT_EQ(Count("Collection 'guiVehiclesCollection' must contain 3 items! (Actual=2)"), 1u);
    EXPECT_EQ(screen->vehiclesAvailable.size(), 2u);
}

TEST_F(GarageTest, TheInformationPopupShowsOnceAfterTheGarageOpensAndOnItsButton) {
    // Marks the garage's information as still to be presented; showing the popup is expected to
    // clear the mark.
    Statistics()->InfoPresentableFeature(FeatureType::Garage);
    Build();
    Show();
    // The popup follows the screen's own opening, so it is waited for separately.
    StepUntil([this] { return info->IsOpen() && !info->InTransition(); }, 240);
    EXPECT_TRUE(info->IsOpen());
    EXPECT_FALSE(FeatureTypeExtension::Contains(Statistics()->InfoPresentableFeature(), FeatureType::Garage));
    GUIPopup::Hide();
    StepUntil([this] { return !info->IsOpen() && !info->InTransition(); }, 240);
    Hide();
    screen->ShowScreen(nullptr);
    StepUntil([this] { return screen->IsOpen() && !screen->InTransition(); }, 240);
    // Some frames in which a second automatic popup would have had the chance to appear.
    Vantor::Player::Step(5);
    EXPECT_FALSE(info->IsOpen());
    // The mark is gone by now, yet the button must still bring the popup up.
    Tap(screen->buttonInfo.get());
    StepUntil([this] { return info->IsOpen(); }, 240);
    EXPECT_TRUE(info->IsOpen());
}

TEST_F(GarageTest, ALanguageChangeRefreshesNamesAndRequirements) {
    ProfileGarageVehicle* blue = Add(VehicleType::BlueSedan, AccessCondition::Progress, "3", 150);
    Build();
    Show();
    GUIGarageVehicleItem* card = CardOf(blue);
    // Progress 4 meets the required 3, so the card shows the price.
    EXPECT_EQ(Text(card->textConditions), blue->FormatCost());
    // What the texts read from changes, as a new language changes them.
    Statistics()->LevelsProgression(2);
    // Progress has dropped to 2, below the required 3, so refreshed cards must show the
    // requirement in place of the price.
    LocaleGlobal::OnLanguageChanged.Raise();
    card = CardOf(blue);
    EXPECT_EQ(Text(card->textHeader), blue->FormatName());
    EXPECT_EQ(Text(card->textConditions), blue->FormatRequirements());
    // Guards the check above: if both texts were equal, it would pass without any refresh.
    EXPECT_NE(blue->FormatRequirements(), blue->FormatCost());
}

// The new mark counts as seen only once it has stayed wholly inside the viewport long enough.
TEST_F(GarageTest, ANewMarkIsSeenAfterStayingWhollyInTheViewport) {
    ProfileGarageVehicle* yellow = Add(VehicleType::YellowSedan, AccessCondition::Progress, "3", 100);
    // Set before the screen is built, so the card already finds its mark when it is filled.
    ScriptedNotifications::marks = {"YellowSedan"};
    Build();
    Show();
    GUIGarageVehicleItem* card = CardOf(yellow);
    ASSERT_TRUE(card->HasNotification());
    EXPECT_TRUE(OnRect(card->notificationBadge->content));
    // Half out: the mark's middle lies on the viewport's right edge.
    const float edge = screen->viewport->rect().xMax();
    card->rectNotice->SetLocalPosition({edge, 0.0f, 0.0f});
    // Three seconds, far longer than the mark needs when it is wholly visible, so only its
    // position can be holding the timer back.
    Tick(180);
    EXPECT_TRUE(card->HasNotification());
    EXPECT_FALSE(card->TimerRunning());
    EXPECT_EQ(ScriptedNotifications::seen.count("YellowSedan"), 0u);
    // Wholly in: seen after noticeTime, not before.
    card->rectNotice->SetLocalPosition({edge - 20.0f, 0.0f, 0.0f});
    // Half a second in: the timer runs, but the mark has not been counted as seen.
    Tick(30);
    EXPECT_TRUE(card->TimerRunning());
    EXPECT_TRUE(card->HasNotification());
    // 30 + 32 = 62 frames, just over one second in total, and the mark must be seen by then.
    Tick(32);
    EXPECT_EQ(ScriptedNotifications::seen.count("YellowSedan"), 1u);
    EXPECT_FALSE(OnRect(card->notificationBadge->content));
}

// A card no screen has given a viewport never starts the timer, even with its mark on screen.
TEST_F(GarageTest, ACardWithoutAViewportNeverStartsItsTimer) {
    ProfileGarageVehicle* yellow = Add(VehicleType::YellowSedan, AccessCondition::Progress, "3", 100);
    ScriptedNotifications::marks = {"YellowSedan"};
    auto* card = GUIGarageViews::Card(View("Loose")->transform(), {VehicleType::YellowSedan});
    // No screen manages this card, so the test switches it on and fills it directly.
    card->sceneObject()->SetActive(true);
    card->Prepare(yellow);
    // Two seconds, about twice what was enough for a card on the screen.
    Tick(120);
    EXPECT_TRUE(card->HasNotification());
    EXPECT_FALSE(card->TimerRunning());
    // A press on Select marks it seen at once.
    Tap(card->buttonSelect.get());
    EXPECT_EQ(ScriptedNotifications::seen.count("YellowSedan"), 1u);
}

TEST_F(GarageTest, ACardWithoutAVehicleShowsItsLockedLook) {
    auto* card = GUIGarageViews::Card(View("Loose")->transform(), {VehicleType::YellowSedan});
    card->sceneObject()->SetActive(true);
    Vantor::Player::Step(3);
    // Null is an accepted argument here: the card falls back to an empty name, the coming-soon
    // text and its locked parts, with the open button still visible.
    card->Prepare(nullptr);
    EXPECT_EQ(Text(card->textHeader), "");
    EXPECT_EQ(Text(card->textConditions), LocalisationSettings::RequirementVehicleSoon());
    EXPECT_TRUE(On(card->buttonOpen.get()));
    EXPECT_TRUE(OnRect(card->backLocked));
    EXPECT_TRUE(OnRect(card->contentLocked));
    EXPECT_FALSE(OnRect(card->backAvailable));
    EXPECT_FALSE(OnRect(card->contentAvailable));
    EXPECT_FALSE(On(card->notificationBadge.get()));
    // This form of Profile reports through its result whether the card has a vehicle, and here it
    // must say no.
    ProfileGarageVehicle* vehicle = nullptr;
    EXPECT_FALSE(card->Profile(vehicle));
}

}  // namespace

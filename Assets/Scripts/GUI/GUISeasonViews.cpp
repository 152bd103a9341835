/*
 * Builds the season's widget trees in code and stores references to their parts in the fields of
 * the views that use them. The file-local helpers create a named child object, attach its
 * components and return a reference; the public functions combine them for the map and the four
 * popups. Parts that depend on state start inactive, and the views switch them later through the
 * stored references. Where OnEditorBeforeSerialize is called, it comes after the fields and
 * children of that component are in place, and that order has to be kept when parts are added.
 */
#include "Assets/Scripts/GUI/GUISeasonViews.h"

#include <memory>
#include <set>
#include <string>

#include "Assets/Scripts/Features/SeasonsSettings.h"
#include "Assets/Scripts/GUI/GUIFeatureSeasonBar.h"
#include "Assets/Scripts/GUI/GUIFeatureSeasonButton.h"
#include "Assets/Scripts/GUI/GUILeaderboardSeasonItem.h"
#include "Assets/Scripts/GUI/GUIPopupInfoSeasonEvent.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEvent.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEventVictory.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonReward.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/GUI/GUISeasonEventItem.h"
#include "Assets/Scripts/GUI/GUIVehicleModelTemplates.h"
#include "Assets/Scripts/GUI/GUIViewParts.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Components/CurveAnimation.h"
#include "Runtime/Engine/Curves/UniversalCurve.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"
#include "Vantor/UI/ScrollRect.h"

using Quorvik::Engine::GUIButton;
using Quorvik::Engine::GUIText;
using Vantor::RectTransform;
using Vantor::SceneObject;

namespace {

// The parent is dereferenced at once, so it must not be null. The new object carries a
// RectTransform from the start, which Area and Scroll fetch again with GetComponent.
SceneObject* Node(const std::string& name, SceneObject* parent) {
    return SceneObject::Create<RectTransform>(name, parent->transform());
}

// The flag sets only this object's own active state; children added later keep theirs and are
// hidden simply because their parent is.
Vantor::Ref<RectTransform> Area(const std::string& name, SceneObject* parent, bool active = true) {
    SceneObject* object = Node(name, parent);
    object->SetActive(active);
    return Vantor::Ref<RectTransform>(object->GetComponent<RectTransform>());
}

// A text the code writes; with `key` a label, that key's text.
Vantor::Ref<GUIText> Words(const std::string& name, SceneObject* parent, const std::string& key = "") {
    // The key picks the kind of text: "gui_season_reward_vehicle" gives a label bound to that key,
    // while leaving the argument out gives a plain text for the view to fill.
    if (!key.empty()) return GUIViewParts::Label(name, parent->transform(), key);
    return GUIViewParts::Text(name, parent->transform());
}

Vantor::Ref<GUIButton> Press(const std::string& name, SceneObject* parent, const std::string& key) {
    return GUIViewParts::Button(name, parent->transform(), key);
}

// The rich text, the GUIText and the money widget share one object, and the GUIText is linked by
// hand to the widget's text field.
Vantor::Ref<GUIMoney> Counter(const std::string& name, SceneObject* parent, MoneyType type) {
    SceneObject* object = Node(name, parent);
    object->AddComponent<Vantor::RichText>();
    auto* money = object->AddComponent<GUIMoney>();
    money->text = Vantor::Ref<GUIText>(object->AddComponent<GUIText>());
    // This text holds an amount rather than a locale key, so localisation on awake is turned off.
    money->text->localeOnAwake = false;
    // The widget keeps its currency as the enum's name, not its number, so renaming a MoneyType
    // value changes what is stored here.
    money->type = Quorvik::Engine::EnumUtils::Name(type);
    return Vantor::Ref<GUIMoney>(money);
}

Vantor::Ref<Quorvik::Engine::GUIBar> Bar(SceneObject* parent) {
    auto* bar = Node("Bar", parent)->AddComponent<Quorvik::Engine::GUIBar>();
    bar->fill = Area("Fill", bar->sceneObject());
    return Vantor::Ref<Quorvik::Engine::GUIBar>(bar);
}

// The reward icons: a gift never shown, the coins and tickets, the vehicle.
void Icons(SceneObject* parent, Vantor::Ref<RectTransform>& gift, Vantor::Ref<RectTransform>& money, Vantor::Ref<RectTransform>& vehicle) {
    // The three references are output parameters, so the season bar and the goal row can each pass
    // their own fields and get the same layout.
    gift = Area("RewardGift", parent, false);
    money = Area("RewardMoney", parent, false);
    // Both counters hang under the money area without being switched off themselves, so activating
    // that area reveals them together.
    Counter("Coins", money->sceneObject(), MoneyType::Coins);
    Counter("Tickets", money->sceneObject(), MoneyType::Tickets);
    vehicle = Area("RewardVehicle", parent, false);
    Words("Text", vehicle->sceneObject(), "gui_season_reward_vehicle");
}

// An animator with one trigger, for a widget's pulse.
Vantor::Ref<Vantor::Animator> Pulse(SceneObject* at, const char* trigger, Quorvik::Engine::AnimatorParameter& parameter) {
    // The same string names the parameter handed back to the widget and the trigger registered on
    // the animator; if the two differed, the widget would fire a trigger the animator does not
    // have.
    parameter = Quorvik::Engine::AnimatorParameter(trigger);
    auto* animator = at->AddComponent<Vantor::Animator>();
    animator->AddParameter(trigger, Vantor::Animator::ParameterType::Trigger);
    return Vantor::Ref<Vantor::Animator>(animator);
}

// A short curve played on its own object: in forward, out backward.
Vantor::Ref<Quorvik::Engine::CurveAnimation> Swing(SceneObject* at) {
    // Each call makes a new curve, so changing the timing of one animation leaves the others
    // alone. Both directions last 0.25.
    auto curve = std::make_shared<Quorvik::Engine::UniversalCurve>();
    curve->forwardTime = curve->backwardTime = 0.25f;
    auto* animation = at->AddComponent<Quorvik::Engine::CurveAnimation>();
    animation->SetCurve(std::move(curve));
    return Vantor::Ref<Quorvik::Engine::CurveAnimation>(animation);
}

// Shared by the map and the season popup, so a change to the bar's parts here reaches both places.
void SeasonBar(GUIFeatureSeasonBar& bar) {
    SceneObject* at = bar.sceneObject();
    bar.TypeFeature(FeatureType::SeasonEvent);
    bar.button = Vantor::Ref<GUIButton>(at->AddComponent<GUIButton>());
    bar.animatorBar = Pulse(at, "counting", bar.animationCounting);
    bar.bar = Bar(at);
    bar.barText = Words("BarText", at);
    Icons(at, bar.guiRewardGift, bar.guiRewardMoney, bar.guiRewardVehicle);
    // Runs last because the button, bar, text and icon fields must already be set when the
    // component prepares itself.
    bar.OnEditorBeforeSerialize();
}

// A scroll view of `rows` preset rows of T, each given its parts by `parts`.
template <class T, class F>
Vantor::Ref<Quorvik::Engine::GUIScroll> Scroll(const std::string& name, SceneObject* parent, int32_t rows, F parts) {
    // Row height drives both the content size and the row spacing: 12 goal rows make content 1200
    // high and 30 board rows make it 3000, against a viewport of 1000 that fits ten rows.
    constexpr float rowHeight = 100.0f;
    SceneObject* object = Node(name, parent);
    object->GetComponent<RectTransform>()->SetSizeDelta({1000.0f, 1000.0f});
    auto* scroll = object->AddComponent<Vantor::ScrollRect>();
    SceneObject* viewport = Node("Viewport", object);
    viewport->GetComponent<RectTransform>()->SetSizeDelta({1000.0f, 1000.0f});
    SceneObject* content = Node("Content", viewport);
    auto* contentRect = content->GetComponent<RectTransform>();
    contentRect->SetSizeDelta({1000.0f, rowHeight * static_cast<float>(rows)});
    // The scroll rect gets its viewport and content by reference, so it does not depend on the
    // names of the child objects.
    scroll->viewport = Vantor::Ref<RectTransform>(viewport->GetComponent<RectTransform>());
    scroll->content = Vantor::Ref<RectTransform>(contentRect);
    for (int32_t i = 0; i < rows; ++i) {
        SceneObject* rowObject = Node("Row", content);
        rowObject->AddComponent<Vantor::CanvasGroup>();
        rowObject->GetComponent<RectTransform>()->SetSizeDelta({1000.0f, rowHeight});
        // The half step puts each position in the middle of its row's band: row 0 lies at -50, row
        // 1 at -150, and row 11 at -1150, which ends exactly at the 1200 of a 12-row content.
        rowObject->transform()->SetLocalPosition({0.0f, -rowHeight * (static_cast<float>(i) + 0.5f), 0.0f});
        T* row = rowObject->AddComponent<T>();
        // The caller's function fills the row's fields first, so that OnEditorBeforeSerialize on
        // the next line sees a complete row.
        parts(*row);
        row->OnEditorBeforeSerialize();
    }
    // Added after the loop, so the scroll rect, the content and every preset row exist by the time
    // the list's own OnEditorBeforeSerialize runs.
    auto* list = object->AddComponent<Quorvik::Engine::GUIScroll>();
    list->OnEditorBeforeSerialize();
    return Vantor::Ref<Quorvik::Engine::GUIScroll>(list);
}

// Serves both the rows of the board and the single leader row of the victory popup, so the two
// stay alike.
void BoardRow(GUILeaderboardSeasonItem& row) {
    SceneObject* at = row.sceneObject();
    row.backgroundPlayer = Area("BackgroundPlayer", at);
    row.backgroundOthers = Area("BackgroundOthers", at);
    row.contentPlayer = Area("ContentPlayer", at);
    // Rank, name, score, avatar and reward all sit under the player content, so hiding that one
    // area blanks the row while its backgrounds stay.
    SceneObject* user = row.contentPlayer->sceneObject();
    row.textRank = Words("Rank", user);
    row.textName = Words("Name", user);
    row.textScore = Words("Score", user);
    SceneObject* avatar = Node("Avatar", user);
    avatar->AddComponent<Vantor::Image>();
    row.avatarImage = Vantor::Ref<Quorvik::Engine::GUIImage>(avatar->AddComponent<Quorvik::Engine::GUIImage>());
    row.textReward = Words("Reward", user);
}

// Returns the canvas group rather than the object; callers that add children reach the object
// through it.
Vantor::Ref<Vantor::CanvasGroup> Group(const std::string& name, SceneObject* parent) {
    return Vantor::Ref<Vantor::CanvasGroup>(Node(name, parent)->AddComponent<Vantor::CanvasGroup>());
}

Vantor::Ref<GUITabButton> Tab(const std::string& name, SceneObject* parent, const std::string& key) {
    auto* tab = Node(name, parent)->AddComponent<GUITabButton>();
    tab->button = Vantor::Ref<GUIButton>(tab->sceneObject()->AddComponent<GUIButton>());
    Words("Text", tab->sceneObject(), key);
    // A new tab looks unselected: the selected look is hidden and the unselected one shown. The
    // two areas are meant to be switched as a pair.
    tab->contentSelected = Area("Selected", tab->sceneObject(), false);
    tab->contentUnselected = Area("Unselected", tab->sceneObject());
    return Vantor::Ref<GUITabButton>(tab);
}

Vantor::Ref<GUIRewardValue> RewardValue(SceneObject* parent) {
    auto* reward = Node("RewardValue", parent)->AddComponent<GUIRewardValue>();
    // Values and effects get separate roots, so the counters can be handled apart from whatever is
    // placed under the effects.
    reward->rootValues = Area("Values", reward->sceneObject());
    reward->rootEffects = Area("Effects", reward->sceneObject());
    Counter("Coins", reward->rootValues->sceneObject(), MoneyType::Coins);
    Counter("Tickets", reward->rootValues->sceneObject(), MoneyType::Tickets);
    reward->OnEditorBeforeSerialize();
    return Vantor::Ref<GUIRewardValue>(reward);
}

}  // namespace

// Adds the season to an existing map screen: a feature button in the map's feature list, the
// progress bar, and the point counter with its animations.
void GUISeasonViews::Map(GUIScreenMap& map) {
    SceneObject* at = map.sceneObject();
    auto* button = Node("FeatureSeason", at)->AddComponent<GUIFeatureSeasonButton>();
    button->TypeFeature(FeatureType::SeasonEvent);
    button->button = Vantor::Ref<GUIButton>(button->sceneObject()->AddComponent<GUIButton>());
    button->root = Area("Root", button->sceneObject());
    button->contentTimer = Area("ContentTimer", button->sceneObject());
    button->textTimer = Words("Timer", button->contentTimer->sceneObject());
    button->effectReward = Area("ClaimReady", button->sceneObject(), false);
    // The list entry is a reference made from the raw component pointer, which lets the map handle
    // this button along with its other features.
    map.features.emplace_back(button);
    // Bar and counter live under two separate hidden areas, so each can be shown without the
    // other.
    map.seasonContent = Area("SeasonContent", at, false);
    map.seasonBarContent = Area("SeasonBarContent", at, false);
    auto* bar = Node("SeasonBar", map.seasonBarContent->sceneObject())->AddComponent<GUIFeatureSeasonBar>();
    SeasonBar(*bar);
    map.seasonBarProgress = Vantor::Ref<GUIFeatureSeasonBar>(bar);
    auto* counter = Node("SeasonCounter", map.seasonContent->sceneObject())->AddComponent<GUISeasonCounter>();
    counter->seasonTextCounter = Words("Counter", counter->sceneObject());
    counter->seasonCounterCurve = Swing(counter->sceneObject());
    // The trigger animator sits on the text child while the curve sits on the counter object, so
    // the two effects act on different objects.
    counter->animatorCounter = Pulse(counter->seasonTextCounter->sceneObject(), "add", counter->animationAdd);
    // The counter is switched off on its own as well, so activating the season content alone does
    // not reveal it.
    counter->sceneObject()->SetActive(false);
    map.seasonEffectCounter = Vantor::Ref<GUISeasonCounter>(counter);
    // Swing returns a reference to the concrete curve animation while the field holds the abstract
    // type, so the reference is rebuilt from the raw pointer.
    map.seasonAnimation = Vantor::Ref<Quorvik::Engine::AbstractAnimation>(Swing(map.seasonContent->sceneObject()).get());
}

// The board and the goals are two pages of one popup, each with a tab, a header group and a
// content group.
void GUISeasonViews::Popup(GUIPopupSeasonEvent& popup) {
    SceneObject* at = popup.sceneObject();
    popup.textTimer = Words("Timer", at);
    popup.buttonInfo = Press("ButtonInfo", at, "button_info");
    auto* bar = Node("SeasonBar", at)->AddComponent<GUIFeatureSeasonBar>();
    SeasonBar(*bar);
    popup.seasonBar = Vantor::Ref<GUIFeatureSeasonBar>(bar);
    popup.tabBoard = Tab("TabBoard", at, "gui_popup_season_event_tab_board");
    popup.tabGoals = Tab("TabGoals", at, "gui_popup_season_event_tab_goals");
    // Headers and contents are canvas groups on separate objects, so a page's header and body can
    // be faded or blocked independently. All four are active once built.
    popup.headerBoard = Group("HeaderBoard", at);
    popup.contentBoard = Group("ContentBoard", at);
    popup.headerGoals = Group("HeaderGoals", at);
    popup.contentGoals = Group("ContentGoals", at);
    // The number of rows is fixed here by BoardRows and GoalRows; the rows are made once, whatever
    // the length of the data shown later.
    popup.scrollBoard = Scroll<GUILeaderboardSeasonItem>("ScrollBoard", popup.contentBoard->sceneObject(), BoardRows, BoardRow);
    popup.scrollGoals = Scroll<GUISeasonEventItem>("ScrollGoals", popup.contentGoals->sceneObject(), GoalRows, [](GUISeasonEventItem& row) {
        SceneObject* rowAt = row.sceneObject();
        row.textTarget = Words("Goal", rowAt);
        // A new goal row shows just the default background and the reward; the gold, next, locked,
        // claimed and claimable parts wait for the row's goal to decide.
        row.backDefault = Area("BackDefault", rowAt);
        row.backGold = Area("BackGold", rowAt, false);
        row.backActive = Area("Next", rowAt, false);
        row.iconLocked = Area("Locked", rowAt, false);
        row.contentPassed = Area("Claimed", rowAt, false);
        row.contentReward = Area("Reward", rowAt);
        // The icons are nested in the reward area, so hiding that area removes them without
        // touching their own active flags.
        Icons(row.contentReward->sceneObject(), row.guiRewardGift, row.guiRewardMoney, row.guiRewardVehicle);
        row.contentRewardClaim = Area("Claimable", rowAt, false);
        row.buttonClaim = Press("ButtonClaim", rowAt, "button_claim");
    });
    popup.backButton = Press("ButtonBack", at, "");
}

void GUISeasonViews::Info(GUIPopupInfoSeasonEvent& popup) {
    Words("Text", popup.sceneObject(), "gui_popup_info_season_event");
    popup.backButton = Press("ButtonBack", popup.sceneObject(), "");
}

// The bank counters and the reward counters are separate widgets for the same two currencies, so a
// balance and a prize can be shown side by side.
void GUISeasonViews::Victory(GUIPopupSeasonEventVictory& popup) {
    SceneObject* at = popup.sceneObject();
    popup.guiBankCoins = Counter("BankCoins", at, MoneyType::Coins);
    popup.guiBankTickets = Counter("BankTickets", at, MoneyType::Tickets);
    popup.guiRewardValue = RewardValue(at);
    auto* leader = Node("Leader", at)->AddComponent<GUILeaderboardSeasonItem>();
    BoardRow(*leader);
    // Hidden until the popup has a leader to show. Unlike the board's rows, this one stands
    // outside any scroll list.
    leader->sceneObject()->SetActive(false);
    popup.guiLeader = Vantor::Ref<GUILeaderboardSeasonItem>(leader);
    popup.buttonNext = Press("ButtonNext", at, "button_next");
}

void GUISeasonViews::Reward(GUIPopupSeasonReward& popup) {
    SceneObject* at = popup.sceneObject();
    popup.contentMoney = Area("ContentMoney", at, false);
    popup.itemsMoney = Area("ItemsMoney", popup.contentMoney->sceneObject());
    // One card per currency, named after it; the card's type and its counter's type come from the
    // same loop value and so cannot disagree. A further reward currency needs an entry in this
    // list.
    for (MoneyType type : {MoneyType::Coins, MoneyType::Tickets}) {
        auto* card = Node(Quorvik::Engine::EnumUtils::Name(type), popup.itemsMoney->sceneObject())->AddComponent<GUIRewardMoneyCard>();
        card->type = type;
        card->textHeader = Words("Header", card->sceneObject());
        card->textValue = Counter("Value", card->sceneObject(), type);
    }
    popup.contentVehicle = Area("ContentVehicle", at, false);
    popup.itemsVehicles = Area("ItemsVehicles", popup.contentVehicle->sceneObject());
    // The set drops repeats: three seasons of which two share a vehicle give two models, not
    // three.
    std::set<VehicleType> types;
    for (const auto& setup : SeasonsSettings::ValueSeasonsSetup()) types.insert(setup.typeVehicle);
    // With no seasons configured, one model is still built, so the vehicle area is never left
    // empty.
    if (types.empty()) types.insert(VehicleType::ChristmasCar);
    for (VehicleType type : types) {
        SceneObject* model = GUIVehicleModelTemplates::Build(type);
        model->transform()->SetParent(popup.itemsVehicles->transform(), false);
        // Each model is hidden on its own, so opening the vehicle area shows none until one is
        // picked.
        model->SetActive(false);
    }
    popup.nextButton = Press("ButtonNext", at, "button_next");
    // Called once the cards and vehicle models are in place, since they are children the popup may
    // need to find.
    popup.OnEditorBeforeSerialize();
}

/*
 * Builds, in code, the object trees of the daily gift, race, map, hard-mode and leaderboard views
 * and wires their component fields. Each public builder takes a parent object, hangs named
 * children under it and stores references to them in the view's fields; the private helpers make
 * the pieces that several views share, such as money bubbles, race rows, league headers and board
 * lists. Nothing is kept between calls, so a second call builds a second tree. Order matters
 * within a builder: a parent comes before its children, and OnEditorBeforeSerialize runs on a
 * component after the children and fields made for it are in place.
 */
#include "App/Trevalo/SceneKit.h"

#include <string>
#include <tuple>
#include <utility>

#include "App/Trevalo/Scenes.h"
#include "App/Trevalo/StandingScenes.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Features/HardmodeSettings.h"
#include "Assets/Scripts/GUI/GUIBubble.h"
#include "Assets/Scripts/GUI/GUIBubbleHandler.h"
#include "Assets/Scripts/GUI/GUIBubbleMoney.h"
#include "Assets/Scripts/GUI/GUIElementRace.h"
#include "Assets/Scripts/GUI/GUIHardmodeItem.h"
#include "Assets/Scripts/GUI/GUILeaderBoard.h"
#include "Assets/Scripts/GUI/GUILeaderBoardVehicleItem.h"
#include "Assets/Scripts/GUI/GUILeaderboardLeagueHeader.h"
#include "Assets/Scripts/GUI/GUILeagueItem.h"
#include "Assets/Scripts/GUI/GUIMapScroll.h"
#include "Assets/Scripts/GUI/GUIPopupDailyGift.h"
#include "Assets/Scripts/GUI/GUIPopupInfoRace.h"
#include "Assets/Scripts/GUI/GUIPopupLeaderboardReward.h"
#include "Assets/Scripts/GUI/GUIPopupRace.h"
#include "Assets/Scripts/GUI/GUIRewardValue.h"
#include "Assets/Scripts/GUI/GUIScreenHardmode.h"
#include "Assets/Scripts/GUI/GUIScreenLeaderboard.h"
#include "Assets/Scripts/GUI/GUIVehiclePoolModel.h"
#include "Assets/Scripts/GUI/GUIVehicleReward.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/LayoutElement.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/ScrollRect.h"

namespace Trevalo::SceneKit {

using namespace Quorvik::Engine;

namespace {

// A money bubble and its handler: a money widget per currency but cups.
Vantor::Ref<::GUIBubbleHandler> MoneyBubble(const std::string& name, Vantor::SceneObject* parent) {
    // The bubble is a child of the handler's own object, so both move and go away with whatever
    // the caller puts the handler in.
    auto* handler = Rect(name, parent)->AddComponent<::GUIBubbleHandler>();
    auto* money = Rect("Bubble", handler->sceneObject())->AddComponent<::GUIBubbleMoney>();
    // The currency string serves as both the object name and the currency of the widget.
    // BankCurrencies sets the order of the widgets, and a currency added there gets a widget here
    // with no further change.
    for (const auto& [type, currency] : BankCurrencies)
        if (type != MoneyType::Cups) Money(currency, money->sceneObject(), currency, GUIMoney::UpdateType::Manual);
    // Comes after the loop so that the money widgets already exist under the bubble; a widget
    // added below this call would be missed by it.
    money->OnEditorBeforeSerialize();
    // The handler's preset is typed as the base GUIBubble, so the money bubble is stored through
    // its base class.
    handler->preset = Vantor::Ref<::GUIBubble>(money);
    return Vantor::Ref<::GUIBubbleHandler>(handler);
}

// A racer's row: both names, the progress, an icon per place, the three cars and the bar.
Vantor::Ref<::GUIRacePlayerItem> RaceRow(Vantor::SceneObject* parent, const std::string& name, int32_t places) {
    // Shared by the race popup and the race panel. `places` is the number of icons, not the row's
    // own place: a row carries an icon for each place it could end up in.
    auto* row = Rect(name, parent)->AddComponent<::GUIRacePlayerItem>();
    auto* at = row->sceneObject();
    row->textNamePlayer = Written(at, "NamePlayer");
    row->textNameBot = Written(at, "NameBot");
    row->textProgress = Written(at, "Progress");
    // Names count from 1 while the vector counts from 0: with places = 3 the objects Place1,
    // Place2 and Place3 land at indices 0, 1 and 2.
    for (int32_t place = 1; place <= places; ++place) row->iconsPlace.push_back(Hidden("Place" + std::to_string(place), at));
    row->effectPlayer = Control<GUIEffectParticleSystem>(at, "EffectPlayer");
    row->carPlayer = Hidden("CarPlayer", at);
    row->carOpponent = Hidden("CarOpponent", at);
    row->carLose = Hidden("CarLose", at);
    return Vantor::Ref<::GUIRacePlayerItem>(row);
}

// A league header: the backgrounds, icons and titles of the five leagues and the timer.
Vantor::Ref<::GUILeaderboardLeagueHeader> BuildLeagueHeader(Vantor::SceneObject* parent, bool timer) {
    // `timer` decides whether the header gets a countdown text. The leaderboard screen passes
    // true, the reward popup false.
    auto* header = Rect("LeagueHeader", parent)->AddComponent<::GUILeaderboardLeagueHeader>();
    Vantor::SceneObject* at = header->sceneObject();
    const auto root = [at](const std::string& name) {
        return Vantor::Ref<Vantor::RectTransform>(Rect(name, at)->GetComponent<Vantor::RectTransform>());
    };
    // The three holders must exist before the league loop, which hangs one child per league under
    // each of them.
    header->backgrounds = root("Backgrounds");
    header->icons = root("Icons");
    header->texts = root("Texts");
    // Runs over the raw enum values from 0 through Legend, so it relies on LeagueType having no
    // gaps and on Legend being its last member. A league placed after Legend would get no
    // background, icon or title.
    for (int32_t value = 0; value <= static_cast<int32_t>(LeagueType::Legend); ++value) {
        const auto league = static_cast<LeagueType>(value);
        const std::string name = EnumUtils::Name(league);
        // Background and icon are bare objects told apart by the league type on their
        // GUILeagueItem. The title below needs a text as well, so it is made as a label and then
        // tagged in the same way.
        for (auto* holder : {header->backgrounds.get(), header->icons.get()})
            Rect(name, holder->sceneObject())->AddComponent<::GUILeagueItem>()->type = league;
        auto title = Label(header->texts->sceneObject(), name, StandingScenes::LeagueTitleKey(league));
        title->sceneObject()->AddComponent<::GUILeagueItem>()->type = league;
    }
    // Without a timer the field textTimer stays unset, so code that works with both kinds of
    // header has to allow for that.
    if (timer) header->textTimer = Text(at, "Timer");
    // Runs once every league item is tagged with its type and the optional timer is set.
    header->OnEditorBeforeSerialize();
    return Vantor::Ref<::GUILeaderboardLeagueHeader>(header);
}

// A league board list: a scroll view of `rows` preset rows laid out top down, each with its user
// part (place, score, name, avatar, reward text or vehicle) and its divider part.
Vantor::Ref<::GUILeaderBoard> BuildLeaderBoardList(Vantor::SceneObject* parent, int32_t rows) {
    // One height serves the content size, the row size and the row offsets; changing it here keeps
    // all three in step.
    constexpr float rowHeight = 100.0f;
    auto* object = Rect("LeaderBoard", parent);
    object->GetComponent<Vantor::RectTransform>()->SetSizeDelta({1000.0f, 1000.0f});
    // The scroll view sits on the same object that later receives the GUILeaderBoard, with
    // Viewport and Content nested below it.
    auto* scroll = object->AddComponent<Vantor::ScrollRect>();
    auto* viewport = Rect("Viewport", object);
    viewport->GetComponent<Vantor::RectTransform>()->SetSizeDelta({1000.0f, 1000.0f});
    auto* content = Rect("Content", viewport);
    auto* contentRect = content->GetComponent<Vantor::RectTransform>();
    // The content is exactly as tall as its rows: 10 rows give 1000, the height of the viewport,
    // and 25 rows give 2500, which leaves 1500 to scroll.
    contentRect->SetSizeDelta({1000.0f, rowHeight * static_cast<float>(rows)});
    scroll->viewport = Vantor::Ref<Vantor::RectTransform>(viewport->GetComponent<Vantor::RectTransform>());
    scroll->content = Vantor::Ref<Vantor::RectTransform>(contentRect);
    const auto part = [](const std::string& name, Vantor::SceneObject* at) {
        return Vantor::Ref<Vantor::RectTransform>(Rect(name, at)->GetComponent<Vantor::RectTransform>());
    };
    // The rows are all named Row, so they are told apart by their order under Content and not by
    // name.
    for (int32_t i = 0; i < rows; ++i) {
        auto* rowObject = Rect("Row", content);
        rowObject->AddComponent<Vantor::CanvasGroup>();
        rowObject->GetComponent<Vantor::RectTransform>()->SetSizeDelta({1000.0f, rowHeight});
        // Each row sits half a height into its slot, going down from the content's origin: row 0
        // at -50, row 1 at -150, row 2 at -250.
        rowObject->transform()->SetLocalPosition({0.0f, -rowHeight * (static_cast<float>(i) + 0.5f), 0.0f});
        auto* row = rowObject->AddComponent<Gui::Elements::GUILeaderBoardVehicleItem>();
        row->backgroundPlayer = part("BackgroundPlayer", rowObject);
        row->backgroundOthers = part("BackgroundOthers", rowObject);
        row->contentPlayer = part("ContentPlayer", rowObject);
        // The rank, name, score, avatar, reward and vehicle hang under ContentPlayer, so switching
        // that one part off takes the whole user side of the row with it and leaves the divider
        // alone.
        Vantor::SceneObject* user = row->contentPlayer->sceneObject();
        row->textRank = Text(user, "Rank");
        row->textName = Text(user, "Name");
        row->textScore = Text(user, "Score");
        auto* avatar = Rect("Avatar", user);
        // The plain Image goes on first, so GUIImage finds one already on its object.
        avatar->AddComponent<Vantor::Image>();
        row->avatarImage = Vantor::Ref<GUIImage>(avatar->AddComponent<GUIImage>());
        row->textReward = Text(user, "Reward");
        auto* pool = Rect("Vehicle", user)->AddComponent<::GUIVehiclePoolModel>();
        // The pool uses its own object as the root for the model, with no extra child in between.
        pool->root = Vantor::Ref<Vantor::RectTransform>(pool->sceneObject()->GetComponent<Vantor::RectTransform>());
        // The vehicle starts switched off, while the reward text beside it is left as made; a row
        // that has a vehicle to show must activate this object.
        pool->sceneObject()->SetActive(false);
        row->vehiclePool = Vantor::Ref<::GUIVehiclePoolModel>(pool);
        row->contentRank = part("ContentRank", rowObject);
        // Up and Down are children of ContentRank, so the divider is hidden as a whole by
        // deactivating that one object two lines below.
        row->contentRankUp = part("Up", row->contentRank->sceneObject());
        row->contentRankDown = part("Down", row->contentRank->sceneObject());
        row->contentRank->sceneObject()->SetActive(false);
        // The rows run this step before the list does, so the list's own pass further down meets
        // rows that are already complete.
        row->OnEditorBeforeSerialize();
    }
    // Added after the loop on purpose: when the list component arrives, all of its rows are in the
    // tree.
    auto* list = object->AddComponent<::GUILeaderBoard>();
    list->OnEditorBeforeSerialize();
    return Vantor::Ref<::GUILeaderBoard>(list);
}

}  // namespace

// The daily gift popup: the week's seven days, the month bar with its four gifts, the countdown
// or the ready block, the claim buttons and the close button.
void BuildPopupDailyGift(Vantor::SceneObject* root) {
    // The popup's parts are created directly under its own object, except where a group has to be
    // shown or hidden as one; those parts hang under a holder.
    auto* popup = View<::GUIPopupDailyGift>(root, "GUIPopupDailyGift");
    auto* at = popup->sceneObject();
    auto* grid = Rect("Grid", at);
    // Day1 to Day7 are appended in order, so day N is at index N - 1 of gridItems: Day3 is at
    // index 2.
    for (int i = 1; i <= 7; ++i) {
        auto* item = Rect("Day" + std::to_string(i), grid)->AddComponent<::GUICalendarItem>();
        auto* day = item->sceneObject();
        // A day has three backgrounds, one for each state it can be in; they are separate objects,
        // so changing the state means switching objects and not recolouring one.
        item->backgroundDefault = Hidden("BackgroundDefault", day);
        item->backgroundCurrent = Hidden("BackgroundCurrent", day);
        item->backgroundPassed = Hidden("BackgroundPassed", day);
        item->textHeader = Written(day, "Header");
        auto* icon = Rect("Icon", day);
        icon->AddComponent<Vantor::Image>();
        item->iconReward = Vantor::Ref<GUIImage>(icon->AddComponent<GUIImage>());
        item->textReward = Written(day, "Reward");
        // A day has an icon with text and also a vehicle pool, so one item can present either a
        // plain reward or a car without being rebuilt.
        auto* model = Rect("Vehicle", day)->AddComponent<::GUIVehiclePoolModel>();
        model->root = Vantor::Ref<Vantor::RectTransform>(model->sceneObject()->GetComponent<Vantor::RectTransform>());
        item->vehiclePoolReward = Vantor::Ref<::GUIVehiclePoolModel>(model);
        popup->gridItems.emplace_back(item);
    }
    // The bar and the four gifts share this holder, so the monthly part can be shown or hidden
    // through contentGifts without touching the week's grid.
    auto* gifts = Rect("ContentGifts", at);
    popup->contentGifts = Vantor::Ref<Vantor::RectTransform>(gifts->GetComponent<Vantor::RectTransform>());
    auto* bar = Rect("BarCumulative", gifts)->AddComponent<GUIBar>();
    bar->fill = Vantor::Ref<Vantor::RectTransform>(Rect("Fill", bar->sceneObject())->GetComponent<Vantor::RectTransform>());
    popup->barCumulative = Vantor::Ref<GUIBar>(bar);
    // As with the days, gift N goes to index N - 1 of giftsItems, so Gift1 is the first entry and
    // Gift4 the last.
    for (int i = 1; i <= 4; ++i) {
        auto* item = Rect("Gift" + std::to_string(i), gifts)->AddComponent<::GUIGiftReward>();
        auto* gift = item->sceneObject();
        item->textRequirement = Written(gift, "Requirement");
        item->contentAvailable = Hidden("ContentAvailable", gift);
        item->contentClaimed = Hidden("ContentClaimed", gift);
        // A gift has two separate buttons, one to claim it and one for the money bubble; only the
        // claim button carries a label.
        item->buttonClaim = Control<GUIButton>(gift, "ButtonClaim");
        Label(item->buttonClaim->sceneObject(), "Text", "button_claim");
        item->bubbleShow = Control<GUIButton>(gift, "ButtonBubble");
        // Each gift owns its bubble, placed under the gift itself, so opening one does not involve
        // the contents of another.
        item->bubbleHandler = MoneyBubble("BubbleMoney", gift);
        popup->giftsItems.emplace_back(item);
    }
    // The countdown and the ready message are two sibling blocks. The timer text is a child of its
    // block, so it disappears together with it.
    popup->contentTimer = Hidden("ContentTimer", at);
    popup->textTimer = Written(popup->contentTimer->sceneObject(), "TextTimer");
    popup->contentReached = Hidden("ContentReached", at);
    Label(popup->contentReached->sceneObject(), "Text", "gui_popup_daily_gift_ready");
    popup->buttonBackgroundReward = Control<GUIButton>(at, "ButtonBackgroundReward");
    popup->buttonReward = Control<GUIButton>(at, "ButtonReward");
    Label(popup->buttonReward->sceneObject(), "Text", "button_claim");
    // The close button is the popup's back button.
    popup->backButton = Control<GUIButton>(at, "ButtonClose");
    Label(popup->backButton->sceneObject(), "Text", "button_close");
    // closeButton and backButton point at the same object, one as its rectangle and the other as
    // its button. Hiding closeButton therefore hides the back button too, and replacing one means
    // replacing both.
    popup->closeButton = Vantor::Ref<Vantor::RectTransform>(popup->backButton->sceneObject()->GetComponent<Vantor::RectTransform>());
}

// The race panel placed in other views: its root with a row per place, from the last place up.
void BuildElementRace(Vantor::SceneObject* parent, int32_t rows, bool victoryProgress) {
    // `rows` is used twice, as the number of rows and as the number of place icons in each: 3 rows
    // carry 3 icons apiece, 9 in all.
    auto* element = Rect("GUIElementRace", parent)->AddComponent<::GUIElementRace>();
    element->victoryProgress = victoryProgress;
    // The rows hang under Root and not under the element itself, so the panel can be emptied from
    // view while the object with the component stays active.
    element->root = Hidden("Root", element->sceneObject());
    for (int32_t i = 1; i <= rows; ++i) element->guiPlayers.push_back(RaceRow(element->root->sceneObject(), "Row" + std::to_string(i), rows));
}

// The race popup: the join page with its buttons, the race page with its headers, timer, rows,
// gifts and buttons; the information popup with its text.
void BuildPopupRace(Vantor::SceneObject* root, int32_t racers, int32_t gifts) {
    // `racers` and `gifts` are independent: the first sets the rows and the place icons in each
    // row, the second only the number of gift objects. The popup itself has two pages, joining and
    // progress, each under its own canvas group.
    auto* popup = View<::GUIPopupRace>(root, "GUIPopupRace");
    auto* at = popup->sceneObject();
    const auto group = [](const std::string& name, Vantor::SceneObject* parent) {
        return Vantor::Ref<Vantor::CanvasGroup>(Rect(name, parent)->AddComponent<Vantor::CanvasGroup>());
    };
    // This button and the close button are children of the popup and not of a page, so they do not
    // depend on which page is showing.
    popup->buttonInfo = Control<GUIButton>(at, "ButtonInfo");
    Label(popup->buttonInfo->sceneObject(), "Text", "button_rules");
    popup->contentAvailable = group("ContentAvailable", at);
    auto* join = popup->contentAvailable->sceneObject();
    popup->buttonFreeBegin = Control<GUIButton>(join, "ButtonFreeBegin");
    Label(popup->buttonFreeBegin->sceneObject(), "Text", "gui_popup_race_join_free");
    // One button has two faces, a cost with its text and a free label, as siblings inside it.
    // Switching between them changes what the button shows while its object and any listeners stay
    // the same.
    popup->buttonBuyBegin = Control<GUIButton>(join, "ButtonBuyBegin");
    popup->buttonBuyContentCost = Hidden("ContentCost", popup->buttonBuyBegin->sceneObject());
    popup->textBuyCost = Written(popup->buttonBuyContentCost->sceneObject(), "TextCost");
    popup->buttonJoinContentFree = Hidden("ContentFree", popup->buttonBuyBegin->sceneObject());
    Label(popup->buttonJoinContentFree->sceneObject(), "Text", "button_free");
    popup->buttonAdBegin = AdButton<::GUIButtonAd>(join, "ButtonAdBegin");
    popup->contentProgress = group("ContentProgress", at);
    auto* page = popup->contentProgress->sceneObject();
    // Each entry ties a popup field to its object name and text key. The three fields are reached
    // through one pointer-to-member type, so a further header of the same field type takes just
    // one more entry.
    for (auto [field, name, key] : {std::tuple{&::GUIPopupRace::contentProgressActive, "HeaderActive", "gui_popup_race_header_active"},
                                     std::tuple{&::GUIPopupRace::contentProgressWin, "HeaderWin", "gui_popup_race_header_win"},
                                     std::tuple{&::GUIPopupRace::contentProgressLose, "HeaderLose", "gui_popup_race_header_lose"}}) {
        // The field has to be assigned before the next line, which reads it back to find the
        // label's parent.
        popup->*field = Hidden(name, page);
        Label((popup->*field)->sceneObject(), "Text", key);
    }
    popup->contentTimer = Hidden("ContentTimer", page);
    popup->textTimer = Written(popup->contentTimer->sceneObject(), "TextTimer");
    // The rows go under this group, so it must be set before the loop that reads it.
    popup->groupPlayers = RectRef("GroupPlayers", page);
    for (int32_t i = 1; i <= racers; ++i)
        popup->guiPlayers.push_back(RaceRow(popup->groupPlayers->sceneObject(), "Racer" + std::to_string(i), racers));
    auto* items = Rect("Gifts", page);
    for (int32_t i = 1; i <= gifts; ++i) {
        // Unlike a daily gift, a race gift has no claim button of its own; it has only a bubble,
        // an animator and an effect.
        auto* gift = Rect("Gift" + std::to_string(i), items)->AddComponent<::GUIGiftRace>();
        gift->bubbleShow = Control<GUIButton>(gift->sceneObject(), "ButtonBubble");
        gift->bubbleHandler = MoneyBubble("BubbleMoney", gift->sceneObject());
        gift->animator = Control<GUIAnimator>(gift->sceneObject(), "Animator");
        gift->effectReach = Control<GUIEffectParticleSystem>(gift->sceneObject(), "EffectReach");
        popup->giftsItems.emplace_back(gift);
    }
    popup->effectVictoryIdle = Hidden("EffectVictoryIdle", page);
    popup->buttonProgress = Control<GUIButton>(page, "ButtonProgress");
    Label(popup->buttonProgress->sceneObject(), "Text", "button_play");
    // Both outcomes use this button: the win and lose contents are children with different labels,
    // and the button stays the same.
    popup->buttonReward = Control<GUIButton>(page, "ButtonReward");
    popup->contentButtonRewardWin = Hidden("ContentWin", popup->buttonReward->sceneObject());
    Label(popup->contentButtonRewardWin->sceneObject(), "Text", "button_claim");
    popup->contentButtonRewardLose = Hidden("ContentLose", popup->buttonReward->sceneObject());
    Label(popup->contentButtonRewardLose->sceneObject(), "Text", "gui_popup_race_close");
    popup->backButton = Control<GUIButton>(at, "ButtonClose");
    Label(popup->backButton->sceneObject(), "Text", "button_close");
    // The information popup is created under root, beside the race popup and not inside it, so
    // hiding the race popup does not hide it.
    auto* info = View<::GUIPopupInfoRace>(root, "GUIPopupInfoRace");
    Label(info->sceneObject(), "Text", "gui_popup_info_race");
    info->backButton = Control<GUIButton>(info->sceneObject(), "ButtonBack");
}

// The map screen's strip of level nodes for the newer background: eight nodes, each with its
// three looks, its number and the two gift markers with their money bubbles.
Vantor::Ref<::GUIMapScroll> BuildMapScroll(Vantor::SceneObject* screen) {
    auto* scroll = Rect("MapScroll", screen)->AddComponent<::GUIMapScroll>();
    auto* rootMap = Rect("RootMap", scroll->sceneObject());
    scroll->rootMap = Vantor::Ref<Vantor::RectTransform>(rootMap->GetComponent<Vantor::RectTransform>());
    // Makes an object that starts inactive and returns its rectangle. The node looks and gift
    // markers are all made this way, so a fresh node shows none of them until its state is set.
    auto rect = [](const std::string& name, Vantor::SceneObject* parent) {
        auto* object = Rect(name, parent);
        object->SetActive(false);
        return Vantor::Ref<Vantor::RectTransform>(object->GetComponent<Vantor::RectTransform>());
    };
    const auto bubble = MoneyBubble;
    // The nodes all have the same name and are told apart by their order under RootMap.
    for (int i = 0; i < 8; ++i) {
        auto* node = Rect("Node", rootMap)->AddComponent<::GUIMapNode>();
        // Two LayoutElement components sit on the same object, one for the short and one for the
        // long form. A lookup by type can't tell them apart, so use these two fields to reach
        // them.
        node->layoutElementShort = Vantor::Ref<Vantor::LayoutElement>(node->sceneObject()->AddComponent<Vantor::LayoutElement>());
        node->layoutElementLong = Vantor::Ref<Vantor::LayoutElement>(node->sceneObject()->AddComponent<Vantor::LayoutElement>());
        // The node itself carries the layout, and its child carries everything that is drawn, so
        // the looks can change without disturbing the components that size the node.
        auto* visuals = Rect("Visuals", node->sceneObject())->AddComponent<::GUIMapNodeVisuals>();
        auto* at = visuals->sceneObject();
        visuals->stateNext = rect("StateNext", at);
        visuals->stateActive = rect("StateActive", at);
        visuals->stateDone = rect("StateDone", at);
        // `text` is a list, and this build puts a single number text in it.
        visuals->text.push_back(Text(at, "Number"));
        visuals->rootGiftActive = rect("GiftActive", at);
        // The bubble hangs under the gift marker, so it can't be seen while the marker is
        // inactive.
        visuals->bubbleMoneyActive = bubble("BubbleMoney", visuals->rootGiftActive->sceneObject());
        visuals->rootGiftNext = rect("GiftNext", at);
        visuals->bubbleMoneyNext = bubble("BubbleMoney", visuals->rootGiftNext->sceneObject());
        node->guiNode = Vantor::Ref<::GUIMapNodeVisuals>(visuals);
    }
    // Called while the strip is still active and all nodes are linked; only then is the strip
    // switched off. It is returned inactive, so it has to be activated before it can appear.
    scroll->OnEditorBeforeSerialize();
    scroll->sceneObject()->SetActive(false);
    return Vantor::Ref<::GUIMapScroll>(scroll);
}

// The hard-mode tab: two tabs, and per track its pane with a grid of level cells, the levels
// left and the reward bar; the super pane also has its locked content with the opening bar.
void BuildScreenHardmode(Vantor::SceneObject* lobby) {
    // The pieces are defined first as small local builders, then the loop at the end assembles the
    // two tracks from them, so both tracks get the same kind of grid and reward bar.
    auto* screen = View<::GUIScreenHardmode>(lobby, "GUIScreenHardmode");
    Vantor::SceneObject* at = screen->sceneObject();
    // The tab component and its button share one object, with the selected and unselected looks as
    // children to switch between.
    const auto tab = [at](const std::string& name, const std::string& key) {
        auto* object = Rect(name, at);
        auto* tabScreen = object->AddComponent<::GUITabScreen>();
        tabScreen->button = Vantor::Ref<GUIButton>(object->AddComponent<GUIButton>());
        Label(object, "Text", key);
        tabScreen->buttonSelected = Hidden("Selected", object);
        tabScreen->buttonUnselected = Hidden("Unselected", object);
        return Vantor::Ref<::GUITabScreen>(tabScreen);
    };
    const auto bar = [](Vantor::SceneObject* parent, const std::string& name) {
        auto* object = Rect(name, parent)->AddComponent<GUIBar>();
        object->fill = Vantor::Ref<Vantor::RectTransform>(Rect("Fill", object->sceneObject())->GetComponent<Vantor::RectTransform>());
        return Vantor::Ref<GUIBar>(object);
    };
    // Takes `bar` by value because it makes its own progress bar with it; the same helper also
    // makes the opening bar of the super track.
    const auto reward = [bar](Vantor::SceneObject* parent) {
        auto* element = Rect("RewardBar", parent)->AddComponent<::GUIElementHardmodeReward>();
        Vantor::SceneObject* root = element->sceneObject();
        element->barProgress = bar(root, "BarProgress");
        element->rootMoney = Hidden("RootMoney", root);
        // Covers every entry of BankCurrencies, cups included, unlike the money bubble, which
        // leaves them out.
        for (const auto& [type, currency] : BankCurrencies)
            element->moneyRewards.emplace_back(Money(currency, element->rootMoney->sceneObject(), currency, GUIMoney::UpdateType::Manual));
        element->rootGift = Hidden("RootGift", root);
        auto* model = Rect("VehicleModel", root);
        // Switched off before the pool and mesh components are added, so neither is live on an
        // active object while root and mesh are still unset. It is left inactive here.
        model->SetActive(false);
        auto* pool = model->AddComponent<::GUIVehiclePoolModel>();
        // The model's root is a separate child here, next to the Mesh object that draws it,
        // whereas the other vehicle pools use their own rectangle as the root.
        pool->root = Vantor::Ref<Vantor::RectTransform>(Rect("Root", model)->GetComponent<Vantor::RectTransform>());
        auto* drawn = Rect("Mesh", model);
        drawn->AddComponent<Vantor::CanvasRenderer>();
        pool->mesh = Vantor::Ref<GUIMesh>(drawn->AddComponent<GUIMesh>());
        element->vehicleModel = Vantor::Ref<::GUIVehiclePoolModel>(pool);
        element->buttonBubble = Control<GUIButton>(root, "ButtonBubble");
        element->bubbleHandler = MoneyBubble("BubbleMoney", root);
        // The names are C strings, so the test below wraps one in std::string to compare text and
        // not addresses. EffectClaim goes to effectClaim and any other name to effectFilling; a
        // third name would overwrite effectFilling.
        for (const char* name : {"EffectFilling", "EffectClaim"}) {
            auto* effect = Rect(name, root);
            effect->AddComponent<Vantor::CanvasRenderer>();
            (std::string(name) == "EffectClaim" ? element->effectClaim : element->effectFilling) =
                Vantor::Ref<GUIEffectParticleSystem>(effect->AddComponent<GUIEffectParticleSystem>());
        }
        return Vantor::Ref<::GUIElementHardmodeReward>(element);
    };
    // A grid of a window's cells, three to a row.
    const auto grid = [](Vantor::SceneObject* parent) {
        Vantor::SceneObject* list = Rect("Grid", parent);
        // The list stays inactive while the scroll components and cells are being put together,
        // and is switched on again as the last step before returning.
        list->SetActive(false);
        auto* viewport = Rect("Viewport", list);
        // The cast relies on objects made by Rect having a RectTransform as their transform; on an
        // object with a plain transform it would be invalid.
        static_cast<Vantor::RectTransform*>(viewport->transform())->SetSizeDelta({900.0f, 1200.0f});
        auto* content = Rect("Content", viewport);
        auto* view = list->AddComponent<Vantor::ScrollRect>();
        view->viewport = static_cast<Vantor::RectTransform*>(viewport->transform());
        view->content = static_cast<Vantor::RectTransform*>(content->transform());
        auto* scroll = list->AddComponent<GUIScroll>();
        // The number of cells is fixed at one pack. They are made once here, and the track's
        // levels have to be shown through these same cells.
        for (int32_t i = 0; i < HardmodeSettings::PackSize; ++i) {
            auto* cell = Rect("Level", content);
            static_cast<Vantor::RectTransform*>(cell->transform())->SetSizeDelta({300.0f, 300.0f});
            // Column is i % 3 and row is i / 3, going right and then down in steps of 300: cell 4
            // gets column 1 and row 1, so it sits at (300, -300).
            cell->transform()->SetLocalPosition({300.0f * static_cast<float>(i % 3), -300.0f * static_cast<float>(i / 3), 0.0f});
            cell->AddComponent<Vantor::CanvasGroup>();
            auto* item = cell->AddComponent<::GUIHardmodeItem>();
            item->textLevel = Written(cell, "TextLevel");
            // All three backgrounds are named Back, so a search by name can't tell them apart; the
            // item's fields are the way to reach each one.
            for (auto* part : {&item->backLocked, &item->backAvailable, &item->backCompleted}) *part = Hidden("Back", cell);
            item->contentLocked = Hidden("ContentLocked", cell);
            item->contentAvailable = Hidden("ContentAvailable", cell);
            item->conventCompleted = Hidden("ContentCompleted", cell);
            // A locked cell holds two buttons, one with the text of what is needed and one that
            // opens the level for a price, so both vanish when the locked content is hidden.
            Vantor::SceneObject* locked = item->contentLocked->sceneObject();
            item->buttonLocked = Vantor::Ref<GUIButton>(Rect("ButtonLocked", locked)->AddComponent<GUIButton>());
            item->textNeed = Written(item->buttonLocked->sceneObject(), "TextNeed");
            item->buttonOpen = Vantor::Ref<GUIButton>(Rect("ButtonOpen", locked)->AddComponent<GUIButton>());
            // The price component sits on the open button's own object, and its free, ad and money
            // faces are sibling groups under it. Only the money face gets a text.
            auto* price = item->buttonOpen->sceneObject()->AddComponent<::GUIButtonPrice>();
            for (auto [group, name] : {std::pair{&price->buttonFree, "Free"}, std::pair{&price->buttonAds, "Ads"}, std::pair{&price->buttonMoney, "Money"}})
                *group = Vantor::Ref<Vantor::CanvasGroup>(Rect(name, item->buttonOpen->sceneObject())->AddComponent<Vantor::CanvasGroup>());
            price->textMoney = Written(price->buttonMoney->sceneObject(), "Text");
            item->buttonOpenPrice = Vantor::Ref<::GUIButtonPrice>(price);
            item->buttonPlay = Vantor::Ref<GUIButton>(Rect("ButtonPlay", item->contentAvailable->sceneObject())->AddComponent<GUIButton>());
            Label(item->buttonPlay->sceneObject(), "Text", "button_play");
            item->rootRewards = Vantor::Ref<Vantor::RectTransform>(Rect("RootRewards", item->contentAvailable->sceneObject())->GetComponent<Vantor::RectTransform>());
            // guiRewards follows the order of BankCurrencies, one widget per currency. `under` is
            // set afresh in each pass, so the special parent for cups does not carry over to the
            // next currency.
            for (const auto& [type, currency] : BankCurrencies) {
                Vantor::SceneObject* under = item->rootRewards->sceneObject();
                // Cups get a holder of their own inside the rewards, so they can be hidden without
                // touching the other currencies. rootRewardsCups is set only here, and so depends
                // on BankCurrencies having a cups entry.
                if (type == MoneyType::Cups) {
                    item->rootRewardsCups = Hidden("RootRewardsCups", under);
                    under = item->rootRewardsCups->sceneObject();
                }
                item->guiRewards.emplace_back(Money(currency, under, currency, GUIMoney::UpdateType::Manual));
            }
        }
        // Needs the cells in the tree, so it follows the loop; the list is activated only
        // afterwards.
        scroll->OnEditorBeforeSerialize();
        list->SetActive(true);
        return Vantor::Ref<GUIScroll>(scroll);
    };
    screen->tabHard = tab("TabBasic", "gui_screen_hardmode_tab_basic");
    screen->tabSuperHard = tab("TabSuper", "gui_screen_hardmode_tab_super");
    // The conditional expressions below pick which field to assign, so one body fills both tracks:
    // the basic fields in the first pass and the super fields in the second.
    for (bool basic : {true, false}) {
        auto* pane = Rect(basic ? "PaneBasic" : "PaneSuper", at);
        // The group is on the pane itself, so for the super track it covers the locked and the
        // open content together.
        auto group = Vantor::Ref<Vantor::CanvasGroup>(pane->AddComponent<Vantor::CanvasGroup>());
        Vantor::SceneObject* content = pane;
        // Only the super track can be locked. Its grid, level count and reward bar go under
        // ContentOpen, so they are swapped as one block against ContentLocked; the basic track
        // puts them straight into its pane.
        if (!basic) {
            screen->contentSuperHardLocked = Hidden("ContentLocked", pane);
            screen->barSuperHardOpen = bar(screen->contentSuperHardLocked->sceneObject(), "BarOpen");
            screen->contentSuperHardOpen = Hidden("ContentOpen", pane);
            content = screen->contentSuperHardOpen->sceneObject();
        }
        (basic ? screen->rectGroupHard : screen->rectGroupSuper) = group;
        (basic ? screen->scrollHard : screen->scrollSuperHard) = grid(content);
        (basic ? screen->basicLevelsLeft : screen->superLevelsLeft) = Written(content, "LevelsLeft");
        (basic ? screen->barHardmodeBasicRewardProgress : screen->barHardmodeSuperRewardProgress) = reward(content);
    }
}

// The leaderboard tab: its info and play buttons, the header with the time left and the list.
void BuildScreenLeaderboard(Vantor::SceneObject* lobby) {
    auto* screen = View<::GUIScreenLeaderboard>(lobby, "GUIScreenLeaderboard");
    Vantor::SceneObject* object = screen->sceneObject();
    screen->buttonInfo = Control<GUIButton>(object, "ButtonInfo");
    screen->buttonPlay = Control<GUIButton>(object, "ButtonPlay");
    screen->leaderboardHeader = BuildLeagueHeader(object, true);
    // The list gets a holder of its own, apart from the header and buttons, so the board can be
    // hidden or moved through leaderBoardRoot alone.
    auto* root = Rect("LeaderBoardRoot", object);
    screen->leaderBoardRoot = Vantor::Ref<Vantor::RectTransform>(root->GetComponent<Vantor::RectTransform>());
    // The screen and the reward popup build their lists with the same row count, so a change to
    // LeaderboardRows affects both.
    screen->leaderBoard = BuildLeaderBoardList(root, Scenes::LeaderboardRows);
}

// The league reward popup: bank counters, the final list, the league with the move texts, the
// place's money or the league's vehicle, and the claim button.
void BuildPopupLeaderboardReward(Vantor::SceneObject* lobby) {
    auto* popup = View<::GUIPopupLeaderboardReward>(lobby, "GUIPopupLeaderboardReward");
    Vantor::SceneObject* object = popup->sceneObject();
    // Makes a counter whose type is the enum member's name as text. It serves the bank counters
    // and the reward values alike; only the bank counters keep the returned reference.
    const auto money = [](Vantor::SceneObject* parent, const std::string& name, MoneyType type) {
        auto* counter = Rect(name, parent)->AddComponent<GUIMoney>();
        counter->type = EnumUtils::Name(type);
        counter->text = Text(counter->sceneObject(), "Text");
        return Vantor::Ref<GUIMoney>(counter);
    };
    popup->guiBankCoins = money(object, "BankCoins", MoneyType::Coins);
    popup->guiBankTickets = money(object, "BankTickets", MoneyType::Tickets);
    popup->leagueHeader = BuildLeagueHeader(object, false);
    // Makes a localised line that starts inactive and hands back its rectangle, as the popup
    // switches these lines as objects and has no need of their text component.
    const auto move = [object](const std::string& name, const std::string& key) {
        auto text = Label(object, name, key);
        text->sceneObject()->SetActive(false);
        return Vantor::Ref<Vantor::RectTransform>(text->sceneObject()->GetComponent<Vantor::RectTransform>());
    };
    popup->textLeagueUp = move("TextLeagueUp", "gui_popup_leaderboard_reward_league_up");
    popup->textLeagueStay = move("TextLeagueStay", "gui_popup_leaderboard_reward_league_stay");
    popup->textLeagueDown = move("TextLeagueDown", "gui_popup_leaderboard_reward_league_down");
    auto* reward = Rect("RewardValue", object)->AddComponent<::GUIRewardValue>();
    // Values and Effects are separate holders, so effects can be added or cleared without mixing
    // with the money counters.
    reward->rootValues = Vantor::Ref<Vantor::RectTransform>(Rect("Values", reward->sceneObject())->GetComponent<Vantor::RectTransform>());
    reward->rootEffects = Vantor::Ref<Vantor::RectTransform>(Rect("Effects", reward->sceneObject())->GetComponent<Vantor::RectTransform>());
    // The returned references are dropped: these counters are tied to the reward only by being
    // children of Values, so they must exist before OnEditorBeforeSerialize is called on it.
    money(reward->rootValues->sceneObject(), "Coins", MoneyType::Coins);
    money(reward->rootValues->sceneObject(), "Tickets", MoneyType::Tickets);
    reward->OnEditorBeforeSerialize();
    popup->guiRewardValue = Vantor::Ref<::GUIRewardValue>(reward);
    auto* vehicle = Rect("VehicleReward", object)->AddComponent<::GUIVehicleReward>();
    auto* pool = Rect("Vehicle", vehicle->sceneObject())->AddComponent<::GUIVehiclePoolModel>();
    pool->root = Vantor::Ref<Vantor::RectTransform>(pool->sceneObject()->GetComponent<Vantor::RectTransform>());
    vehicle->vehiclePool = Vantor::Ref<::GUIVehiclePoolModel>(pool);
    // Switched off after its pool is wired. The money reward above is left as made, so the vehicle
    // has to be turned on when a league's car is the reward.
    vehicle->sceneObject()->SetActive(false);
    popup->guiVehicleReward = Vantor::Ref<::GUIVehicleReward>(vehicle);
    auto* list = Rect("List", object);
    popup->leaderBoard = BuildLeaderBoardList(list, Scenes::LeaderboardRows);
    // The claim button is the only button made here; unlike the daily gift and race popups, this
    // one sets no back button.
    auto* claim = Rect("ButtonClaim", object)->AddComponent<GUIButton>();
    Label(claim->sceneObject(), "Text", "button_claim");
    popup->buttonClaim = Vantor::Ref<GUIButton>(claim);
}

}  // namespace Trevalo::SceneKit

/*
 * Builds the object trees of the monthly popup and its info popup in code and stores references to
 * the parts in the popups' fields. The GUIViewParts helpers make the single parts, while PoolModel
 * and Item assemble the groups that are needed more than once. A parent is always made before its
 * children, because each child is created under its parent's transform. Run each builder once per
 * popup: a second Monthly call would add another set of objects and point the fields at it.
 */
#include "Assets/Scripts/GUI/GUIMonthlyViews.h"

#include <string>

#include "Assets/Scripts/GUI/GUIPopupInfoMonthly.h"
#include "Assets/Scripts/GUI/GUIPopupMonthly.h"
#include "Assets/Scripts/GUI/GUIVehicleModelTemplates.h"
#include "Assets/Scripts/GUI/GUIViewParts.h"
#include "Runtime/Engine/GUI/GUIMesh.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/UI/RichText.h"

using Quorvik::Engine::GUIButton;
using Quorvik::Engine::GUIText;
using Vantor::RectTransform;
using Vantor::SceneObject;

namespace {

using GUIViewParts::Button;
using GUIViewParts::Part;
using GUIViewParts::Rect;
using GUIViewParts::Text;

// The pool component sits on the holder, with its root and its mesh as two separate children. The
// progress items, the rewards bar and the popup each get a pool of their own this way.
Vantor::Ref<GUIVehiclePoolModel> PoolModel(const std::string& name, Vantor::Transform* parent) {
    SceneObject* holder = Rect(name, parent);
    auto* pool = holder->AddComponent<GUIVehiclePoolModel>();
    pool->root = Part("Root", holder->transform());
    pool->mesh = Vantor::Ref<Quorvik::Engine::GUIMesh>(Rect("Mesh", holder->transform())->AddComponent<Quorvik::Engine::GUIMesh>());
    return Vantor::Ref<GUIVehiclePoolModel>(pool);
}

// Makes one track position. The level, gift and vehicle rewards are separate roots under the same
// content, so each kind can be switched without touching the others.
GUIElementMonthlyProgressItem* Item(const std::string& name, Vantor::Transform* parent) {
    auto* item = Rect(name, parent)->AddComponent<GUIElementMonthlyProgressItem>();
    item->content = Part("Content", item->transform());
    Vantor::Transform* content = item->content->transform();
    item->commonPassed = Part("CommonPassed", content, false);
    item->commonShade = Part("CommonShade", content, false);
    item->rootLevel = Part("RootLevel", content, false);
    item->levelTextNumber = Text("LevelNumber", item->rootLevel->transform());
    auto* reward = Rect("LevelReward", item->rootLevel->transform())->AddComponent<GUIRewardValue>();
    reward->rootValues = Part("Values", reward->transform());
    reward->rootEffects = Part("Effects", reward->transform());
    // The enum name serves both as the object's name and as the counter's type, so renaming a
    // money type changes both together.
    for (MoneyType type : {MoneyType::Coins, MoneyType::Tickets, MoneyType::Cups, MoneyType::Monthly}) {
        auto* counter = Rect(Quorvik::Engine::EnumUtils::Name(type), reward->rootValues->transform())->AddComponent<GUIMoney>();
        counter->type = Quorvik::Engine::EnumUtils::Name(type);
        counter->text = Text("Text", counter->transform());
    }
    // Called by hand and only once the counters are in place, so anything this hook reads from the
    // hierarchy is complete.
    reward->OnEditorBeforeSerialize();
    item->levelRewardValue = Vantor::Ref<GUIRewardValue>(reward);
    item->rootRewardGift = Part("RootRewardGift", content, false);
    // A picture per gift of the shipped track.
    for (const char* gift : {"gift_small", "gift_big"}) {
        // The object's name gets a prefix, but the identifier stays bare: the first picture is
        // named Gift_gift_small and identified as gift_small.
        auto* picture = Rect(std::string("Gift_") + gift, item->rootRewardGift->transform())->AddComponent<ItemIdentifier>();
        picture->identifier = gift;
        // Each picture starts hidden, so none shows until one is activated.
        picture->sceneObject()->SetActive(false);
        item->guiRewardGifts.emplace_back(picture);
    }
    item->rootRewardVehicle = Part("RootRewardVehicle", content, false);
    item->rewardVehicleModel = PoolModel("VehicleModel", item->rootRewardVehicle->transform());
    return item;
}

}  // namespace

void GUIMonthlyViews::Monthly(GUIPopupMonthly& popup) {
    Vantor::Transform* at = popup.transform();
    auto* progress = Rect("ElementProgress", at)->AddComponent<GUIElementMonthlyProgress>();
    // Names count from 1 and the list from 0: Item1 is guiItems[0] and Item5 is guiItems[4].
    for (int i = 1; i <= 5; ++i) progress->guiItems.emplace_back(Item("Item" + std::to_string(i), progress->transform()));
    popup.elementProgress = Vantor::Ref<GUIElementMonthlyProgress>(progress);
    auto* rewards = Rect("ElementRewards", at)->AddComponent<GUIElementMonthlyRewardsBar>();
    // The bar is an object of its own below the rewards, and its fill is a child of the bar, not
    // of the rewards.
    auto* bar = Rect("Bar", rewards->transform())->AddComponent<Quorvik::Engine::GUIBar>();
    bar->fill = Part("Fill", bar->transform());
    rewards->guiBar = Vantor::Ref<Quorvik::Engine::GUIBar>(bar);
    rewards->vehicle = PoolModel("Vehicle", rewards->transform());
    // As with the track items, Gift1 lands at index 0. Each gift has separate contents for
    // available and claimed, both under the gift itself.
    for (int i = 1; i <= 3; ++i) {
        auto* gift = Rect("Gift" + std::to_string(i), rewards->transform())->AddComponent<GUIGiftReward>();
        gift->textRequirement = Text("Requirement", gift->transform());
        gift->contentAvailable = Part("ContentAvailable", gift->transform(), false);
        gift->contentClaimed = Part("ContentClaimed", gift->transform(), false);
        rewards->giftsItems.emplace_back(gift);
    }
    popup.elementRewards = Vantor::Ref<GUIElementMonthlyRewardsBar>(rewards);
    popup.vehicleModel = PoolModel("VehicleModel", at);
    popup.rootTimerMonths = Part("RootTimerMonths", at, false);
    // The text is a child of the timer's root, so hiding the root hides the text with it; the
    // level timer below is built the same way.
    popup.textTimerMonths = Text("TextTimerMonths", popup.rootTimerMonths->transform());
    popup.rootLevelButtons = Part("RootLevelButtons", at, false);
    // The four level buttons share this root, so they can be hidden as a group, while the info and
    // back buttons stay outside it.
    Vantor::Transform* buttons = popup.rootLevelButtons->transform();
    popup.buttonPlay = Button("ButtonPlay", buttons, "button_play");
    popup.buttonBuy = Button("ButtonBuy", buttons, "");
    // Needs the buy button from the line before as its parent. The popup keeps a reference to this
    // text, so it can change it without searching the button.
    popup.textButtonBuy = Text("Text", popup.buttonBuy->transform());
    popup.buttonAds = Button("ButtonAds", buttons, "button_watch_ad");
    popup.buttonClaim = Button("ButtonClaim", buttons, "button_claim");
    popup.rootLevelTimer = Part("RootLevelTimer", at, false);
    popup.textTimerLevels = Text("TextTimerLevels", popup.rootLevelTimer->transform());
    popup.buttonInfo = Button("ButtonInfo", at, "button_info");
    popup.backButton = Button("ButtonBack", at, "button_close");
}

// Builds one model per entry, in the order given: vehicleModels[i] belongs to types[i], and a type
// listed twice gets two models. An empty list leaves just the label, the empty root and the back
// button.
void GUIMonthlyViews::Info(GUIPopupInfoMonthly& popup, const std::vector<VehicleType>& types) {
    GUIViewParts::Label("Text", popup.transform(), "gui_popup_info_monthly");
    popup.rootVehicles = Part("RootVehicles", popup.transform());
    for (VehicleType type : types) {
        // Each type passed in must have a template, since the model is used right away.
        SceneObject* model = GUIVehicleModelTemplates::Build(type);
        model->transform()->SetParent(popup.rootVehicles->transform(), false);
        // All models start hidden under the same root, so they do not show on top of each other
        // before one is chosen.
        model->SetActive(false);
        popup.vehicleModels.emplace_back(model->GetComponent<GUIVehicleModel>());
    }
    popup.backButton = Button("ButtonBack", popup.transform(), "button_back");
}

/*
 * Builds the garage's screen, cards and popups in code: it creates the objects, adds the
 * components and stores references to them in the fields of the classes that use them. Card
 * assembles one GUIGarageVehicleItem, and Garage fills two grids with such cards. Types supplies a
 * list of vehicle types, and the card, garage and unlock builders take such a list to make one
 * hidden model per entry. Which part is whose child matters, since a card hides a whole group by
 * switching off its container.
 */
#include "Assets/Scripts/GUI/GUIGarageViews.h"

#include "Assets/Scripts/GUI/GUIGarageVehicleItem.h"
#include "Assets/Scripts/GUI/GUIPopupInfoGarage.h"
#include "Assets/Scripts/GUI/GUIPopupMeetVehicle.h"
#include "Assets/Scripts/GUI/GUIPopupVehicleUnlock.h"
#include "Assets/Scripts/GUI/GUIScreenGarage.h"
#include "Assets/Scripts/GUI/GUIVehicleModelTemplates.h"
#include "Assets/Scripts/GUI/GUIViewParts.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/GUI/Colorize/ColorizeAssets.h"
#include "Runtime/Engine/GUI/Colorize/ColorizeColor.h"
#include "Runtime/Engine/GUI/Colorize/GUIColorizeGroup.h"
#include "Runtime/Engine/GUI/Colorize/GUIColorizeImage.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/UI/CanvasRenderer.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RectTransform.h"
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

// A model per type under the parent, all hidden.
void Models(Vantor::Transform* parent, const std::vector<VehicleType>& types, GUIVehicleModelExtension::List& list) {
    // The list follows the order of `types`, and a type named twice gets two models.
    for (VehicleType type : types) {
        SceneObject* model = GUIVehicleModelTemplates::Build(type);
        model->transform()->SetParent(parent, false);
        model->SetActive(false);
        list.emplace_back(model->GetComponent<GUIVehicleModel>());
    }
}

// The currency is stored on the component as the enum's name, not as its value.
Vantor::Ref<GUIMoney> Money(const std::string& name, Vantor::Transform* parent, MoneyType type) {
    SceneObject* object = Rect(name, parent);
    object->AddComponent<Vantor::RichText>();
    auto* money = object->AddComponent<GUIMoney>();
    money->text = Vantor::Ref<GUIText>(object->AddComponent<GUIText>());
    money->text->localeOnAwake = false;
    money->type = Quorvik::Engine::EnumUtils::Name(type);
    return Vantor::Ref<GUIMoney>(money);
}

}  // namespace

std::vector<VehicleType> GUIGarageViews::Types() {
    std::vector<VehicleType> types;
    for (const auto& row : GarageSettings::RuntimeVehicles()) types.push_back(row.type);
    // Without rows in the settings each member of the enum is offered, so an empty table still
    // yields models.
    if (types.empty())
        for (const auto& member : Quorvik::Engine::EnumNames<VehicleType>::Members) types.push_back(member.value);
    return types;
}

GUIGarageVehicleItem* GUIGarageViews::Card(Vantor::Transform* parent, const std::vector<VehicleType>& types) {
    SceneObject* object = Rect("Card", parent);
    // Switched off before the component is added, and returned that way: the item subscribes to
    // its buttons when it is enabled, so they must be in place first. Activating the card is left
    // to the caller.
    object->SetActive(false);
    auto* card = object->AddComponent<GUIGarageVehicleItem>();
    Vantor::Transform* at = object->transform();
    card->backLocked = Part("BackLocked", at, false);
    card->backAvailable = Part("BackAvailable", at, false);
    card->backEquipped = Part("BackEquipped", at, false);
    card->backSelected = Part("BackSelected", at, false);
    card->textHeader = Text("TextHeader", at);
    card->rootImages = Part("RootImages", at);
    // Each card has its own model for each type, since a later Prepare may give it a vehicle of
    // another type.
    Models(card->rootImages->transform(), types, card->vehicleModels);
    card->contentLocked = Part("ContentLocked", at, false);
    card->contentAvailable = Part("ContentAvailable", at, false);
    // The condition or price is the open button's label.
    card->buttonOpen = Button("ButtonOpen", card->contentLocked->transform(), "");
    // Label and button both hang below ContentLocked, so the card of an opened vehicle hides them
    // although SetupCost leaves the button itself active.
    card->textConditions = Text("TextConditions", card->buttonOpen->transform());
    // The open button's tint: its image takes the shipped colour preset's colour of the state.
    SceneObject* open = card->buttonOpen->sceneObject();
    // The card keeps a reference to this group only, and the group lists the tint; the state name
    // chosen in SetupCost is applied to the group.
    auto* group = open->AddComponent<Quorvik::Engine::GUIColorizeGroup>();
    open->AddComponent<Vantor::Image>();
    open->AddComponent<Quorvik::Engine::GUIImage>();
    auto* tint = open->AddComponent<Quorvik::Engine::GUIColorizeImage>();
    Quorvik::Engine::ColorizeAssets::Register();
    // A preset that fails to load is left out, and the rest of the button is still built.
    if (auto preset = Vantor::Resources::Load<Quorvik::Engine::ColorizeColor>(OpenPreset)) tint->settings.push_back(std::move(preset));
    // Called by hand because the object is made in code, and only after the preset is in the
    // settings, so that the hook sees it.
    tint->OnEditorBeforeSerialize();
    group->colorizes.emplace_back(tint);
    card->buttonOpenColorize = Vantor::Ref<Quorvik::Engine::GUIColorizeAbstract>(group);
    card->buttonEquip = Button("ButtonEquip", card->contentAvailable->transform(), "button_equip");
    card->buttonUnequip = Button("ButtonUnequip", card->contentAvailable->transform(), "button_unequip");
    card->buttonSelect = Button("ButtonSelect", at, "button_select");
    SceneObject* badge = Rect("NotificationBadge", at);
    // Off until SetupNotification finds a vehicle on the card and turns it on.
    badge->SetActive(false);
    auto* mark = badge->AddComponent<GUINotificationTemp>();
    mark->content = Part("Content", badge->transform(), false);
    card->notificationBadge = Vantor::Ref<GUINotificationTemp>(mark);
    // The badge's own rect is what NoticeVisible measures, so the whole 40 by 40 square has to lie
    // inside the viewport.
    card->rectNotice = Vantor::Ref<RectTransform>(badge->GetComponent<RectTransform>());
    card->rectNotice->SetSizeDelta({40.0f, 40.0f});
    card->noticeTime = NoticeTime;
    return card;
}

// Builds both grids up front with `cards` cards each. Ten cards and eight types make 2 times 10
// times 8, or 160, card models, plus 8 for the selected view, so both numbers weigh on the cost of
// opening.
void GUIGarageViews::Garage(GUIScreenGarage& screen, int32_t cards, const std::vector<VehicleType>& types) {
    Vantor::Transform* at = screen.transform();
    screen.textEquipped = Text("TextEquipped", at);
    screen.buttonInfo = Button("ButtonInfo", at, "button_info");
    screen.contentSelected = Part("ContentSelected", at);
    screen.textSelected = Text("TextSelected", screen.contentSelected->transform());
    Models(screen.contentSelected->transform(), types, screen.guiSelectedModel);
    // The scrolling area spans both grids: every card lies wholly inside it.
    screen.viewport = Part("Viewport", at);
    // The cards are not given this rect here; until their Viewport method receives one,
    // NoticeVisible stays false for them.
    screen.viewport->SetSizeDelta({100000.0f, 100000.0f});
    Vantor::Transform* view = screen.viewport->transform();
    const auto grid = [&](const std::string& name, Vantor::Ref<RectTransform>& content, Vantor::Ref<RectTransform>& holder,
                          GUIScreenGarage::Cards& list) {
        content = Part("Content" + name, view, false);
        holder = Part("Grid" + name, content->transform());
        // A count of zero or less adds no cards, and the grid is built empty.
        for (int32_t i = 0; i < cards; ++i) list.emplace_back(Card(holder->transform(), types));
    };
    grid("Collection", screen.contentCollection, screen.gridCollection, screen.guiVehiclesCollection);
    grid("Available", screen.contentAvailable, screen.gridAvailable, screen.guiVehiclesAvailable);
}

// No reference to the label is kept; the popup is handed its back button alone.
void GUIGarageViews::InfoGarage(GUIPopupInfoGarage& popup) {
    GUIViewParts::Label("TextInfo", popup.transform(), "gui_popup_info_garage");
    popup.backButton = Button("ButtonBack", popup.transform(), "button_back");
}

// Fills the popup's fields with the two bank labels, the model holder, the buttons and the opening
// effect. A part added to the popup needs its object made and its field set here as well.
void GUIGarageViews::Meet(GUIPopupMeetVehicle& popup) {
    Vantor::Transform* at = popup.transform();
    popup.guiBankCoins = Money("BankCoins", at, MoneyType::Coins);
    popup.guiBankTickets = Money("BankTickets", at, MoneyType::Tickets);
    SceneObject* holder = Rect("VehicleModel", at);
    auto* pool = holder->AddComponent<GUIVehiclePoolModel>();
    // The pool gets two sibling children, this root and the mesh element below, so the drawing
    // element is not itself a child of the root.
    pool->root = Part("Root", holder->transform());
    // The model's meshes batched into one and drawn by the element's own canvas renderer.
    SceneObject* drawn = Rect("Mesh", holder->transform());
    drawn->AddComponent<Vantor::CanvasRenderer>();
    pool->mesh = Vantor::Ref<Quorvik::Engine::GUIMesh>(drawn->AddComponent<Quorvik::Engine::GUIMesh>());
    popup.vehicleModel = Vantor::Ref<GUIVehiclePoolModel>(pool);
    popup.freeButton = Button("ButtonFree", at, "button_free");
    popup.buyButton = Button("ButtonBuy", at, "");
    // The label is a child of the buy button but has its own field, so the popup can reach the
    // text without searching for it.
    popup.buyButtonText = Text("Text", popup.buyButton->transform());
    popup.claimButton = Button("ButtonClaim", at, "button_claim");
    popup.notNowButton = Button("ButtonNotNow", at, "button_not_now");
    // The animation sits on the button's own object, not on a wrapper around it.
    popup.animationButtonNotNow = Vantor::Ref<Quorvik::Engine::CurveAnimation>(
        popup.notNowButton->sceneObject()->AddComponent<Quorvik::Engine::CurveAnimation>());
    SceneObject* effect = Rect("EffectOpen", at);
    effect->AddComponent<Vantor::CanvasRenderer>();
    popup.effectOpen = Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem>(
        effect->AddComponent<Quorvik::Engine::GUIEffectParticleSystem>());
    // Its back button closes it without taking the vehicle.
    popup.backButton = Button("ButtonBack", at, "button_back");
}

void GUIGarageViews::Unlock(GUIPopupVehicleUnlock& popup, const std::vector<VehicleType>& types) {
    // The models get a holder of their own, apart from the back button, which hangs directly below
    // the popup.
    Models(Part("Models", popup.transform())->transform(), types, popup.vehicleModels);
    popup.backButton = Button("ButtonBack", popup.transform(), "button_back");
}

/*
 * Runs a garage card: it draws one vehicle, forwards button presses as static card events and
 * times how long the "new" mark is in view. Prepare stores the vehicle and Setup draws it;
 * SetupCost and SetupNotification can redo their own parts alone. Between enable and disable the
 * card listens to its buttons, the garage and the bank, and redraws from the stored pointer. That
 * pointer is raw, so the vehicle must stay alive until the card gets another or is disabled.
 */
#include "Assets/Scripts/GUI/GUIGarageVehicleItem.h"

#include <array>

#include "Assets/Scripts/GUI/Records/ShopOpenEventData.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Runtime/Engine/Profile/IProfileBank.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/SceneObject.h"

using Quorvik::Engine::GUIButton;
using Quorvik::Engine::GUIExtensions;

namespace {

void Show(const Vantor::Ref<Vantor::RectTransform>& rect, bool shown) { GUIExtensions::GuiSetActive(rect.get(), shown); }

// SetActive is called only on a real change, while the interact flag is written each time, also
// for a hidden button.
void ShowButton(const Vantor::Ref<GUIButton>& button, bool shown, bool interact) {
    GUIButton* at = button.get();
    if (at == nullptr) return;
    if (at->sceneObject()->activeSelf() != shown) at->sceneObject()->SetActive(shown);
    at->Interact(interact);
}

// The mark is keyed by the type's name, so two cards of one type share one seen state.
std::string Key(const ProfileGarageVehicle& vehicle) { return Quorvik::Engine::EnumUtils::Name(vehicle.Type()); }

// Raised with the card's vehicle; the raise works on a snapshot, so a handler may refill the card.
void Raise(GUIGarageVehicleItem::CardEvent& event, GUIGarageVehicleItem* card, ProfileGarageVehicle* vehicle) {
    event.Raise(card, vehicle);
}

}  // namespace

// The scene references and the notice time are copied one by one; a field added to the class must
// be added here too if clones need it.
GUIGarageVehicleItem::GUIGarageVehicleItem(const GUIGarageVehicleItem& other)
    : GUIPoolItem(other),
      textHeader(other.textHeader),
      textConditions(other.textConditions),
      rootImages(other.rootImages),
      vehicleModels(other.vehicleModels),
      backLocked(other.backLocked),
      backAvailable(other.backAvailable),
      backEquipped(other.backEquipped),
      backSelected(other.backSelected),
      contentLocked(other.contentLocked),
      contentAvailable(other.contentAvailable),
      buttonOpen(other.buttonOpen),
      buttonOpenColorize(other.buttonOpenColorize),
      buttonEquip(other.buttonEquip),
      buttonUnequip(other.buttonUnequip),
      buttonSelect(other.buttonSelect),
      notificationBadge(other.notificationBadge),
      rectNotice(other.rectNotice),
      noticeTime(other.noticeTime) {}

GUIGarageVehicleItem::~GUIGarageVehicleItem() { Unlisten(); }

GUIGarageVehicleItem::Event GUIGarageVehicleItem::OnLifecycleAwake() {
    // Adds frame updates to the base's events; OnEventUpdate uses them to time the mark.
    return GUIPoolItem::OnLifecycleAwake() | Event::Update;
}

void GUIGarageVehicleItem::OnEditorBeforeSerialize() {
    GUIPoolItem::OnEditorBeforeSerialize();
    // A list that is already filled is kept as it is.
    if (!vehicleModels.empty() || rootImages.get() == nullptr) return;
    for (auto* model : rootImages->sceneObject()->GetComponentsInChildren<GUIVehicleModel>(true))
        vehicleModels.emplace_back(model);
}

void GUIGarageVehicleItem::OnLifecycleEnable(bool refresh) {
    GUIPoolItem::OnLifecycleEnable(refresh);
    Listen();
    // A vehicle prepared while the card was off is drawn here; with none, this gives the locked
    // look.
    Setup(profile);
    // The selection does not survive a disable or an enable, so an owner has to call Select after
    // this.
    Select(false);
}

void GUIGarageVehicleItem::OnLifecycleDisable(bool refresh) {
    Unlisten();
    // Cleared before Setup, because SetupNotification reads this field and not Setup's argument;
    // in the other order the badge would be switched on again.
    profile = nullptr;
    Setup(nullptr);
    Select(false);
    GUIPoolItem::OnLifecycleDisable(refresh);
}

void GUIGarageVehicleItem::Listen() {
    Unlisten();
    Vantor::Ref<GUIGarageVehicleItem> self(this);
    // Subscribes one handler and records the button, the event chosen and the handle, which
    // Unlisten needs to remove it from the same event. A missing button is skipped.
    const auto on = [&](const Vantor::Ref<GUIButton>& button, bool refused, void (GUIGarageVehicleItem::*handler)()) {
        GUIButton* at = button.get();
        if (at == nullptr) return;
        auto& event = refused ? at->NonClick : at->OnClick;
        buttonHandles.push_back({button, refused, event.Add([self, handler](Vantor::PointerEventData*) {
                                     if (GUIGarageVehicleItem* live = self.get()) (live->*handler)();
                                 })});
    };
    on(buttonOpen, false, &GUIGarageVehicleItem::ButtonOpen_OnClick);
    on(buttonOpen, true, &GUIGarageVehicleItem::ButtonOpen_NonClick);
    on(buttonEquip, false, &GUIGarageVehicleItem::ButtonEquip_OnClick);
    on(buttonUnequip, false, &GUIGarageVehicleItem::ButtonUnequip_OnClick);
    on(buttonUnequip, true, &GUIGarageVehicleItem::ButtonUnequip_NonClick);
    on(buttonSelect, false, &GUIGarageVehicleItem::ButtonSelect_OnClick);
    // Only a card showing the opened vehicle is redrawn; the match is by pointer.
    handleOpen = ProfileGarage::OnOpenVehicle.Add([self](ProfileGarage*, ProfileGarageVehicle* vehicle) {
        if (GUIGarageVehicleItem* live = self.get(); live != nullptr && vehicle != nullptr && vehicle == live->profile)
            live->Setup(live->profile);
    });
    // Redraws without comparing vehicles, so a card whose equip or unequip permission changed as a
    // side effect follows too.
    handleEquip = ProfileGarage::OnEquipChange.Add([self](ProfileGarage*, ProfileGarageVehicle*) {
        if (GUIGarageVehicleItem* live = self.get()) live->Setup(live->profile);
    });
    // A new balance can alter the open button's label, tint and interaction, so only that part is
    // redone.
    handleBank = Quorvik::Engine::IProfileBank::OnValueChange().Add(
        [self](Quorvik::Engine::IProfileBank*, Quorvik::Engine::MoneyValue, Quorvik::Engine::MoneyValue) {
            if (GUIGarageVehicleItem* live = self.get(); live != nullptr && live->profile != nullptr)
                live->SetupCost(live->profile);
        });
}

void GUIGarageVehicleItem::Unlisten() {
    for (const ButtonHandle& held : buttonHandles)
        if (GUIButton* at = held.button.get()) (held.refused ? at->NonClick : at->OnClick).Remove(held.handle);
    buttonHandles.clear();
    ProfileGarage::OnOpenVehicle.Remove(handleOpen);
    ProfileGarage::OnEquipChange.Remove(handleEquip);
    Quorvik::Engine::IProfileBank::OnValueChange().Remove(handleBank);
    // Emptied so that a later call, such as the destructor after a disable, does not present the
    // old handles again.
    handleOpen = handleEquip = handleBank = {};
}

void GUIGarageVehicleItem::Prepare(ProfileGarageVehicle* vehicle) {
    profile = vehicle;
    Setup(vehicle);
}

void GUIGarageVehicleItem::Select(bool value) { Show(backSelected, value); }

// The out parameter is written in both cases, with null for an empty card; the result tells which
// case it is.
bool GUIGarageVehicleItem::Profile(ProfileGarageVehicle*& vehicle) const {
    vehicle = profile;
    return vehicle != nullptr;
}

void GUIGarageVehicleItem::Setup(ProfileGarageVehicle* vehicle) {
    if (vehicle == nullptr) {
        if (auto* text = textHeader.get()) text->Text("");
        if (auto* text = textConditions.get()) text->Text(LocalisationSettings::RequirementVehicleSoon());
        // The open button is shown but keeps the interaction it had; its handlers return early on
        // an empty card.
        ShowButton(buttonOpen, true, buttonOpen.get() != nullptr && buttonOpen->Interact());
        Show(backLocked, true);
        Show(contentLocked, true);
        Show(backAvailable, false);
        Show(backEquipped, false);
        Show(contentAvailable, false);
        SetupNotification();
        return;
    }
    const bool opened = vehicle->IsOpen();
    const bool equipped = vehicle->IsEquipped();
    // Exactly one of the three state backs is asked for: locked when not open, otherwise equipped
    // or available. Open but not equipped gives backAvailable alone, and a vehicle that is not
    // open counts as locked even if it reports being equipped.
    Show(backLocked, !opened);
    Show(contentLocked, !opened);
    Show(backAvailable, opened && !equipped);
    Show(backEquipped, opened && equipped);
    Show(contentAvailable, opened);
    // These two ignore `opened`; in the layout from GUIGarageViews both lie under
    // contentAvailable, which is hidden for an unopened vehicle.
    ShowButton(buttonEquip, !equipped, vehicle->CanGarageEquip());
    ShowButton(buttonUnequip, equipped, vehicle->CanGarageUnequip());
    ShowButton(buttonSelect, true, opened || vehicle->AvailableGarageOpen());
    if (auto* text = textHeader.get()) text->Text(vehicle->FormatName());
    GUIVehicleModelExtension::Model(vehicleModels, vehicle->Type(), true);
    SetupCost(vehicle);
    SetupNotification();
}

void GUIGarageVehicleItem::SetupCost(ProfileGarageVehicle* vehicle) {
    if (vehicle == nullptr) return;
    const bool can = vehicle->CanGarageOpen();
    const bool available = vehicle->AvailableGarageOpen();
    const bool buy = vehicle->AvailableGarageBuy();
    const bool redirect = vehicle->GarageAvailableRequirementRedirect();
    ShowButton(buttonOpen, true, can || redirect);
    // With `available` and `buy` true but `can` and `redirect` false, the card shows the cost,
    // refuses the normal click and gets StateUnreachable. With `available` and `redirect` true but
    // `can` and `buy` false, it shows the requirements, stays clickable and gets StateDefault.
    if (auto* text = textConditions.get())
        text->Text(available && (can || buy) ? vehicle->FormatCost() : vehicle->FormatRequirements());
    const char* state = can || redirect ? StateDefault : available && buy ? StateUnreachable : StateInteractDisabled;
    Quorvik::Engine::ColorizeExtension::ExtUpdateState(buttonOpenColorize.get(), state);
}

// The mark's visibility is rechecked every frame while the vehicle has an unseen mark.
void GUIGarageVehicleItem::SetupNotification() {
    // A refilled card has to earn the full time again; no countdown carries over from one vehicle
    // to the next.
    timerVisible.reset();
    GUINotificationTemp* badge = notificationBadge.get();
    if (profile == nullptr) {
        if (badge != nullptr && badge->sceneObject()->activeSelf()) badge->sceneObject()->SetActive(false);
        hasNotification = false;
        return;
    }
    const std::string key = Key(*profile);
    if (badge != nullptr) {
        if (!badge->sceneObject()->activeSelf()) badge->sceneObject()->SetActive(true);
        badge->Key(key);
    }
    // This flag gates OnEventUpdate, so a card without a mark costs one test per frame.
    hasNotification = NotificationsManager::HasActiveTempNotification(key);
}

// By the vehicle pressed: a press's handlers may have refilled the card with another.
void GUIGarageVehicleItem::MarkSeen(const ProfileGarageVehicle* vehicle) {
    if (vehicle != nullptr) NotificationsManager::SeenTempNotification(Key(*vehicle), true);
}

bool GUIGarageVehicleItem::NoticeVisible() const {
    const Vantor::RectTransform* view = screenViewPort.get();
    const Vantor::RectTransform* notice = rectNotice.get();
    // Without a viewport the mark does not count as visible, so the timer cannot mark it seen and
    // only a press can.
    if (view == nullptr || notice == nullptr) return false;
    std::array<Vantor::Vector3, 4> corners;
    notice->GetWorldCorners(corners);
    const Vantor::Rect bounds = view->rect();
    // One inverse for the four corners: this runs every frame for every marked card.
    const Vantor::Matrix4x4 toView = view->worldToLocalMatrix();
    constexpr float slack = 0.001f;  // a corner on the edge is inside
    for (const Vantor::Vector3& corner : corners) {
        // The corners are moved into the viewport's own space, where its rect is defined, so a
        // scaled or turned viewport is handled too. With xMax at 50, a corner at 50.0005 passes
        // and one at 50.01 fails.
        const Vantor::Vector3 local = toView.MultiplyPoint3x4(corner);
        if (local.x < bounds.xMin() - slack || local.x > bounds.xMax() + slack || local.y < bounds.yMin() - slack ||
            local.y > bounds.yMax() + slack)
            return false;
    }
    return true;
}

void GUIGarageVehicleItem::OnEventUpdate(float, float unscaledDeltaTime) {
    if (!hasNotification) return;
    if (!NoticeVisible()) {
        // Leaving the viewport discards the time gathered, so the stretch in view must be
        // unbroken.
        timerVisible.reset();
        return;
    }
    if (!timerVisible) {
        // The first visible frame only starts the timer. With noticeTime 1 and frames of 0.25
        // seconds, the next four bring it to 0, and the fifth visible frame marks the vehicle
        // seen.
        timerVisible = noticeTime;
        return;
    }
    *timerVisible -= unscaledDeltaTime;
    if (*timerVisible > 0.0f) return;
    timerVisible.reset();
    MarkSeen(profile);
    // Asks the manager again; if the mark is still active, a new countdown can begin.
    SetupNotification();
}

void GUIGarageVehicleItem::ButtonOpen_OnClick() {
    // Kept in a local, because a handler may prepare the card with another vehicle and the later
    // steps must concern the one pressed.
    ProfileGarageVehicle* vehicle = profile;
    if (vehicle == nullptr) return;
    if (vehicle->CanGarageOpen()) {
        Raise(OnOpenClick, this, vehicle);
    } else if (vehicle->GarageAvailableRequirementRedirect() && vehicle->AvailableGarageOpen()) {
        Raise(OnRedirect, this, vehicle);
        Raise(OnSelectClick, this, vehicle);
    }
    // Reached on both branches and also when neither applied: the press itself counts as seeing
    // the mark.
    MarkSeen(vehicle);
}

void GUIGarageVehicleItem::ButtonOpen_NonClick() {
    ProfileGarageVehicle* vehicle = profile;
    if (vehicle == nullptr || !vehicle->AvailableGarageBuy() || !vehicle->AvailableGarageOpen()) return;
    Raise(OnSelectClick, this, vehicle);
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    // The selection has already been raised by now; the shop opens only if the bank cannot cover
    // the cost.
    if (flow != nullptr && !flow->BankEnoughBuy(vehicle->CostOpen()))
        GUIProfileLayer::OpenShopLayer(ShopOpenSource::GarageVehiclePurchaseAttempt, ShopOpenTrigger::InsufficientCurrency);
}

void GUIGarageVehicleItem::ButtonEquip_OnClick() {
    ProfileGarageVehicle* vehicle = profile;
    if (vehicle == nullptr) return;
    Raise(OnEquipClick, this, vehicle);
    // Equipping also selects, after the equip handlers have run; unequipping raises no selection.
    Raise(OnSelectClick, this, vehicle);
}

void GUIGarageVehicleItem::ButtonUnequip_OnClick() {
    if (ProfileGarageVehicle* vehicle = profile) Raise(OnUnequipClick, this, vehicle);
}

void GUIGarageVehicleItem::ButtonUnequip_NonClick() {
    ProfileGarageVehicle* vehicle = profile;
    // The message is for the last equipped vehicle only: with two equipped, a refused press stays
    // silent.
    if (vehicle != nullptr && !vehicle->CanGarageUnequip() && vehicle->GarageVehiclesEquipped() == 1)
        GUIProfileLayer::MessageGarageNeedMinVehicles();
}

void GUIGarageVehicleItem::ButtonSelect_OnClick() {
    ProfileGarageVehicle* vehicle = profile;
    if (vehicle == nullptr) return;
    Raise(OnSelectClick, this, vehicle);
    MarkSeen(vehicle);
}

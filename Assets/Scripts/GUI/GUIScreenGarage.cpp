/*
 * Fills the garage tab from the player's profile and turns card clicks into purchases, equips and
 * redirects. ShowScreen runs Setup, which sorts the profile's vehicles into lists and lays them
 * out on two sets of cards, then picks a card whose vehicle is shown as a model. The card events
 * are static and shared by all cards, so a click must pass Own before it reaches a handler.
 * Handlers other than the select one leave the view alone: the profile's own events bring the new
 * state back through the listeners. Those are added once the show is done and removed as soon as a
 * hide begins.
 */
#include "Assets/Scripts/GUI/GUIScreenGarage.h"

#include <algorithm>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIPopupInfoGarage.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/SceneObject.h"

using Quorvik::Engine::GUIExtensions;

namespace {

constexpr const char* Sender = "GUIScreenGarage";

void ShowRect(const Vantor::Ref<Vantor::RectTransform>& rect, bool shown) { GUIExtensions::GuiSetActive(rect.get(), shown); }

// The cards among the grid's direct children, in child order.
void Collect(const Vantor::Ref<Vantor::RectTransform>& grid, GUIScreenGarage::Cards& cards) {
    // A list that already holds cards is kept as it is, so repeated calls from the editor add no
    // duplicates.
    if (!cards.empty() || grid.get() == nullptr) return;
    Vantor::Transform* at = grid->transform();
    for (int32_t i = 0; i < at->childCount(); ++i)
        if (auto* card = at->GetChild(i)->sceneObject()->GetComponent<GUIGarageVehicleItem>()) cards.emplace_back(card);
}

// Analytics gets the enum name of the vehicle type, not the localised name that the player sees.
std::string Name(const ProfileGarageVehicle& vehicle) { return Quorvik::Engine::EnumUtils::Name(vehicle.Type()); }

}  // namespace

// The event handles are left out on purpose: the destructor passes its handles to Remove, so a
// copy that shared them would cut off the original's listeners. A new scene field has to be added
// to this list by hand, or copies lose it.
GUIScreenGarage::GUIScreenGarage(const GUIScreenGarage& other)
    : GUIAbstractScreen(other),
      textSelected(other.textSelected),
      textEquipped(other.textEquipped),
      buttonInfo(other.buttonInfo),
      viewport(other.viewport),
      contentSelected(other.contentSelected),
      guiSelectedModel(other.guiSelectedModel),
      contentCollection(other.contentCollection),
      gridCollection(other.gridCollection),
      guiVehiclesCollection(other.guiVehiclesCollection),
      contentAvailable(other.contentAvailable),
      gridAvailable(other.gridAvailable),
      guiVehiclesAvailable(other.guiVehiclesAvailable) {}

// The profile, language and card events are static and outlive the screen, so its listeners must
// be taken off here if no hide came first.
GUIScreenGarage::~GUIScreenGarage() { Unlisten(); }

void GUIScreenGarage::OnEditorBeforeSerialize() {
    GUIAbstractScreen::OnEditorBeforeSerialize();
    // Each card list is filled from its own grid, and both are what CheckGrids later measures
    // against the profile.
    Collect(gridCollection, guiVehiclesCollection);
    Collect(gridAvailable, guiVehiclesAvailable);
    // As with the cards, the models are gathered only while the list is empty.
    if (guiSelectedModel.empty() && contentSelected.get() != nullptr)
        for (auto* model : contentSelected->sceneObject()->GetComponentsInChildren<GUIVehicleModel>(true))
            guiSelectedModel.emplace_back(model);
}

void GUIScreenGarage::ShowScreen(Action callback) {
    // Drops the selection of an earlier visit, so the default choice further down starts from
    // nothing.
    SetupSelected(nullptr);
    ProfileGarage* garage = ::ProfileManager::Segment<ProfileGarage>();
    CheckGrids(garage);
    Setup(garage);
    TryShowInfoPopup();
    // This has to follow Setup, because FirstCollection reads the active state and the vehicle of
    // cards that Setup has just laid out. With no equipped vehicle it gives null and the tab opens
    // without a selection.
    if (selectedItem.get() == nullptr)
        SetupSelected(FirstCollection([](const ProfileGarageVehicle& vehicle) { return vehicle.IsEquipped(); }));
    ::AnalyticsManager::GarageOpen();
    // The callback may run after the screen is gone, so it holds a Ref and checks it instead of
    // using this. Listening starts only here, which means card clicks during the show are not
    // handled, and the caller's callback runs either way.
    Vantor::Ref<GUIScreenGarage> self(this);
    GUIAbstractScreen::ShowScreen([self, callback = std::move(callback)] {
        if (GUIScreenGarage* live = self.get()) live->Listen();
        if (callback) callback();
    });
}

void GUIScreenGarage::HideScreen(Action callback) {
    // Listeners go first, so that no click or profile event can rebuild or reselect cards while
    // the screen is hiding.
    Unlisten();
    SetupSelected(nullptr);
    Vantor::Ref<GUIScreenGarage> self(this);
    GUIAbstractScreen::HideScreen([self, callback = std::move(callback)] {
        // The lists and contents are cleared only when the hide has finished, so the cards stay in
        // place until then.
        if (GUIScreenGarage* live = self.get()) live->Setup(nullptr);
        if (callback) callback();
    });
}

// Reports a scene set up with too few cards; it only logs and the show goes on. Each list is
// measured against all the profile's vehicles, not just those it would show now. With 12 vehicles
// and 10 cards in a list the error says 12 are needed and 10 are there, while 12 or more cards
// pass in silence.
void GUIScreenGarage::CheckGrids(const ProfileGarage* garage) const {
    auto* log = Quorvik::Engine::Dev::Log();
    if (garage == nullptr) {
        if (log != nullptr) log->Error(Sender, "ProfileGarage cannot be null!");
        return;
    }
    const auto vehicles = static_cast<int32_t>(garage->Vehicles().size());
    const std::pair<const char*, const Cards*> grids[] = {{"guiVehiclesCollection", &guiVehiclesCollection},
                                                         {"guiVehiclesAvailable", &guiVehiclesAvailable}};
    for (const auto& [name, cards] : grids) {
        const auto count = static_cast<int32_t>(cards->size());
        if (count < vehicles && log != nullptr)
            log->Error(Sender, Quorvik::Engine::StringExtension::ExtFormat("Collection '{0}' must contain {1} items! (Actual={2})",
                                                                           {std::string(name), vehicles, count}));
    }
}

void GUIScreenGarage::SetupEquipped(const ProfileGarage* garage) {
    if (garage == nullptr) return;
    if (auto* text = textEquipped.get()) text->Text(FormatUtils::FormatEquippedVehicles(garage->UserEquippedAmount()));
}

// Rebuilds the whole view from the profile, or empties it when garage is null. The three lists
// hold plain pointers borrowed from the profile, so they are cleared first and filled anew on each
// call. The selection is not touched here; callers that need another one call SetupSelected
// afterwards.
void GUIScreenGarage::Setup(ProfileGarage* garage) {
    vehiclesGarage.clear();
    vehiclesCollection.clear();
    vehiclesAvailable.clear();
    if (garage == nullptr) {
        ShowRect(contentCollection, false);
        ShowRect(contentAvailable, false);
        return;
    }
    SetupEquipped(garage);
    for (const auto& vehicle : garage->Vehicles())
        if (vehicle->AvailableInGarage()) vehiclesGarage.push_back(vehicle.get());
    // The collection comes straight from the profile and does not pass the AvailableInGarage
    // filter used for vehiclesGarage.
    for (const auto& vehicle : garage->UserCollection()) vehiclesCollection.push_back(vehicle.get());
    ShowRect(contentCollection, !vehiclesCollection.empty());
    GUIGarageVehicleModelExtension::SetupOrDisable(guiVehiclesCollection, vehiclesCollection);
    GUIGarageVehicleModelExtension::SetupViewport(guiVehiclesCollection, viewport.get());
    // The showroom is what vehiclesGarage holds minus the opened vehicles, so that list must be
    // filled before this loop. If A is open and B is not, and both are available in the garage,
    // vehiclesGarage is A and B while vehiclesAvailable is only B.
    for (ProfileGarageVehicle* vehicle : vehiclesGarage)
        if (!vehicle->IsOpen()) vehiclesAvailable.push_back(vehicle);
    ShowRect(contentAvailable, !vehiclesAvailable.empty());
    GUIGarageVehicleModelExtension::SetupOrDisable(guiVehiclesAvailable, vehiclesAvailable);
    GUIGarageVehicleModelExtension::SetupViewport(guiVehiclesAvailable, viewport.get());
}

// Moves the selection to card, or clears it for null. The old card is deselected before the new
// one is stored, so at most one card is marked at a time. Passing the card that is already
// selected returns at once and redraws nothing.
void GUIScreenGarage::SetupSelected(GUIGarageVehicleItem* card) {
    if (card == selectedItem.get()) return;
    if (GUIGarageVehicleItem* old = selectedItem.get()) old->Select(false);
    selectedItem.reset();
    if (auto* text = textSelected.get()) text->Text("");
    if (card == nullptr) {
        GUIVehicleModelExtension::Disable(guiSelectedModel);
        return;
    }
    selectedItem = Vantor::Ref<GUIGarageVehicleItem>(card);
    card->Select(true);
    // A card without a vehicle is still selected, but the name stays empty and no model is set for
    // it.
    if (ProfileGarageVehicle* vehicle = nullptr; card->Profile(vehicle)) {
        if (auto* text = textSelected.get()) text->Text(vehicle->FormatName());
        GUIVehicleModelExtension::Model(guiSelectedModel, vehicle->Type(), true);
    }
}

void GUIScreenGarage::TryShowInfoPopup() {
    ProfileStatistics* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    // The feature must be open and its whole Garage value still present in the mask of features
    // waiting to be introduced.
    if (statistics == nullptr || !statistics->IsFeatureOpen(FeatureType::Garage) ||
        (statistics->InfoPresentableFeature() & FeatureType::Garage) != FeatureType::Garage)
        return;
    Quorvik::Engine::GUIPopup::Show<GUIPopupInfoGarage>([](GUIPopupInfoGarage* popup) {
        popup->OnShow([] {
            // Toggled once shown, which clears it: the popup comes once.
            if (ProfileStatistics* shown = ::ProfileManager::Segment<ProfileStatistics>())
                shown->InfoPresentableFeature(static_cast<FeatureType>(static_cast<int64_t>(shown->InfoPresentableFeature()) ^
                                                                       static_cast<int64_t>(FeatureType::Garage)));
        });
    });
}

// Searches the collection cards only, never the showroom. Inactive cards are passed over, since a
// list may hold more cards than the player has vehicles. The match function must not be empty, as
// calling an empty std::function throws.
GUIGarageVehicleItem* GUIScreenGarage::FirstCollection(const std::function<bool(const ProfileGarageVehicle&)>& match) const {
    for (const auto& card : guiVehiclesCollection) {
        GUIGarageVehicleItem* at = card.get();
        ProfileGarageVehicle* vehicle = nullptr;
        if (at != nullptr && at->sceneObject()->activeSelf() && at->Profile(vehicle) && match(*vehicle)) return at;
    }
    return nullptr;
}

// Tells whether card belongs to either of this screen's lists. It compares addresses only and does
// not read the card; null is never owned.
bool GUIScreenGarage::Own(const GUIGarageVehicleItem* card) const {
    const auto in = [card](const Cards& cards) {
        return card != nullptr && std::any_of(cards.begin(), cards.end(), [card](const auto& at) { return at.get() == card; });
    };
    return in(guiVehiclesCollection) || in(guiVehiclesAvailable);
}

void GUIScreenGarage::Listen() {
    // Removing the old listeners first keeps a second call from subscribing twice, which would run
    // each handler twice per click.
    Unlisten();
    Vantor::Ref<GUIScreenGarage> self(this);
    if (auto* info = buttonInfo.get())
        handleInfo = info->OnClick.Add([](Vantor::PointerEventData*) { Quorvik::Engine::GUIPopup::Show<GUIPopupInfoGarage>(); });
    handleEquip = ProfileGarage::OnEquipChange.Add([self](ProfileGarage* garage, ProfileGarageVehicle*) {
        if (GUIScreenGarage* live = self.get()) live->SetupEquipped(garage);
    });
    handleOpen = ProfileGarage::OnOpenVehicle.Add([self](ProfileGarage* garage, ProfileGarageVehicle* vehicle) {
        GUIScreenGarage* live = self.get();
        if (live == nullptr || vehicle == nullptr) return;
        // Opening a vehicle can move it from the showroom to the collection, so the cards are laid
        // out again before the search. The card is then found by vehicle type, because the one
        // that was clicked may now show something else. If none matches, the selection is cleared.
        live->Setup(garage);
        const VehicleType type = vehicle->Type();
        live->SetupSelected(live->FirstCollection([type](const ProfileGarageVehicle& at) { return at.Type() == type; }));
    });
    handleLanguage = Quorvik::Engine::LocaleGlobal::OnLanguageChanged.Add([self] {
        if (GUIScreenGarage* live = self.get()) live->Setup(::ProfileManager::Segment<ProfileGarage>());
    });
    using Handler = void (GUIScreenGarage::*)(GUIGarageVehicleItem*, ProfileGarageVehicle*);
    // The order of this table must match the one in Unlisten: handles are stored by position, so
    // the handle at index 2 belongs to OnEquipClick in both.
    const std::pair<GUIGarageVehicleItem::CardEvent*, Handler> events[] = {
        {&GUIGarageVehicleItem::OnSelectClick, &GUIScreenGarage::Card_OnSelectClick},
        {&GUIGarageVehicleItem::OnOpenClick, &GUIScreenGarage::Card_OnOpenClick},
        {&GUIGarageVehicleItem::OnEquipClick, &GUIScreenGarage::Card_OnEquipClick},
        {&GUIGarageVehicleItem::OnUnequipClick, &GUIScreenGarage::Card_OnUnequipClick},
        {&GUIGarageVehicleItem::OnRedirect, &GUIScreenGarage::Card_OnRedirect}};
    for (const auto& entry : events)
        handles.push_back(entry.first->Add([self, handler = entry.second](GUIGarageVehicleItem* card, ProfileGarageVehicle* vehicle) {
            GUIScreenGarage* live = self.get();
            // Handlers rely on this check: they dereference vehicle without testing it again.
            if (live != nullptr && vehicle != nullptr && live->Own(card)) (live->*handler)(card, vehicle);
        }));
}

void GUIScreenGarage::Unlisten() {
    if (auto* info = buttonInfo.get()) info->OnClick.Remove(handleInfo);
    ProfileGarage::OnEquipChange.Remove(handleEquip);
    ProfileGarage::OnOpenVehicle.Remove(handleOpen);
    Quorvik::Engine::LocaleGlobal::OnLanguageChanged.Remove(handleLanguage);
    handleInfo = handleEquip = handleOpen = handleLanguage = {};
    GUIGarageVehicleItem::CardEvent* events[] = {&GUIGarageVehicleItem::OnSelectClick, &GUIGarageVehicleItem::OnOpenClick,
                                                 &GUIGarageVehicleItem::OnEquipClick, &GUIGarageVehicleItem::OnUnequipClick,
                                                 &GUIGarageVehicleItem::OnRedirect};
    // Pairs each handle with its event by index. Before the first Listen, or after an earlier
    // Unlisten, handles is empty and the loop does nothing.
    for (std::size_t i = 0; i < handles.size() && i < std::size(events); ++i) events[i]->Remove(handles[i]);
    handles.clear();
}

void GUIScreenGarage::Card_OnSelectClick(GUIGarageVehicleItem* card, ProfileGarageVehicle*) { SetupSelected(card); }

// The purchase is reported only when the flow controller returns true. The new card layout is not
// made here but in the OnOpenVehicle listener.
void GUIScreenGarage::Card_OnOpenClick(GUIGarageVehicleItem*, ProfileGarageVehicle* vehicle) {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    if (flow != nullptr && flow->BuyOpenVehicle(*vehicle)) ::AnalyticsManager::GarageBuy(Name(*vehicle));
}

// Works like the open click: a refused equip sends no analytics, and the equipped count is
// rewritten by the OnEquipChange listener.
void GUIScreenGarage::Card_OnEquipClick(GUIGarageVehicleItem*, ProfileGarageVehicle* vehicle) {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    if (flow != nullptr && flow->EquipGarageVehicle(*vehicle)) ::AnalyticsManager::GarageEquip(Name(*vehicle));
}

void GUIScreenGarage::Card_OnUnequipClick(GUIGarageVehicleItem*, ProfileGarageVehicle* vehicle) {
    if (GUIProfileLayer* flow = GUIProfileLayer::Instance()) flow->UnequipGarageVehicle(*vehicle);
}

void GUIScreenGarage::Card_OnRedirect(GUIGarageVehicleItem*, ProfileGarageVehicle* vehicle) {
    if (GUIProfileLayer* flow = GUIProfileLayer::Instance()) flow->GarageVehicleRequirementRedirection(*vehicle, nullptr);
}

/*
 * Holds the player's vehicles and decides which can be seen, opened, bought and equipped. New
 * builds one vehicle per settings row from the saved record, and ToData writes them back by name.
 * A vehicle's questions about itself go to the garage it belongs to, which combines the vehicle's
 * access condition with the statistics, the bank and FeatureSections. The checks build on each
 * other, from IsVehicleAvailable through AvailableOpenVehicle to CanOpenVehicle. Changes to a
 * vehicle's state raise an event and then refresh the garage badge.
 */
#include "Assets/Scripts/Profile/ProfileGarage.h"

#include <algorithm>

#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/Profile/FeatureSections.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfilePopups.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/Settings/BundleType.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Helpers/TupleExtension.h"
#include "Runtime/Engine/Locale/LocaleExtension.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Values/EnumUtils.h"

using namespace Quorvik::Engine;

namespace {

constexpr const char* BadgeGarage = "garage";

// A member name exactly: no number, no combination of names.
template <typename T>
bool MemberName(const std::string& text, T& value) {
    return EnumUtils::TryParse(text, value) && EnumUtils::Name(value) == text;
}

}  // namespace

// Vehicles.

std::shared_ptr<ProfileGarageVehicle> ProfileGarageVehicle::New(const GarageSettings::Vehicle& setup, bool opened,
                                                                bool equipped) {
    auto vehicle = std::make_shared<ProfileGarageVehicle>();
    vehicle->setup = setup;
    vehicle->type = setup.type;
    vehicle->opened = opened;
    // A closed vehicle is never created equipped, whatever the record says: opened false with
    // equipped true gives neither.
    vehicle->equipped = opened && equipped;
    return vehicle;
}

std::shared_ptr<DataGarageVehicle> ProfileGarageVehicle::ToData() const {
    return std::make_shared<DataGarageVehicle>(EnumUtils::Name(type), opened, equipped);
}

// Null while the vehicle has no garage to find; the questions below then answer false or 0.
ProfileGarage* ProfileGarageVehicle::Garage() const {
    ProfileGarage* garage = nullptr;
    TrySegment(garage);
    return garage;
}

// Only a vehicle with the Progress condition has a price. The others, and a vehicle without a
// garage, give CostValue::None.
CostValue ProfileGarageVehicle::CostOpen() const { return AvailableGarageBuy() ? setup.CostOpen() : CostValue::None; }

bool ProfileGarageVehicle::AvailableInGarage() const {
    const ProfileGarage* garage = Garage();
    return garage && garage->IsVehicleAvailable(this);
}
bool ProfileGarageVehicle::CanGarageOpen() const {
    const ProfileGarage* garage = Garage();
    return garage && garage->CanOpenVehicle(this);
}
bool ProfileGarageVehicle::AvailableGarageBuy() const {
    const ProfileGarage* garage = Garage();
    return garage && garage->AvailableBuyVehicle(this);
}
bool ProfileGarageVehicle::AvailableGarageOpen() const {
    const ProfileGarage* garage = Garage();
    return garage && garage->AvailableOpenVehicle(this);
}
bool ProfileGarageVehicle::CanGarageEquip() const {
    const ProfileGarage* garage = Garage();
    return garage && garage->CanEquipVehicle(this);
}
bool ProfileGarageVehicle::CanGarageUnequip() const {
    const ProfileGarage* garage = Garage();
    return garage && garage->CanUnequipVehicle(this);
}
int32_t ProfileGarageVehicle::GarageVehiclesEquipped() const {
    const ProfileGarage* garage = Garage();
    return garage ? garage->UserEquippedAmount() : 0;
}
bool ProfileGarageVehicle::GarageAvailableRequirementRedirect() const {
    const ProfileGarage* garage = Garage();
    return garage && garage->GarageVehicleAvailableRedirect(this);
}

std::string ProfileGarageVehicle::FormatName() const {
    // The real name shows once the vehicle is open or its opening condition lets it be opened;
    // until then the locked name stands in.
    if (IsOpen() || AvailableGarageOpen()) return Quorvik::Engine::LocaleExtension::ExtLocale(setup.name);
    return LocalisationSettings::NameVehicleLocked();
}

std::string ProfileGarageVehicle::FormatCost() const {
    const Quorvik::Engine::CostValue cost = CostOpen();
    // With nothing to pay, the button reads as a plain open button instead of showing a price.
    if (cost.IsEmpty()) return LocalisationSettings::LocaleButtonOpen();
    return cost.Format(GUISettings::TextSpriteAsset(), false, false, false);
}

std::string ProfileGarageVehicle::FormatRequirements() const {
    switch (ConditionType()) {
        case AccessCondition::Progress:
            return StringExtension::ExtFormat(LocalisationSettings::RequirementVehicleLevel(), {ConditionValue()});
        case AccessCondition::Season: return LocalisationSettings::RequirementVehicleSeason();
        case AccessCondition::Monthly: return LocalisationSettings::RequirementVehicleMonthly();
        case AccessCondition::Bundle: return LocalisationSettings::RequirementVehicleBundle();
        case AccessCondition::DailyBonus: return LocalisationSettings::RequirementVehicleDaily();
        case AccessCondition::HardmodeBasic:
        case AccessCondition::HardmodeSuper: return LocalisationSettings::RequirementVehicleHardmode();
        case AccessCondition::Leaderboard: {
            // The league is looked up by the vehicle's type, not by its condition value. If no
            // league gives this vehicle, the text is empty.
            LeagueType league{};
            if (!FeatureSections::LeagueOfVehicle(type, league)) return {};
            return StringExtension::ExtFormat(LocalisationSettings::RequirementVehicleLeaderboard(),
                                              {LocalisationSettings::LocaleLeague(league)});
        }
        case AccessCondition::None: return {};
    }
    return {};
}

bool ProfileGarageVehicle::ConditionDate(std::pair<int32_t, int32_t>& pair) const {
    TupleExtension::Pair<int32_t> parsed;
    const bool ok = TupleExtension::ExtTryParseTuple(ConditionValue(), parsed);
    // The pair is written even when the text does not parse, so its numbers mean something only if
    // the result is true.
    pair = {std::get<0>(parsed), std::get<1>(parsed)};
    return ok;
}

// The section.

std::shared_ptr<ProfileGarage> ProfileGarage::New(StackLog&, const std::shared_ptr<DataGarage>& data) {
    auto garage = std::make_shared<ProfileGarage>();
    // An invalid record or one without vehicles counts as no save for the vehicles, and the player
    // gets the default vehicle, open and equipped. With a usable record the default has no special
    // place: a row missing from the record starts closed.
    const bool saved = data && data->IsValid() && !data->vehicles.empty();
    VehicleList vehicles;
    for (const GarageSettings::Vehicle& row : GarageSettings::RuntimeVehicles()) {
        bool opened = false, equipped = false;
        if (saved) {
            const std::string name = EnumUtils::Name(row.type);
            const auto record = std::find_if(data->vehicles.begin(), data->vehicles.end(),
                                             [&](const auto& item) { return item && item->type == name; });
            if (record != data->vehicles.end()) {
                opened = (*record)->opened;
                equipped = (*record)->equipped;
            }
        } else if (row.type == GarageSettings::DefaultVehicle()) {
            opened = equipped = true;
        }
        vehicles.push_back(ProfileGarageVehicle::New(row, opened, equipped));
    }
    // The vehicles must be in the section before the collection is built, because the fallback
    // below reads them through Vehicles().
    garage->AppendItems(vehicles);
    if (data) {
        for (const std::string& name : data->collection) {
            VehicleType type{};
            // A name that is no current vehicle type is skipped, so a vehicle removed from the
            // enumeration does not stop the load.
            if (MemberName(name, type)) garage->collection.push_back(type);
        }
    }
    // With no usable saved collection, the open vehicles form it, in the order of the settings
    // rows.
    if (garage->collection.empty()) {
        for (const auto& vehicle : garage->Vehicles())
            if (vehicle->IsOpen()) garage->collection.push_back(vehicle->Type());
    }
    return garage;
}

std::shared_ptr<DataGarage> ProfileGarage::ToData() const {
    DataList<DataGarageVehicle> vehicles;
    for (const auto& vehicle : Vehicles()) vehicles.push_back(vehicle->ToData());
    std::vector<std::string> names;
    // Names are written and not numbers, as New matches vehicles by name. Renaming a type
    // therefore loses its saved state unless the record is converted.
    for (VehicleType type : collection) names.push_back(EnumUtils::Name(type));
    return std::make_shared<DataGarage>(std::move(vehicles), std::move(names));
}

// Null when the garage has no user or the user lacks the section, so callers test the result
// before they use it.
template <typename T>
T* ProfileGarage::Section() const {
    T* section = nullptr;
    if (User()) User()->TrySegment(section);
    return section;
}

int32_t ProfileGarage::UserEquippedAmount() const {
    const auto& list = Vehicles();
    return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [](const auto& v) { return v->IsEquipped(); }));
}

int32_t ProfileGarage::MeasureOwnedVehicles() const {
    const auto& list = Vehicles();
    return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [](const auto& v) { return v->IsOpen(); }));
}

// The result follows the order of the collection and leaves out types that have no open vehicle.
// It refers to the shared tempCollection, which the next call clears and refills, so a caller that
// needs the list for longer must copy it.
const ProfileGarage::VehicleList& ProfileGarage::UserCollection() {
    tempCollection.clear();
    for (VehicleType type : collection) {
        const auto& list = Vehicles();
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const auto& v) { return v->Type() == type && v->IsOpen(); });
        if (found != list.end()) tempCollection.push_back(*found);
    }
    return tempCollection;
}

bool ProfileGarage::TryGetVehicle(VehicleType type, ProfileGarageVehicle*& vehicle) const {
    for (const auto& item : Vehicles()) {
        if (item->Type() == type) {
            // The pointer is borrowed: the section's list keeps ownership, and the caller must not
            // delete it.
            vehicle = item.get();
            return true;
        }
    }
    vehicle = nullptr;
    return false;
}

bool ProfileGarage::IsVehicleOpen(VehicleType type) const {
    ProfileGarageVehicle* vehicle = nullptr;
    return TryGetVehicle(type, vehicle) && vehicle->IsOpen();
}

// Finds the first vehicle whose Monthly condition carries exactly this identifier. On failure the
// out pointer is set to null, so no earlier vehicle stays in it.
bool ProfileGarage::MonthlyVehicle(const std::string& identifier, ProfileGarageVehicle*& vehicle) const {
    for (const auto& item : Vehicles()) {
        if (item->ConditionType() == AccessCondition::Monthly && item->ConditionValue() == identifier) {
            vehicle = item.get();
            return true;
        }
    }
    vehicle = nullptr;
    return false;
}

bool ProfileGarage::SeasonVehicle(const std::string& identifier, ProfileGarageVehicle*& vehicle) const {
    for (const auto& item : Vehicles()) {
        if (item->ConditionType() == AccessCondition::Season && item->ConditionValue() == identifier) {
            vehicle = item.get();
            return true;
        }
    }
    vehicle = nullptr;
    return false;
}

bool ProfileGarage::IsVehicleAvailable(const ProfileGarageVehicle* vehicle) const {
    if (vehicle == nullptr) return false;
    // An open vehicle stays available without asking FeatureSections, so a player does not lose
    // sight of one already owned. Of the closed ones, only Monthly and Season vehicles can be
    // unavailable.
    if (vehicle->IsOpen()) return true;
    switch (vehicle->ConditionType()) {
        case AccessCondition::Monthly:
        case AccessCondition::Season: return FeatureSections::VehicleAvailable(*this, *vehicle);
        default: return true;
    }
}

bool ProfileGarage::AvailableOpenVehicle(const ProfileGarageVehicle* vehicle) const {
    if (vehicle == nullptr || vehicle->IsOpen() || !IsVehicleAvailable(vehicle)) return false;
    switch (vehicle->ConditionType()) {
        case AccessCondition::Progress:
            if (const auto* statistics = Section<ProfileStatistics>()) {
                int32_t level = 0;
                // The level must be passed, not just equalled: a condition of 20 fails at a
                // progression of 20 and holds from 21. A value that is no number keeps the vehicle
                // closed.
                return StringExtension::ExtTryToInt(vehicle->ConditionValue(), level) &&
                       level < statistics->LevelsProgression();
            }
            return true;
        case AccessCondition::Monthly: return FeatureSections::MonthlyVehicleReached(*this, *vehicle);
        default: return true;
    }
}

// Adds to AvailableOpenVehicle what must hold at this moment, such as a covered price or a bought
// bundle. A bank section is required for every condition, even those without a price.
bool ProfileGarage::CanOpenVehicle(const ProfileGarageVehicle* vehicle) const {
    const auto* bank = Section<ProfileBank>();
    if (!AvailableOpenVehicle(vehicle) || bank == nullptr) return false;
    switch (vehicle->ConditionType()) {
        case AccessCondition::None:
        // CostOpen comes back to this garage through AvailableBuyVehicle, which must therefore not
        // call CanOpenVehicle, or the two would recurse without end.
        case AccessCondition::Progress: return bank->EnoughBuy(vehicle->CostOpen());
        case AccessCondition::Season:
        case AccessCondition::Monthly:
        case AccessCondition::HardmodeBasic:
        case AccessCondition::HardmodeSuper: return FeatureSections::VehicleConditionMet(*this, *vehicle);
        case AccessCondition::Bundle: {
            const auto* statistics = Section<ProfileStatistics>();
            BundleType bundle{}, discounted{};
            if (!statistics || !MemberName(vehicle->ConditionValue(), bundle)) return false;
            // Buying the discounted variant of the bundle counts as much as buying the bundle
            // itself.
            return statistics->BundlePurchased(bundle) ||
                   (BundleTypeExtension::DiscountedBundleType(bundle, discounted) &&
                    statistics->BundlePurchased(discounted));
        }
        // The vehicle is claimable and its presentation is on screen.
        case AccessCondition::Leaderboard:
        case AccessCondition::DailyBonus:
            return FeatureSections::VehicleConditionMet(*this, *vehicle) && ProfilePopups::MeetVehicleActive();
        default: return false;
    }
}

bool ProfileGarage::AvailableBuyVehicle(const ProfileGarageVehicle* vehicle) const {
    // Looks at the condition alone, so it holds before the level is reached and the price can
    // already be shown.
    return vehicle != nullptr && vehicle->ConditionType() == AccessCondition::Progress;
}

bool ProfileGarage::GarageVehicleAvailableRedirect(const ProfileGarageVehicle* vehicle) const {
    // A vehicle that can be opened now needs no redirect, so this test comes before the
    // conditions.
    if (vehicle == nullptr || CanOpenVehicle(vehicle)) return false;
    switch (vehicle->ConditionType()) {
        case AccessCondition::Bundle:
        case AccessCondition::HardmodeBasic:
        case AccessCondition::HardmodeSuper:
        case AccessCondition::Leaderboard: return true;
        case AccessCondition::Monthly:
        case AccessCondition::Season: return FeatureSections::VehicleRedirect(*this, *vehicle);
        default: return false;
    }
}

bool ProfileGarage::CanEquipVehicle(const ProfileGarageVehicle* vehicle) const {
    // With a maximum of 3, this holds at 2 equipped vehicles and fails at 3.
    return Own(vehicle) && vehicle->IsOpen() && UserEquippedAmount() < UserMaxEquippedAmount();
}

bool ProfileGarage::CanUnequipVehicle(const ProfileGarageVehicle* vehicle) const {
    // The last equipped vehicle cannot be taken off: at 2 equipped the answer can be true, at 1 it
    // is false.
    return Own(vehicle) && vehicle->IsOpen() && UserEquippedAmount() > 1;
}

bool ProfileGarage::EquipVehicle(ProfileGarageVehicle* vehicle) {
    if (!Own(vehicle) || !vehicle->IsOpen()) return false;
    vehicle->Equip(true);
    // Raised after the flag is set, so a handler that counts the equipped vehicles gets the new
    // number.
    OnEquipChange.Raise(this, vehicle);
    FeatureSections::UpdateBadge(BadgeGarage);
    return true;
}

bool ProfileGarage::UnequipVehicle(ProfileGarageVehicle* vehicle) {
    // Goes through the full check, so the rule of at least one equipped vehicle also holds for
    // callers that did not ask first.
    if (!CanUnequipVehicle(vehicle)) return false;
    vehicle->Equip(false);
    OnEquipChange.Raise(this, vehicle);
    FeatureSections::UpdateBadge(BadgeGarage);
    return true;
}

// Takes no payment and tests no access condition; it only records the opening. A vehicle that is
// already open returns false, so the event is not raised twice for it.
bool ProfileGarage::OpenVehicle(ProfileGarageVehicle* vehicle) {
    if (!Own(vehicle) || vehicle->IsOpen()) return false;
    vehicle->Open();
    // The type may already be listed, since saved collection names are loaded without regard to
    // whether the vehicle is open. A second entry would show the vehicle twice in UserCollection.
    if (std::find(collection.begin(), collection.end(), vehicle->Type()) == collection.end())
        collection.push_back(vehicle->Type());
    OnOpenVehicle.Raise(this, vehicle);
    FeatureSections::UpdateBadge(BadgeGarage);
    return true;
}

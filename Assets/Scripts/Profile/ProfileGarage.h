#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Profile/ProfileItem.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Vantor/Events/Event.h"

class ProfileGarage;

// One collectable vehicle with its open and equipped marks. The row is copied, so a settings
// import never leaves a vehicle pointing at a replaced row.
class ProfileGarageVehicle : public Quorvik::Engine::ProfileItem {
public:
    static std::shared_ptr<ProfileGarageVehicle> New(const GarageSettings::Vehicle& setup, bool opened, bool equipped);
    virtual std::shared_ptr<DataGarageVehicle> ToData() const;

    VehicleType Type() const { return type; }
    bool IsOpen() const { return opened; }
    bool IsEquipped() const { return equipped; }
    AccessCondition ConditionType() const { return setup.conditionType; }
    const std::string& ConditionValue() const { return setup.conditionValue; }

    void Open() { opened = true; }
    // Only an open vehicle takes the mark.
    void Equip(bool value) {
        if (opened) equipped = value;
    }

    // The row's price for a vehicle that is bought; the empty cost for every other.
    Quorvik::Engine::CostValue CostOpen() const;
    Quorvik::Engine::CostValue SetupCostOpen() const { return setup.CostOpen(); }

    // The section's tests on this vehicle; false (or 0) outside a garage.
    bool AvailableInGarage() const;
    bool CanGarageOpen() const;
    bool AvailableGarageBuy() const;
    bool AvailableGarageOpen() const;
    bool CanGarageEquip() const;
    bool CanGarageUnequip() const;
    int32_t GarageVehiclesEquipped() const;
    bool GarageAvailableRequirementRedirect() const;

    // The row's localised name once the vehicle is open or may be opened, else the locked name.
    std::string FormatName() const;
    // The open-button text for a free vehicle, else the price with the interface's sprites.
    std::string FormatCost() const;
    // The requirement text by condition (the level requirement with the level as {0}, the league
    // requirement with the league's name); empty for None and for a car of no league.
    std::string FormatRequirements() const;
    // The condition value read as "a|b".
    bool ConditionDate(std::pair<int32_t, int32_t>& pair) const;

    GarageSettings::Vehicle setup;
    VehicleType type = VehicleType::YellowSedan;
    bool opened = false;
    bool equipped = false;

private:
    ProfileGarage* Garage() const;
};

// The player's garage: one vehicle per settings row, in row order, and the order in which
// vehicles were collected. The player always keeps at least one vehicle equipped.
class ProfileGarage : public Quorvik::Engine::ProfileSegment {
public:
    using Vehicle = ProfileGarageVehicle;
    using VehicleList = std::vector<std::shared_ptr<ProfileGarageVehicle>>;

    static inline Vantor::Event<ProfileGarage*, ProfileGarageVehicle*> OnEquipChange;
    static inline Vantor::Event<ProfileGarage*, ProfileGarageVehicle*> OnOpenVehicle;

    // From the settings and the saved record (none for a new profile, which gets the default
    // vehicle open and equipped).
    static std::shared_ptr<ProfileGarage> New(Quorvik::Engine::StackLog& stackLog, const std::shared_ptr<DataGarage>& data);
    std::shared_ptr<DataGarage> ToData() const;

    const VehicleList& Vehicles() const { return Items<ProfileGarageVehicle>(); }
    int32_t UserEquippedAmount() const;
    int32_t UserMaxEquippedAmount() const { return static_cast<int32_t>(Vehicles().size()); }
    int32_t MeasureOwnedVehicles() const;
    // The open vehicles in collection order, in the scratch list (valid until the next call).
    const VehicleList& UserCollection();

    bool TryGetVehicle(VehicleType type, ProfileGarageVehicle*& vehicle) const;
    bool IsVehicleOpen(VehicleType type) const;
    bool MonthlyVehicle(const std::string& identifier, ProfileGarageVehicle*& vehicle) const;
    bool SeasonVehicle(const std::string& identifier, ProfileGarageVehicle*& vehicle) const;

    // Whether the garage lists the vehicle.
    bool IsVehicleAvailable(const ProfileGarageVehicle* vehicle) const;
    // Listed, closed and its level or month reached.
    bool AvailableOpenVehicle(const ProfileGarageVehicle* vehicle) const;
    // Ready and its condition met now; a condition that cannot be tested is never met.
    bool CanOpenVehicle(const ProfileGarageVehicle* vehicle) const;
    // The vehicles bought for money: those of a level.
    bool AvailableBuyVehicle(const ProfileGarageVehicle* vehicle) const;
    // Whether the screen should send the player to the feature that unlocks the vehicle.
    bool GarageVehicleAvailableRedirect(const ProfileGarageVehicle* vehicle) const;

    bool CanEquipVehicle(const ProfileGarageVehicle* vehicle) const;
    bool CanUnequipVehicle(const ProfileGarageVehicle* vehicle) const;
    bool EquipVehicle(ProfileGarageVehicle* vehicle);
    bool UnequipVehicle(ProfileGarageVehicle* vehicle);
    // Opens without equipping; false for an open vehicle.
    bool OpenVehicle(ProfileGarageVehicle* vehicle);

    std::vector<VehicleType> collection;
    VehicleList tempCollection;

private:
    bool Own(const ProfileGarageVehicle* vehicle) const { return vehicle != nullptr && vehicle->segment == this; }
    template <typename T>
    T* Section() const;
};

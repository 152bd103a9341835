#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <string>

#include "Assets/Scripts/Profile/AccessCondition.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/VehicleType.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Values/StackLog.h"

// The player's garage section. Until the garage is built it keeps its record as read and answers
// what a board reads: the equipped looks in garage order. A new garage holds one look, the white
// sedan, open and equipped.
class ProfileGarageVehicle;

class ProfileGarage : public Quorvik::Engine::ProfileSegment {
public:
    static std::shared_ptr<ProfileGarage> New(Quorvik::Engine::StackLog& errors, const std::shared_ptr<DataGarage>& data);
    std::shared_ptr<DataGarage> ToData() const;

    virtual std::vector<VehicleType> EquippedVehicles() const { return equipped; }
    // The open vehicles; until the garage comes, the equipped looks are the open ones.
    virtual int32_t MeasureOwnedVehicles() const { return static_cast<int32_t>(equipped.size()); }
    // The vehicles not opened yet that could be opened now; none until the garage's conditions come.
    virtual std::vector<VehicleType> OpenableVehicles() const { return {}; }

    std::vector<VehicleType> equipped;
    std::shared_ptr<DataGarage> record;

    // Least forms of the garage operations bundles use, until the garage lands.
    const std::vector<std::shared_ptr<ProfileGarageVehicle>>& Vehicles() const { return Items<ProfileGarageVehicle>(); }
    bool OpenVehicle(ProfileGarageVehicle* vehicle);
};

// Least form of a garage vehicle: its type, open mark and access condition.
class ProfileGarageVehicle : public Quorvik::Engine::ProfileItem {
public:
    ProfileGarageVehicle(VehicleType type, AccessCondition condition, std::string value, bool opened)
        : type(type), conditionType(condition), conditionValue(std::move(value)), opened(opened) {}
    VehicleType Type() const { return type; }
    bool IsOpen() const { return opened; }
    AccessCondition ConditionType() const { return conditionType; }
    const std::string& ConditionValue() const { return conditionValue; }
    void Open() { opened = true; }

    VehicleType type;
    AccessCondition conditionType;
    std::string conditionValue;
    bool opened = false;
};

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/VehicleType.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Values/StackLog.h"

// The player's garage section. Until the garage is built it keeps its record as read and answers
// what a board reads: the equipped looks in garage order. A new garage holds one look, the white
// sedan, open and equipped.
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
};

#include "Assets/Scripts/Profile/ProfileGarage.h"

#include "Runtime/Engine/Values/EnumUtils.h"

using namespace Quorvik::Engine;

std::shared_ptr<ProfileGarage> ProfileGarage::New(StackLog&, const std::shared_ptr<DataGarage>& data) {
    auto garage = std::make_shared<ProfileGarage>();
    garage->record = data && data->IsValid()
                         ? data
                         : std::make_shared<DataGarage>(
                               DataList<DataGarageVehicle>{std::make_shared<DataGarageVehicle>(
                                   std::string(EnumUtils::Name(VehicleType::WhiteSedan)), true, true)},
                               std::vector<std::string>{});
    for (const auto& vehicle : garage->record->vehicles) {
        VehicleType type{};
        if (vehicle && vehicle->equipped && EnumUtils::TryParse(vehicle->type, type)) garage->equipped.push_back(type);
    }
    return garage;
}

std::shared_ptr<DataGarage> ProfileGarage::ToData() const { return record; }

bool ProfileGarage::OpenVehicle(ProfileGarageVehicle* vehicle) {
    if (!vehicle || vehicle->Segment() != this || vehicle->IsOpen()) return false;
    vehicle->Open();
    return true;
}

#include "App/Trevalo/GarageVerbs.h"

#include <string>
#include <vector>

#include "App/Trevalo/PlayBoard.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileManager.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::CostValue;
using Quorvik::Engine::EnumUtils;

constexpr const char* Usage = "garage [open|buy|equip|unequip VEHICLE]";

std::string Name(const ProfileGarageVehicle& vehicle) { return EnumUtils::Name(vehicle.Type()); }

std::string Price(const CostValue& cost) { return PlayBoard::Money(cost, ", "); }

// What the vehicle waits for, in the terminal's words (the locale texts come with the screens).
std::string Condition(const ProfileGarageVehicle& vehicle) {
    const std::string& value = vehicle.ConditionValue();
    switch (vehicle.ConditionType()) {
        case AccessCondition::None: return "free";
        case AccessCondition::Progress: return "after level " + value;
        case AccessCondition::Season: return "season " + value + " won";
        case AccessCondition::Monthly: return "monthly challenge " + value + " completed";
        case AccessCondition::Bundle: return "bundle " + value + " bought";
        case AccessCondition::HardmodeBasic: return "basic hard-mode reward";
        case AccessCondition::HardmodeSuper: return "super hard-mode reward";
        case AccessCondition::DailyBonus: return "daily gift";
        case AccessCondition::Leaderboard: return "league reward";
    }
    return EnumUtils::Name(vehicle.ConditionType());
}

std::string State(const ProfileGarage& garage, const ProfileGarageVehicle& vehicle) {
    if (vehicle.IsEquipped()) return "equipped";
    if (vehicle.IsOpen()) return "open";
    if (garage.CanOpenVehicle(&vehicle)) return garage.AvailableBuyVehicle(&vehicle) ? "for sale" : "to open";
    return "closed";
}

void List(ProfileGarage& garage, const ProfileBank* bank, std::ostream& out) {
    out << "Garage: " << garage.MeasureOwnedVehicles() << " open, " << garage.UserEquippedAmount() << " equipped";
    if (bank) out << ", coins " << bank->Get(Quorvik::Engine::CurrencyValue::Type("Coins")).Precision();
    out << "\n";
    for (const auto& vehicle : garage.Vehicles()) {
        if (!garage.IsVehicleAvailable(vehicle.get())) continue;
        out << "  " << Name(*vehicle) << " (" << static_cast<int32_t>(vehicle->Type()) << ")  " << State(garage, *vehicle);
        if (!vehicle->IsOpen()) {
            out << "  " << Condition(*vehicle);
            const std::string price = Price(vehicle->CostOpen());
            if (!price.empty()) out << "  price " << price;
        }
        out << "\n";
    }
}

// A member name exactly, or a member's number.
bool Find(ProfileGarage& garage, const std::string& text, ProfileGarageVehicle*& vehicle) {
    VehicleType type{};
    vehicle = nullptr;
    if (!EnumUtils::TryParse(text, type)) return false;
    const std::string name = EnumUtils::Name(type);
    if (name != text && std::to_string(static_cast<int32_t>(type)) != text) return false;
    if (name == std::to_string(static_cast<int32_t>(type))) return false;  // a number of no member
    return garage.TryGetVehicle(type, vehicle);
}

// The flow controller's buy-and-open: the condition met and the price covered, then the vehicle
// is opened and its price taken with the garage's source.
void Open(ProfileGarage& garage, ProfileBank* bank, ProfileGarageVehicle& vehicle, bool buy, std::ostream& out) {
    const std::string name = Name(vehicle);
    const CostValue cost = vehicle.CostOpen();
    if (vehicle.IsOpen()) {
        out << name << " is already open\n";
    } else if (buy != garage.AvailableBuyVehicle(&vehicle)) {
        out << name << (buy ? " is not sold: garage open " : " is sold: garage buy ") << name << "\n";
    } else if (!garage.AvailableOpenVehicle(&vehicle) || !garage.CanOpenVehicle(&vehicle)) {
        if (garage.AvailableOpenVehicle(&vehicle) && bank && !bank->EnoughBuy(cost))
            out << name << " costs " << Price(cost) << ": not enough in the bank\n";
        else out << name << " is not open yet: " << Condition(vehicle) << "\n";
    } else if (bank == nullptr || !bank->EnoughBuy(cost) || !garage.OpenVehicle(&vehicle)) {
        out << name << " can't be opened\n";
    } else {
        if (!cost.IsEmpty() && bank->Buy(cost, "garage_open_" + name)) ::ProfileManager::UpdateTaskSpendMoney(cost);
        out << "Opened " << name << (cost.IsEmpty() ? std::string() : " for " + Price(cost)) << "\n";
    }
}

void Equip(ProfileGarage& garage, ProfileGarageVehicle& vehicle, bool equip, std::ostream& out) {
    const std::string name = Name(vehicle);
    if (!vehicle.IsOpen()) {
        out << name << " is not open\n";
    } else if (vehicle.IsEquipped() == equip) {
        out << name << (equip ? " is already equipped\n" : " is not equipped\n");
    } else if (equip ? garage.CanEquipVehicle(&vehicle) && garage.EquipVehicle(&vehicle)
                     : garage.UnequipVehicle(&vehicle)) {
        out << name << (equip ? " equipped" : " unequipped") << "; the cars wear it from the next level\n";
    } else if (!equip) {
        out << "The garage needs at least one vehicle equipped\n";
    } else {
        out << name << " can't be equipped\n";
    }
}

void Garage(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    std::ostream& out = context.out;
    ProfileGarage* garage = Quorvik::Engine::ProfileManager::Segment<ProfileGarage>();
    if (garage == nullptr) {
        out << "No garage in the profile\n";
        return;
    }
    ProfileBank* bank = Quorvik::Engine::ProfileManager::Segment<ProfileBank>();
    if (args.size() == 1) {
        List(*garage, bank, out);
        return;
    }
    const std::string& action = args[1];
    const bool known = action == "open" || action == "buy" || action == "equip" || action == "unequip";
    if (!known || args.size() != 3) {
        out << "Bad garage command, use " << Usage << "\n";
        return;
    }
    ProfileGarageVehicle* vehicle = nullptr;
    if (!Find(*garage, args[2], vehicle)) {
        out << "No vehicle <" << args[2] << "> in the garage\n";
        return;
    }
    if (action == "open" || action == "buy") Open(*garage, bank, *vehicle, action == "buy", out);
    else Equip(*garage, *vehicle, action == "equip", out);
}

}  // namespace

void RegisterGarageVerbs() { PlayVerbs::Add("garage", Usage, Garage); }

}  // namespace Trevalo

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"
#include "Assets/Scripts/Profile/Settings/AccessCondition.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Values/CostValue.h"

// The garage's tuning (sheet "GARAGE"): every collectable vehicle in display order with its
// unlock condition and price, and the remote vehicle configuration, which no game rule reads.
class GarageSettings : public AbstractSettings {
public:
    using Line = Quorvik::Engine::SettingValue::Line;
    using SheetLine = Quorvik::Engine::SettingAsset::IImportSheetTableLine;

    struct Vehicle : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "GarageSettings+Vehicle";
        VehicleType type = VehicleType::YellowSedan;
        AccessCondition conditionType = AccessCondition::None;
        std::string conditionValue;
        MoneyType costType = MoneyType::None;
        int32_t costValue = 0;
        std::string name;
        // Accepted only when all six cells parse.
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Vehicle>& table);
        // One amount of costType; empty for a currency that is not registered.
        Quorvik::Engine::CostValue CostOpen() const;
    };
    struct VehicleConfigJson : Quorvik::Engine::SettingValue,
                               Quorvik::Engine::SettingAsset::ImportBundleJsonOf<VehicleConfigJson> {
        static constexpr const char* FullTypeName = "GarageSettings+VehicleConfigJson";
        std::string color;
        Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::PrefsSync; }
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<VehicleConfigJson>& table);
    };

    Quorvik::Engine::SettingValue::Array<Vehicle> vehicles;
    Quorvik::Engine::SettingValue::Object<VehicleConfigJson> config;

    static bool RegisterTypes();

    static const std::vector<Vehicle>& RuntimeVehicles();
    static const VehicleConfigJson& RuntimeConfig();
    // The look every board element takes when the garage gives none.
    static VehicleType DefaultVehicle() { return VehicleType::WhiteSedan; }
    // The vehicle model widgets map a type through this; every type stands for itself.
    static VehicleType RemoteVehicle(VehicleType type) { return type; }
    // The type of the first Monthly row of that value; false and YellowSedan without one.
    static bool VehicleMonthly(const std::string& identifier, VehicleType& type);
    // The "a|b" pair of the last Monthly row of that type; (0, 0) without one or unreadable.
    static std::pair<int32_t, int32_t> DateMonthlyVehicle(VehicleType type);

    void ImportBundle(const Quorvik::Engine::ISettingBundle& bundle) override;
    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    std::string SettingsType() override { return "GarageSettings"; }

protected:
    void SettingsMembers(Members& members) override;
};

/*
 * Fills the garage's vehicle rows from the sheet and its configuration from a bundle, then answers
 * questions about them through static getters. The two Monthly lookups both go through
 * RuntimeVehicles but search from opposite ends, so with several matching rows they may settle on
 * different ones. Both imports pass on to AbstractSettings after doing their own part.
 */
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"

#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Helpers/TupleExtension.h"
#include "Runtime/Engine/Json/JsonEnum.h"

using namespace Quorvik::Engine;
using L = LineExtension;

bool GarageSettings::Vehicle::TryParse(const Line& line, const std::string&, int32_t) {
    // Reads from a copy, since the line is const and each ExtLineFirst call takes the next cell
    // off it. The && chain thus fixes the column order, and after a failure the fields already
    // read keep their new values.
    Line r = line;
    return L::ExtLineFirst(&r, type) && L::ExtLineFirst(&r, conditionType) && L::ExtLineFirst(&r, conditionValue) &&
           L::ExtLineFirst(&r, costType) && L::ExtLineFirst(&r, costValue) && L::ExtLineFirst(&r, name);
}

void GarageSettings::Vehicle::JsonFields(JsonAttribute::Table<Vehicle>& t) {
    t.Json<JsonEnum<VehicleType>>("type", &Vehicle::type);
    t.Json<JsonEnum<AccessCondition>>("conditionType", &Vehicle::conditionType);
    t.Json("conditionValue", &Vehicle::conditionValue);
    t.Json<JsonEnum<MoneyType>>("costType", &Vehicle::costType);
    t.Json("costValue", &Vehicle::costValue);
    t.Json("name", &Vehicle::name);
}

CostValue GarageSettings::Vehicle::CostOpen() const { return CostValue::New({MoneyValue::New(costType, costValue)}); }

void GarageSettings::VehicleConfigJson::JsonFields(JsonAttribute::Table<VehicleConfigJson>& t) {
    t.Json("color", &VehicleConfigJson::color);
}

bool GarageSettings::RegisterTypes() {
    // A local static is initialised once, on the first call; later calls return the stored result.
    // The base is registered first because Register names it as the parent.
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<GarageSettings, AbstractSettings>("GarageSettings", "GarageSettings");
    }();
    return once;
}

void GarageSettings::SettingsMembers(Members& m) {
    m.emplace_back("vehicles", &vehicles);
    m.emplace_back("config", &config);
    AbstractSettings::SettingsMembers(m);
}

const std::vector<GarageSettings::Vehicle>& GarageSettings::RuntimeVehicles() {
    return SettingAsset::SettingsValue<GarageSettings>([](GarageSettings& a) -> auto& { return a.vehicles; },
                                                       CodeType::Local);
}

const GarageSettings::VehicleConfigJson& GarageSettings::RuntimeConfig() {
    return SettingAsset::SettingsValue<GarageSettings>([](GarageSettings& a) -> auto& { return a.config; },
                                                       CodeType::Local);
}

bool GarageSettings::VehicleMonthly(const std::string& identifier, VehicleType& type) {
    for (const Vehicle& row : RuntimeVehicles()) {
        if (row.conditionType == AccessCondition::Monthly && row.conditionValue == identifier) {
            type = row.type;
            return true;
        }
    }
    // YellowSedan is a real vehicle too, so the return value alone tells a miss from a hit.
    type = VehicleType::YellowSedan;
    return false;
}

std::pair<int32_t, int32_t> GarageSettings::DateMonthlyVehicle(VehicleType type) {
    const auto& rows = RuntimeVehicles();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->type != type || it->conditionType != AccessCondition::Monthly) continue;
        TupleExtension::Pair<int32_t> pair;
        // A condition value "3|7" gives (3, 7). If this row cannot be read the search ends here;
        // earlier Monthly rows of the type are not tried.
        if (!TupleExtension::ExtTryParseTuple(it->conditionValue, pair)) return {0, 0};
        return {std::get<0>(pair), std::get<1>(pair)};
    }
    return {0, 0};
}

void GarageSettings::ImportBundle(const ISettingBundle& bundle) {
    ImportBundleJson(bundle, "vehicle_config", config);
    AbstractSettings::ImportBundle(bundle);
}

void GarageSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    // The group serves as a presence test, while the table is read from the whole sheet by its
    // key. Without a GARAGE group the vehicles stay as they were.
    if (sheet.GroupSheet("GARAGE", group) && group) ImportSheetTableAsLine(sheet, Key("GARAGE", "VEHICLES"), vehicles);
    AbstractSettings::ImportSheet(sheet);
}

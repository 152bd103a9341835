/*
 * Gives each vehicle a fixed number, a text name and a test for the season group. The name table
 * carries the text under which a vehicle is saved, while IsSeason looks at the number alone. A new
 * vehicle therefore needs both an enum value and a name entry, and the number chosen for it
 * decides whether it counts as seasonal.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

// Garage vehicle looks; saved and read by member name. Member 110 starts with the Cyrillic
// capital Es (U+0421), as saved records carry it.
enum class VehicleType : int32_t {
    // Values are written out because the numbering has gaps. The first five colours line up across
    // bodies: BlueSedan is 1, BlueUniversal 11 and BluePickup 61. The pattern ends at WhiteSedan,
    // since 15 is unused and 65 is MuscleRed, so a body cannot be derived by adding an offset for
    // every sedan.
    YellowSedan = 0, BlueSedan = 1, GreenSedan = 2, RedSedan = 3, PinkSedan = 4, WhiteSedan = 5,
    YellowUniversal = 10, BlueUniversal = 11, GreenUniversal = 12, RedUniversal = 13, PinkUniversal = 14,
    YellowPickup = 60, BluePickup = 61, GreenPickup = 62, RedPickup = 63, PinkPickup = 64, MuscleRed = 65,
    ChevPickup = 97, Lego = 98, Leopard = 99, NKPDCar = 100, PoliceCar = 101, TaxiCar = 102, FirePickup = 103,
    HippieBus = 104, CyberTruck = 105, RaceCar = 106, RoadsterCar = 107, SelikaCar = 108, VareshCar = 109,
    // A search typed with a Latin C does not find the first member on this line, and code that
    // names it must use the same Cyrillic letter.
    СountryCar = 110, FiatCar = 111, CooperCar = 112, JeepCar = 113, SnowCat = 114, Buchanka = 115,
    KamaroCar = 116, MBoldRoadster = 117, RaceCarBronze = 118, RaceCarSilver = 119, RaceCarGolden = 120,
    RaceCarCrystal = 121, RaceCarLegendary = 122, ChristmasCar = 1001, ValentineCar = 1002, LumbryCar = 1003,
    EasterCar = 1004, BeachBuggy = 1005, MonsterTruck = 1006, IcecreamBus = 1007, Duckcar = 1008,
    HalloweenCar = 1009, BlackFridayCar = 1010, Christmas2024Car = 1011, Valentine2025Car = 1012,
    // The numbers jump from 1016 to 1020 here, which keeps the three Inapp vehicles outside the
    // season range.
    FormulaCar = 1013, EasterCar2025 = 1014, MiniYacht = 1015, Christmas2025Car = 1016, InappSportCar = 1020,
    InappWagon = 1021, InappRoys = 1022,
};

// The specialization must be visible before any code uses EnumNames for this type, so it sits
// directly after the enum in the same header.
template <>
struct Quorvik::Engine::EnumNames<VehicleType> {
    // Members are single choices and not bits: RedSedan is 3, which does not mean BlueSedan (1)
    // together with GreenSedan (2).
    static constexpr bool Flags = false;
    // Each enum member has one entry. The compiler does not report a forgotten one, and changing a
    // string breaks the link to records saved under the old name. The name of member 110 spells
    // its first letter as the UTF-8 bytes D0 A1; the escape ends there because the following "o"
    // is not a hex digit.
    static constexpr EnumMember<VehicleType> Members[] = {
        {VehicleType::YellowSedan, "YellowSedan"}, {VehicleType::BlueSedan, "BlueSedan"},
        {VehicleType::GreenSedan, "GreenSedan"}, {VehicleType::RedSedan, "RedSedan"},
        {VehicleType::PinkSedan, "PinkSedan"}, {VehicleType::WhiteSedan, "WhiteSedan"},
        {VehicleType::YellowUniversal, "YellowUniversal"}, {VehicleType::BlueUniversal, "BlueUniversal"},
        {VehicleType::GreenUniversal, "GreenUniversal"}, {VehicleType::RedUniversal, "RedUniversal"},
        {VehicleType::PinkUniversal, "PinkUniversal"}, {VehicleType::YellowPickup, "YellowPickup"},
        {VehicleType::BluePickup, "BluePickup"}, {VehicleType::GreenPickup, "GreenPickup"},
        {VehicleType::RedPickup, "RedPickup"}, {VehicleType::PinkPickup, "PinkPickup"},
        {VehicleType::MuscleRed, "MuscleRed"}, {VehicleType::ChevPickup, "ChevPickup"},
        {VehicleType::Lego, "Lego"}, {VehicleType::Leopard, "Leopard"}, {VehicleType::NKPDCar, "NKPDCar"},
        {VehicleType::PoliceCar, "PoliceCar"}, {VehicleType::TaxiCar, "TaxiCar"},
        {VehicleType::FirePickup, "FirePickup"}, {VehicleType::HippieBus, "HippieBus"},
        {VehicleType::CyberTruck, "CyberTruck"}, {VehicleType::RaceCar, "RaceCar"},
        {VehicleType::RoadsterCar, "RoadsterCar"}, {VehicleType::SelikaCar, "SelikaCar"},
        {VehicleType::VareshCar, "VareshCar"}, {VehicleType::СountryCar, "\xD0\xA1ountryCar"},
        {VehicleType::FiatCar, "FiatCar"}, {VehicleType::CooperCar, "CooperCar"}, {VehicleType::JeepCar, "JeepCar"},
        {VehicleType::SnowCat, "SnowCat"}, {VehicleType::Buchanka, "Buchanka"}, {VehicleType::KamaroCar, "KamaroCar"},
        {VehicleType::MBoldRoadster, "MBoldRoadster"}, {VehicleType::RaceCarBronze, "RaceCarBronze"},
        {VehicleType::RaceCarSilver, "RaceCarSilver"}, {VehicleType::RaceCarGolden, "RaceCarGolden"},
        {VehicleType::RaceCarCrystal, "RaceCarCrystal"}, {VehicleType::RaceCarLegendary, "RaceCarLegendary"},
        {VehicleType::ChristmasCar, "ChristmasCar"}, {VehicleType::ValentineCar, "ValentineCar"},
        {VehicleType::LumbryCar, "LumbryCar"}, {VehicleType::EasterCar, "EasterCar"},
        {VehicleType::BeachBuggy, "BeachBuggy"}, {VehicleType::MonsterTruck, "MonsterTruck"},
        {VehicleType::IcecreamBus, "IcecreamBus"}, {VehicleType::Duckcar, "Duckcar"},
        {VehicleType::HalloweenCar, "HalloweenCar"}, {VehicleType::BlackFridayCar, "BlackFridayCar"},
        {VehicleType::Christmas2024Car, "Christmas2024Car"}, {VehicleType::Valentine2025Car, "Valentine2025Car"},
        {VehicleType::FormulaCar, "FormulaCar"}, {VehicleType::EasterCar2025, "EasterCar2025"},
        {VehicleType::MiniYacht, "MiniYacht"}, {VehicleType::Christmas2025Car, "Christmas2025Car"},
        {VehicleType::InappSportCar, "InappSportCar"}, {VehicleType::InappWagon, "InappWagon"},
        {VehicleType::InappRoys, "InappRoys"}};
};

class VehicleTypeExtension {
public:
    // The season event vehicles, ChristmasCar to Christmas2025Car.
    static bool IsSeason(VehicleType vehicle) {
        const auto value = static_cast<int32_t>(vehicle);
        // Both ends are included: 1001 and 1016 are seasonal, 122 and 1020 are not. A season
        // vehicle numbered above 1016 needs the upper bound raised, and any other vehicle must
        // stay out of this range.
        return value >= 1001 && value <= 1016;
    }
};

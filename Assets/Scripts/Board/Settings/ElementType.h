/*
 * Defines the numeric identity of board elements, the names the engine's enum support reads for
 * them, and a stateless set of static queries over them. The kind tests work on the value alone,
 * while the code and footprint lookups go through a constant table defined in the source file. A
 * new element needs an enumerator, a name entry and a table row. Its number matters as well,
 * because some tests compare ranges of values.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Math/Vector2Int.h"

// Every kind of board element; values 101..139 are one-cell decoration.
enum class ElementType : int32_t {
    // The values 1 to 9 form the block that IsCar tests as a range, so a type that is not a car
    // must stay out of it.
    None = 0, Vehicle = 1, Truck = 2, Bulldozer = 3, GasTruck = 4, Mixer = 5, Ambulance = 6, CashVan = 7,
    FireTruck = 8, RetroCar = 9, Light = 10, Pedestrian = 11, Stone = 12, Train = 13, Carriage = 14,
    LuckyBox = 15, SchoolBus = 16, ArrowBoard = 17, StageVehicle = 18, StageTarget = 19,
    StageDestinationTarget = 20, Billboard1 = 21, Billboard2 = 22, Billboard3 = 23, StageExitPoint = 24,
    // Numbers from here on fall in the range SizeTiles treats as one cell, so a larger decoration
    // would need a value outside 101 to 139.
    DecorBenchH = 101, DecorBenchVl = 102, DecorBenchVr = 103, DecorHydrant = 104, DecorTrash = 105,
    DecorStone1 = 111, DecorStone2 = 112, DecorStone3 = 113, DecorBush1 = 121, DecorBush2 = 122,
    DecorBush2Vu = 125, DecorBush2Vd = 126, DecorBush2Hl = 127, DecorBush2Hr = 128, DecorTree1Ul = 131,
    DecorTree1Ur = 132, DecorTree1Dl = 133, DecorTree1Dr = 134, DecorTree2Ul = 135, DecorTree2Ur = 136,
    DecorTree2Dl = 137, DecorTree2Dr = 138, DecorTree3 = 139,
};

// The specialization has to be seen before anything uses EnumNames for this type, which is why it
// sits beside the enum.
template <>
struct Quorvik::Engine::EnumNames<ElementType> {
    // The values are plain ids and not bits to combine: Vehicle 1 with Truck 2 would give 3, which
    // is Bulldozer.
    static constexpr bool Flags = false;
    // These are the enumerator names, separate from the level-code texts: Light is "Light" here
    // but "Tral" in a level code. None has a name although it has no level code.
    static constexpr EnumMember<ElementType> Members[] = {
        {ElementType::None, "None"}, {ElementType::Vehicle, "Vehicle"}, {ElementType::Truck, "Truck"},
        {ElementType::Bulldozer, "Bulldozer"}, {ElementType::GasTruck, "GasTruck"}, {ElementType::Mixer, "Mixer"},
        {ElementType::Ambulance, "Ambulance"}, {ElementType::CashVan, "CashVan"}, {ElementType::FireTruck, "FireTruck"},
        {ElementType::RetroCar, "RetroCar"}, {ElementType::Light, "Light"}, {ElementType::Pedestrian, "Pedestrian"},
        {ElementType::Stone, "Stone"}, {ElementType::Train, "Train"}, {ElementType::Carriage, "Carriage"},
        {ElementType::LuckyBox, "LuckyBox"}, {ElementType::SchoolBus, "SchoolBus"},
        {ElementType::ArrowBoard, "ArrowBoard"}, {ElementType::StageVehicle, "StageVehicle"},
        {ElementType::StageTarget, "StageTarget"}, {ElementType::StageDestinationTarget, "StageDestinationTarget"},
        {ElementType::Billboard1, "Billboard1"}, {ElementType::Billboard2, "Billboard2"},
        {ElementType::Billboard3, "Billboard3"}, {ElementType::StageExitPoint, "StageExitPoint"},
        {ElementType::DecorBenchH, "DecorBenchH"}, {ElementType::DecorBenchVl, "DecorBenchVl"},
        {ElementType::DecorBenchVr, "DecorBenchVr"}, {ElementType::DecorHydrant, "DecorHydrant"},
        {ElementType::DecorTrash, "DecorTrash"}, {ElementType::DecorStone1, "DecorStone1"},
        {ElementType::DecorStone2, "DecorStone2"}, {ElementType::DecorStone3, "DecorStone3"},
        {ElementType::DecorBush1, "DecorBush1"}, {ElementType::DecorBush2, "DecorBush2"},
        {ElementType::DecorBush2Vu, "DecorBush2Vu"}, {ElementType::DecorBush2Vd, "DecorBush2Vd"},
        {ElementType::DecorBush2Hl, "DecorBush2Hl"}, {ElementType::DecorBush2Hr, "DecorBush2Hr"},
        {ElementType::DecorTree1Ul, "DecorTree1Ul"}, {ElementType::DecorTree1Ur, "DecorTree1Ur"},
        {ElementType::DecorTree1Dl, "DecorTree1Dl"}, {ElementType::DecorTree1Dr, "DecorTree1Dr"},
        {ElementType::DecorTree2Ul, "DecorTree2Ul"}, {ElementType::DecorTree2Ur, "DecorTree2Ur"},
        {ElementType::DecorTree2Dl, "DecorTree2Dl"}, {ElementType::DecorTree2Dr, "DecorTree2Dr"},
        {ElementType::DecorTree3, "DecorTree3"}};
};

// All members are static, so nothing is ever held per instance.
class ElementTypeExtension {
public:
    // One table row, used as the key in both directions: by type for the text and size, by text
    // for the type.
    struct Code {
        ElementType type;
        // A view does not own its characters; the rows point at string literals, and a row built
        // from a temporary string would dangle.
        std::string_view code;
        Vantor::Vector2Int size;
    };
    // The level-code text of each element type with its footprint (width x, length y).
    static const Code ElementTypeMap[];
    // The array is declared without a bound, so code that includes this header needs the count to
    // walk it; sizeof and range-for do not work on it here.
    static const int32_t ElementTypeCount;

    static bool IsEmpty(ElementType type) { return type == ElementType::None; }
    // SchoolBus is 16, outside the 1 to 9 block, and is added by name. Train, Carriage and
    // StageVehicle give false.
    static bool IsCar(ElementType type) {
        const auto v = static_cast<int32_t>(type);
        return (v >= 1 && v <= 9) || type == ElementType::SchoolBus;
    }
    static bool IsStone(ElementType type) { return type == ElementType::Stone; }
    static bool IsBulldozer(ElementType type) { return type == ElementType::Bulldozer; }
    static bool IsMixer(ElementType type) { return type == ElementType::Mixer; }
    static bool IsAmbulance(ElementType type) { return type == ElementType::Ambulance; }
    static bool IsCashVan(ElementType type) { return type == ElementType::CashVan; }
    static bool IsFireTruck(ElementType type) { return type == ElementType::FireTruck; }
    static bool IsRetroCar(ElementType type) { return type == ElementType::RetroCar; }
    static bool IsArrowBoard(ElementType type) { return type == ElementType::ArrowBoard; }
    // True for the carriages as well as the Train element itself, so compare with
    // ElementType::Train directly to tell them apart.
    static bool IsTrain(ElementType type) { return type == ElementType::Train || type == ElementType::Carriage; }
    // A school bus also passes IsCar, so where the two are handled differently this test has to
    // come first.
    static bool IsSchoolBus(ElementType type) { return type == ElementType::SchoolBus; }
    // Not a car to IsCar, although its footprint of {1, 3} equals that of a Truck.
    static bool IsStageVehicle(ElementType type) { return type == ElementType::StageVehicle; }
    static bool IsStageTarget(ElementType type) { return type == ElementType::StageTarget; }
    // Separate from IsStageTarget, which is false for this type; the footprints differ too, {2, 2}
    // here against {1, 1}.
    static bool IsStageDestinationTarget(ElementType type) { return type == ElementType::StageDestinationTarget; }
    static bool IsStageExitPoint(ElementType type) { return type == ElementType::StageExitPoint; }
    // The footprint; decoration covers one cell, a value outside the table none.
    static Vantor::Vector2Int SizeTiles(ElementType type);
    // Exact, case-sensitive lookup of a level-code text; false with None.
    static bool ExtTryToElement(std::string_view text, ElementType& type);
    // The level-code text of a type; empty for None and values outside the table.
    static std::string_view ExtToCode(ElementType type);
};

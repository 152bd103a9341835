/*
 * Holds one table that ties each element type to its level-code text and footprint, and answers
 * lookups by scanning it from the top. Text goes to type through one method and type to text
 * through another, so a code survives a round trip as long as types and texts stay unique.
 * Footprints come from the same table except for the decoration range, which is answered before
 * the scan.
 */
#include "Assets/Scripts/Board/Settings/ElementType.h"

// Texts are compared whole, so "CarB" and "CarB_SB" can share a prefix and row order does not
// matter between them.
const ElementTypeExtension::Code ElementTypeExtension::ElementTypeMap[] = {
    {ElementType::Vehicle, "CarS", {1, 2}},
    {ElementType::Truck, "CarB", {1, 3}},
    {ElementType::Bulldozer, "Bld", {1, 2}},
    {ElementType::GasTruck, "Gas", {1, 2}},
    {ElementType::Mixer, "Mix", {1, 2}},
    {ElementType::Ambulance, "Amb", {1, 2}},
    {ElementType::CashVan, "Csh", {1, 2}},
    {ElementType::FireTruck, "FT", {1, 3}},
    {ElementType::RetroCar, "Rtr", {1, 2}},
    {ElementType::Light, "Tral", {1, 1}},
    {ElementType::Pedestrian, "Pdr", {1, 1}},
    {ElementType::Stone, "Ema", {1, 1}},
    {ElementType::Train, "Trn", {1, 4}},
    {ElementType::Carriage, "Crg", {1, 3}},
    {ElementType::LuckyBox, "Lbx", {1, 1}},
    {ElementType::SchoolBus, "CarB_SB", {1, 3}},
    {ElementType::ArrowBoard, "AB", {1, 1}},
    {ElementType::StageVehicle, "StgV", {1, 3}},
    {ElementType::StageTarget, "StgT", {1, 1}},
    {ElementType::StageDestinationTarget, "StgD", {2, 2}},
    {ElementType::Billboard1, "BRD1", {2, 2}},
    {ElementType::Billboard2, "BRD2", {3, 3}},
    {ElementType::Billboard3, "BRD3", {5, 2}},
    {ElementType::StageExitPoint, "StgE", {1, 1}},
    {ElementType::DecorBenchH, "Bench_0_H", {1, 1}},
    {ElementType::DecorBenchVl, "Bench_0_Vl", {1, 1}},
    {ElementType::DecorBenchVr, "Bench_0_Vr", {1, 1}},
    {ElementType::DecorHydrant, "Hydrant_0", {1, 1}},
    {ElementType::DecorTrash, "Trashcan_0", {1, 1}},
    {ElementType::DecorStone1, "Stone_0", {1, 1}},
    {ElementType::DecorStone2, "Stone_1", {1, 1}},
    {ElementType::DecorStone3, "Stone_2", {1, 1}},
    {ElementType::DecorBush1, "Bush_0", {1, 1}},
    {ElementType::DecorBush2, "Bush_1", {1, 1}},
    {ElementType::DecorBush2Vu, "Bush_2_Vu", {1, 1}},
    {ElementType::DecorBush2Vd, "Bush_2_Vd", {1, 1}},
    {ElementType::DecorBush2Hl, "Bush_2_Hl", {1, 1}},
    {ElementType::DecorBush2Hr, "Bush_2_Hr", {1, 1}},
    {ElementType::DecorTree1Ul, "Tree_0_ul", {1, 1}},
    {ElementType::DecorTree1Ur, "Tree_0_ur", {1, 1}},
    {ElementType::DecorTree1Dl, "Tree_0_dl", {1, 1}},
    {ElementType::DecorTree1Dr, "Tree_0_dr", {1, 1}},
    {ElementType::DecorTree2Ul, "Tree_1_ul", {1, 1}},
    {ElementType::DecorTree2Ur, "Tree_1_ur", {1, 1}},
    {ElementType::DecorTree2Dl, "Tree_1_dl", {1, 1}},
    {ElementType::DecorTree2Dr, "Tree_1_dr", {1, 1}},
    {ElementType::DecorTree3, "Tree_2", {1, 1}},
};
// The division works only here, where the initializer has fixed the array's length; a new row
// raises the count by itself.
const int32_t ElementTypeExtension::ElementTypeCount =
    static_cast<int32_t>(sizeof(ElementTypeMap) / sizeof(ElementTypeMap[0]));

Vantor::Vector2Int ElementTypeExtension::SizeTiles(ElementType type) {
    const auto v = static_cast<int32_t>(type);
    // The whole range answers without the table, gaps included: 106 has no enumerator yet gives
    // {1, 1}. Changing a decoration row's size therefore has no effect here.
    if (v >= 101 && v <= 139) return {1, 1};
    for (const Code& code : ElementTypeMap) {
        if (code.type == type) return code.size;
    }
    // None has no row and ends here with a zero footprint.
    return {0, 0};
}

bool ElementTypeExtension::ExtTryToElement(std::string_view text, ElementType& type) {
    for (const Code& code : ElementTypeMap) {
        if (code.code == text) {
            type = code.type;
            return true;
        }
    }
    // The output is overwritten on failure too, so a caller's earlier value does not survive a
    // miss. Empty text also ends here, since no row has an empty code.
    type = ElementType::None;
    return false;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view ElementTypeExtension::ExtToCode(ElementType type) {
    for (const Code& code : ElementTypeMap) {
        if (code.type == type) return code.code;
    }
    return {};
}

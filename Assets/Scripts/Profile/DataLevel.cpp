/*
 * Binds the level record to its JSON keys, whose spelling must stay stable for existing saves.
 */
#include "Assets/Scripts/Profile/DataLevel.h"

using namespace Quorvik::Engine;

void DataLevel::JsonFields(JsonAttribute::Table<DataLevel>& table) {
    table.Json("number", &DataLevel::number);
    table.Json("type", &DataLevel::type);
    table.Json("left", &DataLevel::left, true);
    table.Json("coins", &DataLevel::coins, true);
}

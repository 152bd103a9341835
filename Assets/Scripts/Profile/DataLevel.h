#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Runtime/Engine/Json/JsonClass.h"
#include "Runtime/Engine/Values/MoneyValue.h"

// The saved record of the level being played: its number and type name are required; the moves
// or lives left and the coins collected are optional.
class DataLevel : public Quorvik::Engine::JsonClass<DataLevel> {
public:
    DataLevel() : JsonClass(false) {}
    DataLevel(int32_t number, std::string type, int32_t left, Quorvik::Engine::MoneyValue coins)
        : JsonClass(true), number(number), type(std::move(type)), left(left), coins(coins) {}
    int32_t number = 0;
    std::string type;
    int32_t left = 0;
    Quorvik::Engine::MoneyValue coins;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DataLevel>& table);
};

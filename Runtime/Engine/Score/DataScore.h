/*
 * Plain data records that carry a score board to and from its JSON form, with a board holding its
 * entries and rewards as shared records. A validity flag is handed to the JsonClass base: a
 * default-built record starts invalid, and code that fills one by hand passes true. The board
 * classes check that flag when they read a record back.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Json/JsonClass.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Runtime/Engine/Values/TimeTable.h"

namespace Quorvik::Engine {

// The save records of score boards, nested in the save document's sections.
class DataScoreUser : public JsonClass<DataScoreUser> {
public:
    DataScoreUser() : JsonClass(false) {}
    explicit DataScoreUser(bool valid) : JsonClass(valid) {}
    std::string type;
    // Whole seconds, as the board code writes it from a TimeSpan.
    int64_t timestamp = 0;
    std::string uid;
    std::string uname;
    std::string uavatar;
    int64_t score = 0;
    static void JsonFields(JsonAttribute::Table<DataScoreUser>& table);
};

class DataScoreReward : public JsonClass<DataScoreReward> {
public:
    DataScoreReward() : JsonClass(false) {}
    explicit DataScoreReward(bool valid) : JsonClass(valid) {}
    // Ranks count from 1; a reward left at 0 is dropped when the board is loaded.
    int32_t rank = 0;
    std::vector<MoneyValue> reward;
    static void JsonFields(JsonAttribute::Table<DataScoreReward>& table);
};

class DataScoreBoard : public JsonClass<DataScoreBoard> {
public:
    DataScoreBoard() : JsonClass(false) {}
    explicit DataScoreBoard(bool valid) : JsonClass(valid) {}
    std::string type;
    int64_t timestamp = 0;
    TimeTable active;
    TimeTable prepare;
    std::string player;
    // Null or invalid elements are skipped on load, so one bad entry does not cost the others.
    std::vector<std::shared_ptr<DataScoreUser>> users;
    std::vector<std::shared_ptr<DataScoreReward>> rewards;
    bool open = false;
    static void JsonFields(JsonAttribute::Table<DataScoreBoard>& table);
};

}  // namespace Quorvik::Engine

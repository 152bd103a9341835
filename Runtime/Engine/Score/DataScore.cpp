/*
 * Binds the members of the three score records to their JSON keys, one table per record. The key
 * strings are the names used in the saved text, so changing one means existing saves no longer
 * match that member.
 */
#include "Runtime/Engine/Score/DataScore.h"

namespace Quorvik::Engine {

void DataScoreUser::JsonFields(JsonAttribute::Table<DataScoreUser>& table) {
    table.Json("type", &DataScoreUser::type);
    table.Json("timestamp", &DataScoreUser::timestamp);
    table.Json("uid", &DataScoreUser::uid);
    table.Json("uname", &DataScoreUser::uname);
    table.Json("uavatar", &DataScoreUser::uavatar, true);
    table.Json("score", &DataScoreUser::score);
}

void DataScoreReward::JsonFields(JsonAttribute::Table<DataScoreReward>& table) {
    table.Json("rank", &DataScoreReward::rank);
    table.Json("reward", &DataScoreReward::reward);
}

void DataScoreBoard::JsonFields(JsonAttribute::Table<DataScoreBoard>& table) {
    table.Json("type", &DataScoreBoard::type);
    table.Json("timestamp", &DataScoreBoard::timestamp);
    table.Json("active", &DataScoreBoard::active);
    table.Json("prepare", &DataScoreBoard::prepare);
    table.Json("player", &DataScoreBoard::player);
    // Users and rewards are lists of nested records, each of which goes through its own JsonFields
    // table.
    table.Json("users", &DataScoreBoard::users);
    table.Json("rewards", &DataScoreBoard::rewards);
    table.Json("open", &DataScoreBoard::open);
}

}  // namespace Quorvik::Engine

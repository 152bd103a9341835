/*
 * Builds the immutable entries and rewards of a board and converts them to and from save records.
 * The New overloads that change something copy the old object's fields into a new one, so other
 * holders of the old object see no change. Loading a single record gives an empty placeholder when
 * it is unusable, whereas loading a list leaves such records out.
 */
#include "Runtime/Engine/Score/ScoreBoardUser.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "Runtime/Engine/Score/ScoreBoard.h"

namespace Quorvik::Engine {

namespace {
// Empty text counts as blank, since all_of is true for an empty range. The unsigned char parameter
// matters: isspace is undefined for negative values, which bytes of UTF-8 text can have as plain
// char.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
int64_t Seconds(TimeSpan time) { return std::chrono::duration_cast<std::chrono::seconds>(time).count(); }

// make_shared cannot reach the protected constructors.
struct MadeUser : ScoreBoardUser {
    // Forwards to whatever base constructor fits; the result is handed out as a pointer to the
    // const base.
    template <typename... A>
    explicit MadeUser(A&&... a) : ScoreBoardUser(std::forward<A>(a)...) {}
};
struct MadeReward : ScoreBoardReward {
    MadeReward(int32_t rank, CostValue cost) : ScoreBoardReward(rank, std::move(cost)) {}
};
}  // namespace

// The blank uid and uname make this placeholder fail IsValid, so it cannot be taken for a real
// player.
ScoreBoardUser::Ref ScoreBoardUser::New() { return std::make_shared<MadeUser>(ScoreBoard::Default, 0, "", "", "", 0); }

ScoreBoardUser::Ref ScoreBoardUser::New(std::string type, TimeSpan time, std::string uid, std::string uname,
                                        std::string uavatar, int64_t score) {
    return std::make_shared<MadeUser>(std::move(type), Seconds(time), std::move(uid), std::move(uname), std::move(uavatar), score);
}

ScoreBoardUser::Ref ScoreBoardUser::New(const std::shared_ptr<DataScoreUser>& record) {
    if (JsonClass<void>::IsNullOrInvalid(record.get())) return New();
    return std::make_shared<MadeUser>(record->type, record->timestamp, record->uid, record->uname, record->uavatar, record->score);
}

// Filters twice: first on the record's own flag, then on the built entry, since a record can be
// marked valid and still have a blank uid. A null list gives an empty result.
std::vector<ScoreBoardUser::Ref> ScoreBoardUser::New(const std::vector<std::shared_ptr<DataScoreUser>>* records) {
    std::vector<Ref> entries;
    if (!records) return entries;
    for (const auto& record : *records) {
        if (JsonClass<void>::IsNullOrInvalid(record.get())) continue;
        Ref entry = New(record);
        if (entry->IsValid()) entries.push_back(std::move(entry));
    }
    return entries;
}

// Stores the score as given; adding and clamping are up to the caller. This overload also stamps
// the entry with the new time, while the one without a time keeps the old stamp.
ScoreBoardUser::Ref ScoreBoardUser::New(const Ref& entry, TimeSpan time, int64_t score) {
    return std::make_shared<MadeUser>(entry->type, Seconds(time), entry->uid, entry->uname, entry->uavatar, score);
}

ScoreBoardUser::Ref ScoreBoardUser::New(const Ref& entry, int64_t score) {
    return std::make_shared<MadeUser>(entry->type, entry->timestamp, entry->uid, entry->uname, entry->uavatar, score);
}

ScoreBoardUser::Ref ScoreBoardUser::New(const Ref& entry, std::string uid) {
    return std::make_shared<MadeUser>(entry->type, entry->timestamp, std::move(uid), entry->uname, entry->uavatar, entry->score);
}

// Unmatched entries are shared, not copied, which works because entries never change. The order is
// kept even if the new score no longer fits it, so sorting is left to the board.
std::vector<ScoreBoardUser::Ref> ScoreBoardUser::New(const std::vector<Ref>& entries, const std::string& uid, int64_t score) {
    std::vector<Ref> copied;
    copied.reserve(entries.size());
    for (const auto& entry : entries) copied.push_back(entry->uid == uid ? New(entry, score) : entry);
    return copied;
}

// The avatar is not checked, so a player without one is still valid.
bool ScoreBoardUser::IsValid() const { return !Blank(type) && !Blank(uid) && !Blank(uname); }

std::shared_ptr<DataScoreUser> ScoreBoardUser::ToData() const {
    auto data = std::make_shared<DataScoreUser>(true);
    data->type = type;
    data->timestamp = timestamp;
    data->uid = uid;
    data->uname = uname;
    data->uavatar = uavatar;
    data->score = score;
    return data;
}

ScoreBoardReward::Ref ScoreBoardReward::New() { return std::make_shared<MadeReward>(0, CostValue()); }
ScoreBoardReward::Ref ScoreBoardReward::New(int32_t rank, CostValue cost) { return std::make_shared<MadeReward>(rank, std::move(cost)); }

// A usable record is converted without checking rank or cost; the list overload does that through
// IsValid.
ScoreBoardReward::Ref ScoreBoardReward::New(const std::shared_ptr<DataScoreReward>& record) {
    if (JsonClass<void>::IsNullOrInvalid(record.get())) return New();
    return New(record->rank, CostValue::New(record->reward));
}

std::vector<ScoreBoardReward::Ref> ScoreBoardReward::New(const std::vector<std::shared_ptr<DataScoreReward>>* records) {
    std::vector<Ref> rewards;
    if (!records) return rewards;
    for (const auto& record : *records) {
        if (JsonClass<void>::IsNullOrInvalid(record.get())) continue;
        Ref reward = New(record);
        if (reward->IsValid()) rewards.push_back(std::move(reward));
    }
    return rewards;
}

ScoreBoardReward::Ref ScoreBoardReward::New(const Ref& reward) { return New(reward->rank, reward->reward); }

// Unlike the user entries, each reward here becomes a new object.
std::vector<ScoreBoardReward::Ref> ScoreBoardReward::New(const std::vector<Ref>& rewards) {
    std::vector<Ref> copies;
    for (const auto& reward : rewards) copies.push_back(New(reward));
    return copies;
}

std::shared_ptr<DataScoreReward> ScoreBoardReward::ToData() const {
    auto data = std::make_shared<DataScoreReward>(true);
    data->rank = rank;
    // The money list is built in the scratch member and then copied into the record, so the record
    // does not depend on what the next call puts there.
    reward.ToMoneys(tempMoneys);
    data->reward = tempMoneys;
    return data;
}

}  // namespace Quorvik::Engine

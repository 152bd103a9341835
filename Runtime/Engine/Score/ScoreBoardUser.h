/*
 * Defines the two kinds of object a score board is made of: a player's entry and the reward for a
 * rank. Constructors are protected and the static New methods return shared pointers to const, so
 * the objects are shared freely and a change means building another one. ToData turns either into
 * its save record, and IsValid decides which loaded ones a board keeps.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Score/DataScore.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace Quorvik::Engine {

// One entry of a score board; replaced, never changed.
class ScoreBoardUser {
public:
    using Ref = std::shared_ptr<const ScoreBoardUser>;

    static Ref New();
    static Ref New(std::string type, TimeSpan time, std::string uid, std::string uname, std::string uavatar, int64_t score);
    static Ref New(const std::shared_ptr<DataScoreUser>& record);
    static std::vector<Ref> New(const std::vector<std::shared_ptr<DataScoreUser>>* records);
    static Ref New(const Ref& entry, TimeSpan time, int64_t score);
    static Ref New(const Ref& entry, int64_t score);
    // The entry under another uid, all else kept.
    static Ref New(const Ref& entry, std::string uid);
    // Returns the whole list with each entry of that uid at the new score.
    static std::vector<Ref> New(const std::vector<Ref>& entries, const std::string& uid, int64_t score);

    virtual ~ScoreBoardUser() = default;
    virtual std::shared_ptr<DataScoreUser> ToData() const;

    const std::string& Type() const { return type; }
    int64_t Timestamp() const { return timestamp; }
    const std::string& Uid() const { return uid; }
    const std::string& Uname() const { return uname; }
    const std::string& Uavatar() const { return uavatar; }
    int64_t Score() const { return score; }
    // Gives back whole seconds only, as the fraction is lost when an entry is built from a
    // TimeSpan.
    TimeSpan Time() const { return std::chrono::seconds(timestamp); }
    bool IsValid() const;

protected:
    ScoreBoardUser(std::string type, int64_t timestamp, std::string uid, std::string uname, std::string uavatar, int64_t score)
        : type(std::move(type)), timestamp(timestamp), uid(std::move(uid)), uname(std::move(uname)),
          uavatar(std::move(uavatar)), score(score) {}

    // The const members also rule out assignment between entries, so updating a list means
    // replacing the pointer.
    const std::string type;
    const int64_t timestamp;
    const std::string uid;
    const std::string uname;
    const std::string uavatar;
    const int64_t score;
};

// A rank's reward; replaced, never changed. Valid from rank 1 with a cost that is not empty.
class ScoreBoardReward {
public:
    using Ref = std::shared_ptr<const ScoreBoardReward>;

    // An empty reward of rank 0, which is not valid. Boards return it where no reward applies, so
    // callers can read its cost without a null check.
    static Ref New();
    // Accepts any rank and cost; code that needs a usable reward has to ask IsValid.
    static Ref New(int32_t rank, CostValue cost);
    static Ref New(const std::shared_ptr<DataScoreReward>& record);
    static std::vector<Ref> New(const std::vector<std::shared_ptr<DataScoreReward>>* records);
    static Ref New(const Ref& reward);
    static std::vector<Ref> New(const std::vector<Ref>& rewards);

    virtual ~ScoreBoardReward() = default;
    // Each record gets its own money list: one encoded later still holds its own values.
    virtual std::shared_ptr<DataScoreReward> ToData() const;

    int32_t Rank() const { return rank; }
    const CostValue& Reward() const { return reward; }
    bool IsValid() const { return rank >= 1 && !reward.IsEmpty(); }

protected:
    ScoreBoardReward(int32_t rank, CostValue reward) : rank(rank), reward(std::move(reward)) {}

    const int32_t rank;
    const CostValue reward;
    // Scratch space for ToData, mutable because that method is const. It takes no part in the
    // reward's value, but calls to ToData on one shared reward must not overlap.
    mutable std::vector<MoneyValue> tempMoneys;
};

}  // namespace Quorvik::Engine

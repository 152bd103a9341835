/*
 * Defines the plain records for server rewards: a UserReward is one grant and carries a Reward,
 * which may in turn contain further rewards and has a RewardOperation. The JSON functions declared
 * here convert them, and the two template getters read single entries of the free-form JSON
 * members.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Pelvane/Core/JsonContract.h"

namespace Pelvane::Rewards {

struct RewardOperation {
    static constexpr const char* TypeRandom = "random_subset";
    static constexpr const char* TypeFixed = "each";
    struct AttributesData {
        AttributesData() : ResultsNumber(0) {}
        int32_t ResultsNumber;
    };
    std::optional<std::string> Type;
    AttributesData Attributes;
};

// What a server reward grants; a bundle holds its parts in Rewards.
struct Reward {
    static constexpr const char* TypeCoins = "coins";
    static constexpr const char* TypeDisableAds = "remove_ads";
    static constexpr const char* TypeBundle = "bundle";

    int32_t Name = 0;
    std::optional<std::string> RewardType;
    std::optional<std::string> InternalId;
    int64_t Quantity = 0;
    int64_t PrediscountAmount = 0;
    // std::vector accepts the still incomplete Reward as element type since C++17, which lets a
    // reward contain rewards.
    std::optional<std::vector<Reward>> Rewards;
    JSON::Json Attributes;  // an object, or null
    RewardOperation Operation;

    // The attribute converted to T; T's empty value when absent or not convertible.
    template <class T>
    T GetAttribute(const std::string& key) const {
        if (!Attributes.is_object()) return T{};
        auto it = Attributes.find(key);
        T value{};
        std::string error;
        // A failed conversion may leave value half filled, so a fresh T is returned instead.
        return it != Attributes.end() && JSON::FromJson(*it, value, error) ? value : T{};
    }
};

void to_json(JSON::Json& json, const RewardOperation::AttributesData& value);
void from_json(const JSON::Json& json, RewardOperation::AttributesData& value);
void to_json(JSON::Json& json, const RewardOperation& value);
void from_json(const JSON::Json& json, RewardOperation& value);
void to_json(JSON::Json& json, const Reward& value);
void from_json(const JSON::Json& json, Reward& value);

// One grant of a reward to the user; only status 0 reaches the host.
struct UserReward {
    int64_t Id = 0;
    int64_t Status = 0;
    // The member shares its type's name, so the type is written with its namespace.
    Rewards::Reward Reward;
    std::optional<int32_t> ProductId;
    std::optional<std::string> Source;
    // When the server leaves this out, RewardsManager fills it from the one it stored for the same
    // grant earlier.
    std::optional<std::string> TransactionId;
    JSON::Json Metadata;

    // Works like Reward::GetAttribute, with the same empty T for a non-object, an absent key or a
    // failed conversion.
    template <class T>
    T GetFromMetadata(const std::string& key) const {
        if (!Metadata.is_object()) return T{};
        auto it = Metadata.find(key);
        T value{};
        std::string error;
        return it != Metadata.end() && JSON::FromJson(*it, value, error) ? value : T{};
    }
};

void to_json(JSON::Json& json, const UserReward& value);
void from_json(const JSON::Json& json, UserReward& value);

}  // namespace Pelvane::Rewards

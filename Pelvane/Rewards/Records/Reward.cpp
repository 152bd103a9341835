/*
 * Maps the reward records to and from the server's JSON, with one to_json and from_json pair per
 * type, which the JSON library finds through the type's namespace. Both halves of a pair must use
 * the same keys, and these differ from the member names in places: Name travels as "id" and
 * Rewards as "content". Since "content" holds further rewards, the format nests.
 */
#include "Pelvane/Rewards/Records/Reward.h"

namespace Pelvane::Rewards {

using C = JsonContract;

void to_json(JSON::Json& json, const RewardOperation::AttributesData& value) {
    json = JSON::Json::object();
    C::Write(json, "results_number", value.ResultsNumber);
}

void from_json(const JSON::Json& json, RewardOperation::AttributesData& value) {
    C::RequireObject(json);
    C::Read(json, "results_number", value.ResultsNumber);
}

void to_json(JSON::Json& json, const RewardOperation& value) {
    json = JSON::Json::object();
    C::Write(json, "type", value.Type);
    C::Write(json, "attributes", value.Attributes);
}

void from_json(const JSON::Json& json, RewardOperation& value) {
    C::RequireObject(json);
    C::Read(json, "type", value.Type);
    C::Read(json, "attributes", value.Attributes);
}

void to_json(JSON::Json& json, const Reward& value) {
    json = JSON::Json::object();
    C::Write(json, "id", value.Name);
    C::Write(json, "reward_type", value.RewardType);
    C::Write(json, "internal_id", value.InternalId);
    C::Write(json, "quantity", value.Quantity);
    C::Write(json, "pre_discount_amount", value.PrediscountAmount);
    C::Write(json, "content", value.Rewards);
    // Assigned directly, so the key is present even when Attributes is null, in which case null is
    // written.
    json["attributes"] = value.Attributes;
    C::Write(json, "operation", value.Operation);
}

void from_json(const JSON::Json& json, Reward& value) {
    C::RequireObject(json);
    C::Read(json, "id", value.Name);
    C::Read(json, "reward_type", value.RewardType);
    C::Read(json, "internal_id", value.InternalId);
    C::Read(json, "quantity", value.Quantity);
    C::Read(json, "pre_discount_amount", value.PrediscountAmount);
    C::Read(json, "content", value.Rewards);
    // An absent key leaves Attributes as it was, null in a fresh Reward, while an explicit null
    // overwrites it. The value's kind is not checked here; GetAttribute tests for an object before
    // it looks inside.
    if (auto it = json.find("attributes"); it != json.end()) value.Attributes = *it;
    C::Read(json, "operation", value.Operation);
}

void to_json(JSON::Json& json, const UserReward& value) {
    json = JSON::Json::object();
    C::Write(json, "user_reward_id", value.Id);
    C::Write(json, "status", value.Status);
    C::Write(json, "reward", value.Reward);
    C::Write(json, "product_id", value.ProductId);
    C::Write(json, "source", value.Source);
    C::Write(json, "transaction_id", value.TransactionId);
    json["metadata"] = value.Metadata;
}

void from_json(const JSON::Json& json, UserReward& value) {
    C::RequireObject(json);
    C::Read(json, "user_reward_id", value.Id);
    C::Read(json, "status", value.Status);
    C::Read(json, "reward", value.Reward);
    C::Read(json, "product_id", value.ProductId);
    C::Read(json, "source", value.Source);
    C::Read(json, "transaction_id", value.TransactionId);
    // Taken as it comes, like the attributes above; GetFromMetadata gives an empty T when it is no
    // object.
    if (auto it = json.find("metadata"); it != json.end()) value.Metadata = *it;
}

}  // namespace Pelvane::Rewards

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Helpers/UriExtension.h"
#include "Runtime/Engine/Json/JsonObject.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace Quorvik::Engine {

// One promotion: its identifier and its values, which travel encrypted under the promotion key.
class PromoValue {
public:
    // Bounds of outside input: a link's query and one decrypted payload.
    static constexpr size_t MaxQuery = 32u * 1024u;
    static constexpr size_t MaxPayload = 64u * 1024u;

    PromoValue() = default;
    PromoValue(std::string uid, std::shared_ptr<JsonObject> values) : uid(std::move(uid)), values(std::move(values)) {}

    std::string uid;
    std::shared_ptr<JsonObject> values = JsonObject::New();

    const std::string& Uid() const { return uid; }
    const std::shared_ptr<JsonObject>& Values() const { return values; }
    std::optional<std::string> Type() const;
    TimeSpan Begin() const;
    TimeSpan End() const;
    bool IsPersonal() const { return Type() == std::string("personal"); }

    // Stores "type", "begin" and "end" into the values and makes the promotion.
    static PromoValue New(std::string uid, bool personal, TimeSpan begin, TimeSpan end,
                          std::shared_ptr<JsonObject> values);
    // Decrypts a payload into the values; false (logged) when there is no key or it does not
    // decrypt or parse as an object.
    static bool New(std::string uid, std::string_view payload, PromoValue& value);

    // (uid, payload); false when there is no key or the values cannot be written.
    bool ToQuery(std::pair<std::string, std::string>& query) const;
    static bool ToQuery(const std::vector<PromoValue>& promos, UriExtension::QueryMap& query);
    // The promotions of a query table, in order; a pair that does not decrypt is dropped.
    static std::vector<PromoValue> FromQuery(const UriExtension::QueryMap& query);
};

}  // namespace Quorvik::Engine

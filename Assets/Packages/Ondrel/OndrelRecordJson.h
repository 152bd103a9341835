#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "QX/Ads/Config/AdUnitSettings.h"
#include "Runtime/Engine/Json/JsonConverter.h"
#include "Runtime/Engine/Json/JsonUtils.h"

namespace Quorvik::Third {

// The ad core's records read themselves from nlohmann JSON; inside the settings documents they are
// fields of the engine's JSON form. The engine reader has already bounded the text (depth), so the
// re-read of one field's text is bounded too. Null is an absent record.
template <typename R>
class OndrelRecordJson : public Quorvik::Engine::JsonConverter<OndrelRecordJson<R>, std::shared_ptr<R>> {
public:
    static std::shared_ptr<R> Make() {
        if constexpr (std::is_same_v<R, QX::Ads::Config::AdUnitSettings>)
            return std::make_shared<R>("", "", "", QX::Ads::AdChannel::Main, QX::Ads::Providers::AdsProviderId::Unknown);
        else
            return std::make_shared<R>();
    }

    static bool Read(const Quorvik::Engine::JsonValue& raw, std::shared_ptr<R>& value, std::string& error) {
        if (raw.IsNull()) {
            value.reset();
            return true;
        }
        const std::string text = Quorvik::Engine::JsonUtils::Json::Serialize(raw);
        const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
        if (json.is_discarded()) {
            error = "record does not read";
            return false;
        }
        std::shared_ptr<R> record = Make();
        if (!R::FromJson(json, *record, error)) return false;
        value = std::move(record);
        return true;
    }
    static Quorvik::Engine::JsonValue Write(const std::shared_ptr<R>& value) {
        if (!value) return Quorvik::Engine::JsonValue();
        return Quorvik::Engine::JsonUtils::Json::Deserialize(value->ToJson().dump());
    }
};

}  // namespace Quorvik::Third

#include "Assets/Scripts/Flow/FormatUtils.h"

#include "Assets/Scripts/Profile/MoneyType.h"

using Quorvik::Engine::CostValue;
using Quorvik::Engine::MoneyValue;

std::string FormatUtils::TextSpriteFormat(std::string_view asset, std::string_view name) {
    return "<sprite=\"" + std::string(asset) + "\" name=\"" + std::string(name) + "\">";
}

std::string FormatUtils::FormatVehicleHint(const CostValue& value) {
    auto single = [&value](MoneyType type, MoneyValue& money) {
        return value.Moneys() == 1 && value.TryGet(Quorvik::Engine::CurrencyValue::Type(type), money) &&
               money.IsValid();
    };
    MoneyValue money;
    if (single(MoneyType::Coins, money) || single(MoneyType::Season, money)) {
        if (money.Precision() > 1) return money.Format(TextSpriteAsset, false, true);
        return TextSpriteFormat(TextSpriteAsset, money.Currency()->Type());
    }
    return value.Format(TextSpriteAsset, false, false, false);
}

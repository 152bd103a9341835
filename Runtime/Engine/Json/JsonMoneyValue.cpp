#include "Runtime/Engine/Json/JsonMoneyValue.h"

#include "Runtime/Engine/Json/JsonConvert.h"

namespace Quorvik::Engine {

MoneyValue JsonMoneyValue::ToValue(std::string_view text) {
    MoneyValue value;
    MoneyValue::TryJson(text, value);
    return value;
}

bool JsonMoneyValue::Read(const JsonValue& raw, MoneyValue& value, std::string& error) {
    std::string text;
    if (!JsonConvert::ToText(raw, text, error)) return false;
    std::string failure;
    MoneyValue read;
    if (!MoneyValue::TryJson(text, read, &failure) && !failure.empty()) {
        error = failure;
        return false;
    }
    value = read;
    return true;
}

}  // namespace Quorvik::Engine

/*
 * Reads and writes Vector2 by handing every call to the shared JsonVectorCoder with one key table,
 * so both directions agree on the names.
 */
#include "Runtime/Engine/Json/JsonVector2.h"

#include "Runtime/Engine/Json/JsonVectorCoder.h"

namespace Quorvik::Engine {

namespace {

using Coder = JsonVectorCoder<Vantor::Vector2, float, 2>;
// Keys are set in this order: (1, 2) sets x to 1, then y to 2.
constexpr Coder::Keys kKeys{{
    {"x", &Vantor::Vector2::x},
    {"y", &Vantor::Vector2::y},
}};

}  // namespace

bool JsonVector2::Read(const JsonValue& raw, Vantor::Vector2& value, std::string& error) {
    return Coder::Read(kKeys, raw, value, error);
}
JsonValue JsonVector2::Write(const Vantor::Vector2& value) { return Coder::Write(kKeys, value); }
std::string JsonVector2::ToObject(const Vantor::Vector2& value) { return Coder::ToObject(kKeys, value); }
Vantor::Vector2 JsonVector2::ToValue(std::string_view text) { return Coder::ToValue(kKeys, text); }

}  // namespace Quorvik::Engine

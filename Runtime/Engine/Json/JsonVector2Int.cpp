/*
 * Ties Vector2Int to the shared coder through one key table that reading and writing both use.
 */
#include "Runtime/Engine/Json/JsonVector2Int.h"

#include "Runtime/Engine/Json/JsonVectorCoder.h"

namespace Quorvik::Engine {

namespace {

using Coder = JsonVectorCoder<Vantor::Vector2Int, int32_t, 2>;
// The int32_t component type picks the coder's ToInt32 overload, where float vectors go through
// ToSingle, so each member listed must be an int32_t.
constexpr Coder::Keys kKeys{{
    {"x", &Vantor::Vector2Int::x},
    {"y", &Vantor::Vector2Int::y},
}};

}  // namespace

bool JsonVector2Int::Read(const JsonValue& raw, Vantor::Vector2Int& value, std::string& error) {
    return Coder::Read(kKeys, raw, value, error);
}
JsonValue JsonVector2Int::Write(const Vantor::Vector2Int& value) { return Coder::Write(kKeys, value); }
std::string JsonVector2Int::ToObject(const Vantor::Vector2Int& value) { return Coder::ToObject(kKeys, value); }
Vantor::Vector2Int JsonVector2Int::ToValue(std::string_view text) { return Coder::ToValue(kKeys, text); }

}  // namespace Quorvik::Engine

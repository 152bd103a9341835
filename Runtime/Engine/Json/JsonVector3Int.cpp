/*
 * Serves Vector3Int through the shared coder, all four calls using the same table of int32_t
 * members.
 */
#include "Runtime/Engine/Json/JsonVector3Int.h"

#include "Runtime/Engine/Json/JsonVectorCoder.h"

namespace Quorvik::Engine {

namespace {

using Coder = JsonVectorCoder<Vantor::Vector3Int, int32_t, 3>;
constexpr Coder::Keys kKeys{{
    {"x", &Vantor::Vector3Int::x},
    {"y", &Vantor::Vector3Int::y},
    {"z", &Vantor::Vector3Int::z},
}};

}  // namespace

bool JsonVector3Int::Read(const JsonValue& raw, Vantor::Vector3Int& value, std::string& error) {
    return Coder::Read(kKeys, raw, value, error);
}
JsonValue JsonVector3Int::Write(const Vantor::Vector3Int& value) { return Coder::Write(kKeys, value); }
std::string JsonVector3Int::ToObject(const Vantor::Vector3Int& value) { return Coder::ToObject(kKeys, value); }
// One component that fails to convert gives up the whole vector: good x and y are dropped with a
// bad z.
Vantor::Vector3Int JsonVector3Int::ToValue(std::string_view text) { return Coder::ToValue(kKeys, text); }

}  // namespace Quorvik::Engine

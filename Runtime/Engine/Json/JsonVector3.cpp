/*
 * Passes Vector3 reads and writes to the shared coder, with a single table naming the three float
 * members.
 */
#include "Runtime/Engine/Json/JsonVector3.h"

#include "Runtime/Engine/Json/JsonVectorCoder.h"

namespace Quorvik::Engine {

namespace {

using Coder = JsonVectorCoder<Vantor::Vector3, float, 3>;
constexpr Coder::Keys kKeys{{
    {"x", &Vantor::Vector3::x},
    {"y", &Vantor::Vector3::y},
    {"z", &Vantor::Vector3::z},
}};

}  // namespace

// The coder fills a local vector and copies it out only at the end, so value keeps its old
// contents when z fails to convert.
bool JsonVector3::Read(const JsonValue& raw, Vantor::Vector3& value, std::string& error) {
    return Coder::Read(kKeys, raw, value, error);
}
JsonValue JsonVector3::Write(const Vantor::Vector3& value) { return Coder::Write(kKeys, value); }
std::string JsonVector3::ToObject(const Vantor::Vector3& value) { return Coder::ToObject(kKeys, value); }
Vantor::Vector3 JsonVector3::ToValue(std::string_view text) { return Coder::ToValue(kKeys, text); }

}  // namespace Quorvik::Engine

/*
 * Connects Vector4 to the shared coder by a table of its float members, used for both directions.
 */
#include "Runtime/Engine/Json/JsonVector4.h"

#include "Runtime/Engine/Json/JsonVectorCoder.h"

namespace Quorvik::Engine {

namespace {

using Coder = JsonVectorCoder<Vantor::Vector4, float, 4>;
// All four entries are needed: a fifth would not compile, and a missing one would leave a null
// name and member pointer.
constexpr Coder::Keys kKeys{{
    {"x", &Vantor::Vector4::x},
    {"y", &Vantor::Vector4::y},
    {"z", &Vantor::Vector4::z},
    {"w", &Vantor::Vector4::w},
}};

}  // namespace

bool JsonVector4::Read(const JsonValue& raw, Vantor::Vector4& value, std::string& error) {
    return Coder::Read(kKeys, raw, value, error);
}
JsonValue JsonVector4::Write(const Vantor::Vector4& value) { return Coder::Write(kKeys, value); }
std::string JsonVector4::ToObject(const Vantor::Vector4& value) { return Coder::ToObject(kKeys, value); }
Vantor::Vector4 JsonVector4::ToValue(std::string_view text) { return Coder::ToValue(kKeys, text); }

}  // namespace Quorvik::Engine

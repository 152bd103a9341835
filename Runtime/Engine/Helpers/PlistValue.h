#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Quorvik::Engine {

// One value of a property list: a boolean, a 32-bit integer, a float, a text, a dictionary
// or an array.
class PlistValue {
public:
    using Dictionary = std::map<std::string, PlistValue>;
    using Array = std::vector<PlistValue>;

    PlistValue() = default;
    PlistValue(bool v) : kind_(Kind::Bool), bool_(v) {}
    PlistValue(int32_t v) : kind_(Kind::Integer), integer_(v) {}
    PlistValue(float v) : kind_(Kind::Real), real_(v) {}
    PlistValue(std::string v) : kind_(Kind::String), string_(std::move(v)) {}
    PlistValue(Dictionary v) : kind_(Kind::Dictionary), dictionary_(std::move(v)) {}
    PlistValue(Array v) : kind_(Kind::Array), array_(std::move(v)) {}

    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsInteger() const { return kind_ == Kind::Integer; }
    bool IsReal() const { return kind_ == Kind::Real; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsDictionary() const { return kind_ == Kind::Dictionary; }
    bool IsArray() const { return kind_ == Kind::Array; }

    // Each accessor gives a neutral value when the kind differs.
    bool AsBool() const { return IsBool() && bool_; }
    int32_t AsInteger() const { return IsInteger() ? integer_ : 0; }
    float AsReal() const { return IsReal() ? real_ : 0.0f; }
    const std::string& AsString() const { return string_; }
    const Dictionary& AsDictionary() const { return dictionary_; }
    const Array& AsArray() const { return array_; }

private:
    enum class Kind { Bool, Integer, Real, String, Dictionary, Array };

    // Plain members rather than a variant: only the one of kind_ is ever filled.
    Kind kind_ = Kind::Bool;
    bool bool_ = false;
    int32_t integer_ = 0;
    float real_ = 0.0f;
    std::string string_;
    Dictionary dictionary_;
    Array array_;
};

}  // namespace Quorvik::Engine

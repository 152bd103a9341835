/*
 * Converts single JSON values to C++ types, one overload for each type, and explains a refusal in
 * `error`. The float and optional number overloads go through the double one, and optional text
 * through the text one. Each writes `out` only after its checks have passed, so a failed read
 * leaves the caller's value as it was.
 */
#include "QX/Utilities/ConfigJson.h"

namespace QX::Utilities {

bool ConfigJson::Read(const Json& v, bool& out, std::string& error) {
    if (!v.is_boolean()) {
        error = "not a boolean";
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool ConfigJson::Read(const Json& v, int32_t& out, std::string& error) {
    double number = 0;
    if (v.is_number_integer()) {
        // Large unsigned values must be compared as uint64_t: read as int64_t,
        // 18446744073709551615 would turn into -1 and pass the range check.
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                error = "integer out of range";
                return false;
            }
            out = static_cast<int32_t>(u);
            return true;
        }
        auto i = v.get<int64_t>();
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) {
            error = "integer out of range";
            return false;
        }
        out = static_cast<int32_t>(i);
        return true;
    }
    if (v.is_number_float()) {
        number = v.get<double>();
        // 3.0 is an integer written by a float writer; 3.5 is not one.
        if (std::isfinite(number) && std::trunc(number) == number && number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max()) {
            // The range is tested before this cast because converting a double that does not fit
            // is undefined; 2147483648.0 goes to the error below instead.
            out = static_cast<int32_t>(number);
            return true;
        }
    }
    error = "not a 32-bit integer";
    return false;
}

bool ConfigJson::Read(const Json& v, float& out, std::string& error) {
    double number = 0;
    if (!Read(v, number, error)) return false;
    // Checked before narrowing: 1e39 is a valid double but lies above the float limit of about
    // 3.4e38, so it is refused.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        error = "number out of single-precision range";
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool ConfigJson::Read(const Json& v, double& out, std::string& error) {
    if (!v.is_number()) {
        error = "not a number";
        return false;
    }
    out = v.get<double>();
    return true;
}

bool ConfigJson::Read(const Json& v, std::optional<double>& out, std::string& error) {
    // Null is a valid value here and means none; the plain double overload refuses it.
    if (v.is_null()) {
        out.reset();
        return true;
    }
    double number = 0;
    if (!Read(v, number, error)) return false;
    out = number;
    return true;
}

bool ConfigJson::Read(const Json& v, std::string& out, std::string& error) {
    if (v.is_null()) {
        out.clear();
        return true;
    }
    if (!v.is_string()) {
        error = "not a text";
        return false;
    }
    out = v.get<std::string>();
    return true;
}

bool ConfigJson::Read(const Json& v, std::optional<std::string>& out, std::string& error) {
    // Null must be caught before the text overload is called, since that one reads it as an empty
    // text and the difference between none and empty would be lost.
    if (v.is_null()) {
        out.reset();
        return true;
    }
    std::string text;
    if (!Read(v, text, error)) return false;
    out = std::move(text);
    return true;
}

}  // namespace QX::Utilities

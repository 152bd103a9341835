/*
 * Declares an event parameter that carries its value as text and, for a number, also in the field
 * that matches its Type.
 */
#pragma once

#include <cstdint>
#include <string>

namespace QX::Analytics {

enum class ParameterType : int32_t { String = 0, Long = 1, Double = 2 };

// One named, typed event parameter; numbers also carry their text form.
struct AnalyticParameter {
    ParameterType Type = ParameterType::String;
    std::string Name;
    std::string StringValue;
    int64_t LongValue = 0;
    double DoubleValue = 0.0;

    AnalyticParameter() = default;
    AnalyticParameter(std::string name, std::string value);
    // The pointer must not be null, since a std::string is built from it.
    AnalyticParameter(std::string name, const char* value) : AnalyticParameter(std::move(name), std::string(value)) {}
    AnalyticParameter(std::string name, int64_t value);
    // Without this overload an int would convert equally well to int64_t and to double, and the
    // call would be ambiguous.
    AnalyticParameter(std::string name, int32_t value) : AnalyticParameter(std::move(name), static_cast<int64_t>(value)) {}
    AnalyticParameter(std::string name, double value);

    // "param=NAME, value=TEXT [(TYPE)]".
    std::string ToString() const;
    // Compares Type too, so Long 1 and String "1" differ although their text is the same.
    bool operator==(const AnalyticParameter&) const = default;
};

const char* ToString(ParameterType type);

}  // namespace QX::Analytics

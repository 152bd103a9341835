/*
 * Builds typed event parameters whose StringValue is filled for each type, so code that sends text
 * can ignore Type. The number constructors also keep the value in LongValue or DoubleValue, and
 * the field that does not match Type stays 0.
 */
#include "QX/Analytics/AnalyticParameter.h"

#include <utility>

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace QX::Analytics {

AnalyticParameter::AnalyticParameter(std::string name, std::string value)
    : Type(ParameterType::String), Name(std::move(name)), StringValue(std::move(value)) {}

AnalyticParameter::AnalyticParameter(std::string name, int64_t value)
    : Type(ParameterType::Long), Name(std::move(name)), StringValue(std::to_string(value)), LongValue(value) {}

AnalyticParameter::AnalyticParameter(std::string name, double value)
    : Type(ParameterType::Double),
      Name(std::move(name)),
      StringValue(Quorvik::Engine::StringExtension::ExtToString(value)),
      DoubleValue(value) {}

const char* ToString(ParameterType type) {
    switch (type) {
        case ParameterType::String: return "String";
        case ParameterType::Long: return "Long";
        case ParameterType::Double: return "Double";
    }
    // Reached only by a value outside the enum's members, such as one cast from an integer.
    return "Unknown";
}

std::string AnalyticParameter::ToString() const {
    return "param=" + Name + ", value=" + StringValue + " [(" + Analytics::ToString(Type) + ")]";
}

}  // namespace QX::Analytics

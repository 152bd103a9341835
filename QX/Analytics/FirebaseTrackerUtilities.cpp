#include "QX/Analytics/FirebaseTrackerUtilities.h"

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace QX::Analytics {

bool FirebaseTrackerUtilities::CreateFirebaseParameter(const AnalyticParameter& parameter, FirebaseParameter& out) {
    switch (parameter.Type) {
        case ParameterType::String: out = {parameter.Name, parameter.StringValue}; return true;
        case ParameterType::Long: out = {parameter.Name, parameter.LongValue}; return true;
        case ParameterType::Double: out = {parameter.Name, parameter.DoubleValue}; return true;
    }
    return false;
}

IFirebaseAnalyticsSink*& FirebaseTrackerUtilities::Sink() {
    static IFirebaseAnalyticsSink* sink = nullptr;
    return sink;
}

std::string FirebaseTrackerUtilities::Line(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    std::string line = name;
    for (const auto& parameter : parameters) {
        line += " " + parameter.Name + "=";
        if (const auto* text = std::get_if<std::string>(&parameter.Value)) line += *text;
        else if (const auto* number = std::get_if<int64_t>(&parameter.Value)) line += std::to_string(*number);
        else line += Quorvik::Engine::StringExtension::ExtToString(std::get<double>(parameter.Value));
    }
    return line;
}

}  // namespace QX::Analytics

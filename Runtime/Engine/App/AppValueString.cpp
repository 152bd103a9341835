#include "Runtime/Engine/App/AppValueString.h"

namespace Quorvik::Engine {

AppValueString::AppValueString(const std::string& key, std::string built)
    : AppValueOf<std::string>(key, "string", std::move(built), &AppValueOf<std::string>::GetString,
                              &AppValueOf<std::string>::SetString) {}

bool AppValueString::Value(std::string& value) const { return Value(&App::Options(), value); }

bool AppValueString::Value(const App::AppOptions* options, std::string& value) const {
    value = RuntimeValue(options);
    return value.find_first_not_of(" \t\r\n\f\v") != std::string::npos;
}

}  // namespace Quorvik::Engine

#pragma once

#include <string>

#include "Runtime/Engine/App/AppValue.h"

namespace Quorvik::Engine {

// A text developer value, looked up under its key followed by ".string".
class AppValueString : public AppValueOf<std::string> {
public:
    AppValueString(const std::string& key, std::string built);

    // The override or the built-in default; true when it is not blank.
    bool Value(std::string& value) const;
    bool Value(const App::AppOptions* options, std::string& value) const;
};

}  // namespace Quorvik::Engine

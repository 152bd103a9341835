#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Runtime/Engine/Dev/Facade/IDevWindow.h"

namespace Quorvik::Engine {

// The content of one developer-menu page, filled by a page builder each time it is shown.
class IDevMenu {
public:
    virtual ~IDevMenu() = default;

    // A button whose callback runs once per click; an empty callback makes a plain caption.
    virtual void Button(const std::string& text, std::function<void()> callback,
                        const std::string& callerFile = __builtin_FILE(), int32_t callerLine = __builtin_LINE()) = 0;
    // An entry opening a sub-window whose content the callback builds.
    virtual void Window(const std::string& text, std::function<void(IDevWindow&)> callback,
                        const std::string& callerFile = __builtin_FILE(), int32_t callerLine = __builtin_LINE()) = 0;
};

}  // namespace Quorvik::Engine

#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Quorvik::Engine {

// The content of a developer-menu sub-window, filled by a window builder each time it is shown.
// The caller's file and line default to the call site; the menu keys its elements by them.
class IDevWindow {
public:
    virtual ~IDevWindow() = default;

    // A clickable line; an empty callback makes a plain caption.
    virtual void Button(const std::string& text, std::function<void()> callback,
                        const std::string& callerFile = __builtin_FILE(), int32_t callerLine = __builtin_LINE()) = 0;
    // A line of text that cannot be clicked.
    virtual void Label(const std::string& text, const std::string& callerFile = __builtin_FILE(),
                       int32_t callerLine = __builtin_LINE()) = 0;
};

}  // namespace Quorvik::Engine

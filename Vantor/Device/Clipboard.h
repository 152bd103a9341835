#pragma once

#include <string>

namespace Vantor {

// The system copy buffer. Any thread.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
    // How many times text was copied (tests).
    static int Copies();
    static void Reset();
};

}  // namespace Vantor

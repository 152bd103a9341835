#pragma once

#include <string>
#include <string_view>

namespace Quorvik::Engine {

// The separators numbers are written with in a language. The invariant form is "." and ",";
// every stored or exchanged number uses it, only texts shown to the player use a language's.
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    static const NumberFormat& Invariant();
    // By the device's language name ("German"); invariant for none (empty, "Unknown") and for a
    // language not listed.
    static NumberFormat Language(std::string_view language);
    // Of the device profile's language.
    static NumberFormat Device();
};

}  // namespace Quorvik::Engine

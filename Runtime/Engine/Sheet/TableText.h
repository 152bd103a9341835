#pragma once

#include <string_view>

namespace Quorvik::Engine {

// White space and control characters of UTF-8 table texts, as the platform's text class sees
// them (Unicode white space; control characters of category Cc).
class TableText {
public:
    static std::string_view Trim(std::string_view text);
    static bool IsBlank(std::string_view text) { return Trim(text).empty(); }
    // Bytes of the Cc character starting at `at` (U+0000..U+001F, U+007F..U+009F); 0 for none.
    static size_t ControlLength(std::string_view text, size_t at);
};

}  // namespace Quorvik::Engine

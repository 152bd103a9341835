#pragma once

#include <optional>
#include <string>

namespace QX::Analytics {

// A text of the analytics records that may be null (a null one is left out of events).
using Text = std::optional<std::string>;

// A nullable text as the records' text forms print it.
inline std::string OrNull(const Text& text) { return text ? *text : std::string("null"); }

}  // namespace QX::Analytics

#include "QX/Analytics/AffectedAnalytics.h"

#include <utility>

namespace QX::Analytics {

std::string ToString(AffectedAnalytics value) {
    const auto bits = static_cast<int32_t>(value);
    if (bits == 0) return "Nothing";
    if (bits == -1) return "Everything";
    static const std::pair<int32_t, const char*> names[] = {
        {1, "Firebase"}, {2, "Adjust"}, {4, "AppMetrica"}, {8, "ByteBrew"}, {16, "Vantor"}};
    std::string text;
    int32_t rest = bits;
    for (const auto& [bit, name] : names) {
        if ((bits & bit) == 0) continue;
        if (!text.empty()) text += ", ";
        text += name;
        rest &= ~bit;
    }
    // Bits without a name print as their number, as a flag set's text form does.
    if (rest != 0) text = std::to_string(bits);
    return text;
}

}  // namespace QX::Analytics

// Any stored text through the save document reader and the profile root: reading never
// crashes, and whatever the root writes reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"

namespace {

std::optional<std::string> Pass(const std::string& text) {
    ProfileTrevalo profile;
    profile.FromRaw(text);
    return profile.ToRaw();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        MoneyTypeExtension::Currencies();
        return true;
    }();
    (void)registered;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> first = Pass(text);
    if (!first) return 0;
    const std::optional<std::string> second = Pass(*first);
    if (!second) __builtin_trap();
    if (Pass(*second) != second) __builtin_trap();
    return 0;
}

// Any bytes as a queued analytics record: reading never crashes, and a record that reads
// writes back in the current form, which reads again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Pelvane/Analytics/Stat.h"

using Pelvane::Analytics::Stat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Stat stat;
    if (!Stat::Deserialize(std::string_view(reinterpret_cast<const char*>(data), size), stat)) return 0;
    const std::string once = stat.Serialize();
    Stat again;
    if (!Stat::Deserialize(once, again)) std::abort();
    if (again.Serialize() != once) std::abort();
    return 0;
}

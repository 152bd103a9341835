// Any text as the saved early-interstitials discounts: the reader never crashes, every entry it
// keeps has a finite multiplier, and what it keeps writes and reads back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "QX/Ads/EarlyInterstitials/EarlyIntersPriceFloorState.h"

using QX::Ads::EarlyInterstitials::EarlyIntersPriceFloorState;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<EarlyIntersPriceFloorState::SaveData> entries;
    std::string error;
    if (!EarlyIntersPriceFloorState::TryRead(text, entries, error)) return 0;
    for (const auto& entry : entries)
        if (!std::isfinite(entry.Multiplier)) std::abort();
    std::vector<EarlyIntersPriceFloorState::SaveData> again;
    if (!EarlyIntersPriceFloorState::TryRead(EarlyIntersPriceFloorState::Write(entries), again, error)) std::abort();
    if (again.size() != entries.size()) std::abort();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (again[i].Multiplier != entries[i].Multiplier) std::abort();
    return 0;
}

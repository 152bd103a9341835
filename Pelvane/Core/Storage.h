#pragma once

#include "Pelvane/Core/SimpleStorage.h"
#include "Pelvane/Core/StorageContainer.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace Pelvane {

// The SDK's three stores: lifetime (SimpleStorage), session ("SessionStorage", emptied at
// every session start) and daily ("DailyStorage", emptied when the local date changes).
class Storage {
public:
    static constexpr const char* LastTimeCheckedPrefsKey = "PVS_Storage_LastTimeChecked";

    static SimpleStorage& Lifetime() { return SimpleStorage::Instance(); }
    static StorageContainer& Session();
    static StorageContainer& Daily();

    // Reads the last check and starts the once-a-second daily check on the SDK's lifecycle
    // component (a check at once).
    static void Init();
    // Empties the daily folder when the local date of `localNow` differs from the last check's.
    static void ClearIfNeeded(Quorvik::Engine::DateTime localNow);
    static Quorvik::Engine::DateTime LocalNow();
};

}  // namespace Pelvane

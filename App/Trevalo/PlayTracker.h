#pragma once

namespace Trevalo {

// `tracker OP ARGS` in `trevalo play`: calls an operation of the ad SDK's analytics tracker,
// which no game code calls, so its events can be seen in `analytics`.
class PlayTracker {
public:
    static void Register();
};

}  // namespace Trevalo

#pragma once

#include <ostream>

namespace Trevalo {

// The Firebase platform in `trevalo play`: the fake answers its check as available, so every
// Firebase manager starts. `analytics` shows what the fake was told ("firebase NAME k=v …" for an
// event, "firebase user K=V", "firebase id ID", "crash key K=V"). `remote CODE JSON` sets a Remote
// Config value, raises the service's update notice and prints the setting's source and priority
// after the import ("remote CODE source=S priority=P"), or the import's refusal.
class PlayFirebase {
public:
    static void Register();
    // The fake's calls since the last time, as `analytics` prints them.
    static void Lines(std::ostream& out);
};

}  // namespace Trevalo

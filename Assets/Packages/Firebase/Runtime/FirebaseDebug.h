#pragma once

#include <functional>
#include <memory>

namespace Quorvik::Third {

// The analytics debug mode: a stored switch the native side is told of, and the platform's
// own reading of whether the mode is on.
class FirebaseDebug {
public:
    static constexpr const char* Key = "/google/quor/debug_mode";
    static constexpr const char* SystemProperty = "debug.firebase.analytics.app";
    static constexpr const char* SystemPropertiesClass = "android.os.SystemProperties";
    using Getter = std::function<bool()>;
    using Setter = std::function<void(bool)>;
    // Either may be absent.
    struct Mode {
        std::shared_ptr<const Getter> getter;
        std::shared_ptr<const Setter> setter;
    };

    // Debug builds: stores `initial` when nothing is stored, tells the bridge, and gives the
    // platform's pair. Other builds: drops a stored switch on phones and gives none.
    static Mode DebugMode(bool initial);
};

}  // namespace Quorvik::Third

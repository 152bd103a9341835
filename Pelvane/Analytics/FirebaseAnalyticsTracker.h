#pragma once

#include "Pelvane/Analytics/AnalyticsTracker.h"
#include "Vantor/Async/TaskCompletionSource.h"

namespace Pelvane::Analytics {

// The tracker towards Firebase Analytics. This platform has no Firebase: its start-up ends
// the dependency check as unavailable, and it sends nothing.
class FirebaseAnalyticsTracker : public AnalyticsTracker {
public:
    static constexpr int32_t EventNameMaxLength = 40;
    // Completed with true once the dependency check has finished, whatever its outcome.
    static Vantor::TaskCompletionSource<bool>& CheckDependenciesTCS();
    static bool IsFirebaseAvailable() { return false; }
    static void Reset();  // tests

    void Init() override { CheckDependenciesTCS().TrySetResult(true); }
    void LogEventImplementation(const Event&, std::optional<Quorvik::Engine::DateTime>) override {}
    std::string TypeName() const override { return "FirebaseAnalyticsTracker"; }
};

}  // namespace Pelvane::Analytics

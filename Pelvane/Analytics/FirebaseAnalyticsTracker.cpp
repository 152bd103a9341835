#include "Pelvane/Analytics/FirebaseAnalyticsTracker.h"

namespace Pelvane::Analytics {
namespace {

Vantor::TaskCompletionSource<bool>& Signal() {
    static Vantor::TaskCompletionSource<bool> signal;
    return signal;
}

}  // namespace

Vantor::TaskCompletionSource<bool>& FirebaseAnalyticsTracker::CheckDependenciesTCS() { return Signal(); }

void FirebaseAnalyticsTracker::Reset() { Signal() = Vantor::TaskCompletionSource<bool>(); }

}  // namespace Pelvane::Analytics

#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Vantor/Async/Task.h"
#include "Vantor/Async/TaskCompletionSource.h"

namespace QX::Privacy {

// The Apple platforms' declared-age-range service. Requests are kept by id until the native side
// answers; where there is none (every platform but the Apple ones, or no native side present)
// the calls answer at once and the kept requests are never answered. Main thread.
class IosAgeVerificationApi {
public:
    enum class Status : int32_t { Eligible = 0, NotEligible = 1, NotAvailable = 2, Declined = 3, Unknown = 4 };
    struct AgeRange {
        Status Range = Status::Unknown;
        int32_t Lower = -1;
        int32_t Upper = -1;
        // "Eligible (18--1)"
        std::string ToString() const;
    };

    static bool IsDeclaredAgeSupported();
    static bool IsExtendedDeclaredAgeSupported();
    static Vantor::Task<Status> IsEligible();
    static Vantor::Task<AgeRange> RequestAgeRange(int32_t threshold1, int32_t threshold2, int32_t threshold3);
    static void EnsureMainThread() {}

    static std::string StatusName(Status status);
    // Requests waiting for a native answer (tests).
    static std::size_t Pending();
    static void Reset();  // tests

private:
    static void Initialize();
    static bool Native();
};

class IosStorefrontApi {
public:
    static Vantor::Task<std::optional<std::string>> GetCountryCode();
    static void EnsureMainThread() {}
    static std::size_t Pending();
    static void Reset();  // tests
};

}  // namespace QX::Privacy

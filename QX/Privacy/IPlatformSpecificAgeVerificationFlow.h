/*
 * Gives the age check one shape on every platform; eligibility and age are tasks, so an
 * implementation may answer later.
 */
#pragma once

#include "QX/Privacy/AgeVerificationResponse.h"
#include "Vantor/Async/Task.h"

namespace QX::Privacy {

class IPlatformSpecificAgeVerificationFlow {
public:
    virtual ~IPlatformSpecificAgeVerificationFlow() = default;
    virtual bool SupportsAgeVerification() = 0;
    virtual Vantor::Task<EligibilityStatus> IsEligible() = 0;
    virtual Vantor::Task<AgeVerificationResponse> RequestUserAge() = 0;
};

}  // namespace QX::Privacy

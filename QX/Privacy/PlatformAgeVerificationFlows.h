#pragma once

#include <memory>

#include "QX/Privacy/IAgeVerificationUi.h"
#include "QX/Privacy/IPlatformSpecificAgeVerificationFlow.h"

namespace QX::Privacy {

// Android: the platform's age signals through the SDK's Java request.
class AndroidAgeVerificationFlow : public IPlatformSpecificAgeVerificationFlow {
public:
    explicit AndroidAgeVerificationFlow(std::shared_ptr<IAgeVerificationUi> ui, double timeoutSeconds = 10.0)
        : ui(std::move(ui)), timeoutSeconds(timeoutSeconds) {}
    bool SupportsAgeVerification() override { return true; }
    Vantor::Task<EligibilityStatus> IsEligible() override;
    Vantor::Task<AgeVerificationResponse> RequestUserAge() override;

private:
    std::shared_ptr<IAgeVerificationUi> ui;
    double timeoutSeconds;
};

// The Apple platforms: the declared age range, asked again after the fail popup while it cannot
// tell. Not bounded in time: the user may be answering the system's question.
class IosAgeVerificationFlow : public IPlatformSpecificAgeVerificationFlow {
public:
    static constexpr int32_t Thresholds[3] = {13, 16, 18};

    explicit IosAgeVerificationFlow(std::shared_ptr<IAgeVerificationUi> ui) : ui(std::move(ui)) {}
    bool SupportsAgeVerification() override;
    Vantor::Task<EligibilityStatus> IsEligible() override;
    Vantor::Task<AgeVerificationResponse> RequestUserAge() override;

private:
    std::shared_ptr<IAgeVerificationUi> ui;
};

class StubPlatformAgeVerificationFlow : public IPlatformSpecificAgeVerificationFlow {
public:
    bool SupportsAgeVerification() override { return false; }
    Vantor::Task<EligibilityStatus> IsEligible() override;
    Vantor::Task<AgeVerificationResponse> RequestUserAge() override;
};

}  // namespace QX::Privacy

/*
 * Translates each platform's age service into a common response, whose area, group and error flag
 * together say whether the rules apply, which group the user is in, or that it could not be told.
 * Android asks once within a time limit and reports a missing verdict as an error. The Apple flow
 * repeats its question after a popup until the status is definite. The stub answers at once that
 * nothing applies.
 */
#include "QX/Privacy/PlatformAgeVerificationFlows.h"

#include "QX/Privacy/AgeSignalsApi.h"
#include "QX/Privacy/AgeTreatmentGroupUtility.h"
#include "QX/Privacy/IosAgeVerificationApi.h"
#include "Vantor/Async/Tasks.h"

namespace QX::Privacy {

// Eligible without asking, because the age request itself tells whether the area is regulated.
Vantor::Task<EligibilityStatus> AndroidAgeVerificationFlow::IsEligible() { return Vantor::Tasks::FromResult(EligibilityStatus::Eligible); }

Vantor::Task<AgeVerificationResponse> AndroidAgeVerificationFlow::RequestUserAge() {
    AgeSignalsApi::Response r;
    bool timedOut = false;
    try {
        // Only the timeout becomes a response; other exceptions pass through the task to the
        // caller.
        r = co_await AgeSignalsApi::AskUserAge(timeoutSeconds);
    } catch (const AgeSignalsApi::TimeoutException&) {
        timedOut = true;
    }
    if (timedOut) co_return AgeVerificationResponse(false, AgeTreatmentGroup::Unknown, true, "Age request timed out");
    // Tested before the status, so that outside a regulated area a missing status is not an error.
    if (!r.RequiresAgeRegulation) co_return AgeVerificationResponse(false, AgeTreatmentGroup::Unknown, false, "Not in a regulatory area");
    // An absent status equals neither value and falls through to the error below, whose comment
    // then ends after "was ".
    if (r.Status == AgeSignalsApi::UserStatus::Verified || r.Status == AgeSignalsApi::UserStatus::Supervised)
        co_return AgeVerificationResponse(true, AgeTreatmentGroupUtility::SelectTreatmentGroup(r.Bucket.Min), false, std::nullopt);
    co_return AgeVerificationResponse(true, AgeTreatmentGroup::Unknown, true,
                                      "User status was " + (r.Status ? AgeSignalsApi::StatusName(*r.Status) : std::string()));
}

bool IosAgeVerificationFlow::SupportsAgeVerification() { return IosAgeVerificationApi::IsDeclaredAgeSupported(); }

Vantor::Task<EligibilityStatus> IosAgeVerificationFlow::IsEligible() {
    // Without extended support the service is not asked at all.
    if (!IosAgeVerificationApi::IsExtendedDeclaredAgeSupported()) co_return EligibilityStatus::NotEligible;
    const auto status = co_await IosAgeVerificationApi::IsEligible();
    if (status == IosAgeVerificationApi::Status::Eligible) co_return EligibilityStatus::Eligible;
    if (status == IosAgeVerificationApi::Status::NotEligible) co_return EligibilityStatus::NotEligible;
    // NotAvailable, Declined and Unknown all leave eligibility open.
    co_return EligibilityStatus::Unknown;
}

Vantor::Task<AgeVerificationResponse> IosAgeVerificationFlow::RequestUserAge() {
    if (!IosAgeVerificationApi::IsDeclaredAgeSupported())
        co_return AgeVerificationResponse(false, AgeTreatmentGroup::Unknown, false, "OS version doesn't support age verification");
    while (true) {
        const auto range = co_await IosAgeVerificationApi::RequestAgeRange(Thresholds[0], Thresholds[1], Thresholds[2]);
        switch (range.Range) {
            case IosAgeVerificationApi::Status::NotAvailable:
            case IosAgeVerificationApi::Status::Declined:
                // A refusal is a final answer: the area counts as regulated and the group stays
                // unknown, but it is no error and the question is not repeated.
                co_return AgeVerificationResponse(true, AgeTreatmentGroup::Unknown, false, std::nullopt);
            case IosAgeVerificationApi::Status::Eligible:
                // The lower bound alone picks the group, so a range of 16 to 17 is judged as 16.
                co_return AgeVerificationResponse(true, AgeTreatmentGroupUtility::SelectTreatmentGroup(range.Lower), false, std::nullopt);
            case IosAgeVerificationApi::Status::NotEligible:
                co_return AgeVerificationResponse(false, AgeTreatmentGroup::Unknown, false, std::nullopt);
            // Reached by Unknown, which also covers unrecognised native numbers. The break leaves
            // only the switch, so the popup is shown and the loop asks again.
            default: break;
        }
        // ui must not be null here. An exception from the popup, such as for a missing template,
        // ends the loop and reaches the caller.
        co_await ui->ShowFailPopup();
    }
}

Vantor::Task<EligibilityStatus> StubPlatformAgeVerificationFlow::IsEligible() {
    return Vantor::Tasks::FromResult(EligibilityStatus::NotEligible);
}

// IsError stays false, so an unsupported platform reads as outside the rules and not as a failed
// check.
Vantor::Task<AgeVerificationResponse> StubPlatformAgeVerificationFlow::RequestUserAge() {
    return Vantor::Tasks::FromResult(
        AgeVerificationResponse(false, AgeTreatmentGroup::Unknown, false, "Unsupported platform, age verification flow skipped"));
}

}  // namespace QX::Privacy

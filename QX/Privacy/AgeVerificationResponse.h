#pragma once

#include <optional>
#include <string>

#include "QX/Privacy/AgeTreatmentGroup.h"

namespace QX::Privacy {

enum class EligibilityStatus : int32_t { Unknown = 0, Eligible = 1, NotEligible = 2 };

// A platform's answer to the age request.
struct AgeVerificationResponse {
    bool IsRegulatoryArea = false;
    AgeTreatmentGroup TreatmentGroup = AgeTreatmentGroup::Unknown;
    bool IsError = false;
    std::optional<std::string> Comment;

    AgeVerificationResponse() = default;
    AgeVerificationResponse(bool isRegulatoryArea, AgeTreatmentGroup treatmentGroup, bool isError,
                            std::optional<std::string> comment)
        : IsRegulatoryArea(isRegulatoryArea), TreatmentGroup(treatmentGroup), IsError(isError), Comment(std::move(comment)) {}
    // "{IsRegulatoryArea: True, TreatmentGroup: D, IsError: False, Comment: }" (null prints empty).
    std::string ToString() const;
};

}  // namespace QX::Privacy

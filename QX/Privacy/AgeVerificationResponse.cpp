/*
 * Builds one line of text from an age answer, spelling flags as True or False and leaving an
 * absent comment blank.
 */
#include "QX/Privacy/AgeVerificationResponse.h"

#include "QX/Privacy/AgeRestrictionsConfig.h"

namespace QX::Privacy {

std::string AgeVerificationResponse::ToString() const {
    auto flag = [](bool value) { return value ? "True" : "False"; };
    return std::string("{IsRegulatoryArea: ") + flag(IsRegulatoryArea) + ", TreatmentGroup: " + std::string(Name(TreatmentGroup)) +
           ", IsError: " + flag(IsError) + ", Comment: " + Comment.value_or("") + "}";
}

}  // namespace QX::Privacy

/*
 * Maps a minimum age to a group by testing rising limits in order, so 15 gives B and 18 gives D.
 */
#include "QX/Privacy/AgeTreatmentGroupUtility.h"

namespace QX::Privacy {

AgeTreatmentGroup AgeTreatmentGroupUtility::SelectTreatmentGroup(std::optional<int> minAge) {
    if (!minAge) return AgeTreatmentGroup::Unknown;
    if (*minAge < 13) return AgeTreatmentGroup::A;
    if (*minAge < 16) return AgeTreatmentGroup::B;
    if (*minAge < 18) return AgeTreatmentGroup::C;
    return AgeTreatmentGroup::D;
}

}  // namespace QX::Privacy

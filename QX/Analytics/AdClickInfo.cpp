/*
 * Joins the texts of a click into one line of key=value pairs, with a null text printed as null.
 */
#include "QX/Analytics/AdClickInfo.h"

namespace QX::Analytics {

std::string AdClickInfo::ToString() const {
    return "adformat=" + OrNull(AdFormat) + ", network=" + OrNull(Network) + ", placement=" + OrNull(Placement) +
           ", networkPlacementId=" + OrNull(NetworkPlacementId) + ", adReviewCreativeId=" + OrNull(AdReviewCreativeId);
}

}  // namespace QX::Analytics

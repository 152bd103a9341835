/*
 * Joins the fields of a failed show into one line, with null texts printed as null and the
 * waterfall's own text set in without a key before it.
 */
#include "QX/Analytics/AdFailInfo.h"

namespace QX::Analytics {

std::string AdFailInfo::ToString() const {
    return "placement=" + OrNull(Placement) + ", countInRow=" + std::to_string(CountInRow) +
           ", reason=" + OrNull(Reason) + ", " + "errorCode=" + std::to_string(ErrorCode) +
           ", adformat=" + OrNull(AdFormat) + ", network=" + OrNull(Network) + ", AdUnitName=" + OrNull(AdUnitName) +
           ", " + WaterfallInfo.ToString() + ", gameMode=" + OrNull(GameMode) + ", mediation=" + OrNull(Mediation);
}

}  // namespace QX::Analytics

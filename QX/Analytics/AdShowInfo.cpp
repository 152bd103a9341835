/*
 * Prints a shown ad as key=value pairs on one line, then each additional parameter in brackets on
 * a line of its own.
 */
#include "QX/Analytics/AdShowInfo.h"

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace QX::Analytics {

std::string AdShowInfo::ToString() const {
    std::string text = "revenue=" + Quorvik::Engine::StringExtension::ExtToString(Revenue) +
                       ", currency=" + OrNull(Currency) + ", placement=" + OrNull(Placement) +
                       ", adformat=" + OrNull(AdFormat) + ", ";
    text += "network=" + OrNull(Network) + ", networkPlacementId=" + OrNull(NetworkPlacementId) +
            ", adReviewCreativeId=" + OrNull(AdReviewCreativeId) + ", adUnitIdentifier=" + OrNull(AdUnitIdentifier) +
            ", mediation=" + OrNull(Mediation);
    // A null list and an empty one print the same: the text ends after the mediation, with no line
    // break.
    if (AdditionalParameters)
        for (const auto& parameter : *AdditionalParameters) text += "\n[" + parameter.ToString() + "]";
    return text;
}

}  // namespace QX::Analytics

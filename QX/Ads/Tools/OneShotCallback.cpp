#include "QX/Ads/Tools/OneShotCallback.h"

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Frame/Time.h"

namespace QX::Ads::Tools {

std::string OneShotCallback::ShownLine(const std::string& what, const Providers::IAdUnit* unit) {
    std::string id = unit && !unit->AdUnitId().empty() ? unit->AdUnitId() : std::string("none");
    return what + " was shown, time=" +
           Quorvik::Engine::StringExtension::ExtToString(Vantor::Time::realtimeSinceStartupAsDouble()) + ", unit=" + id;
}

}  // namespace QX::Ads::Tools

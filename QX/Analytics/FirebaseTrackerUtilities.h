#pragma once

#include "QX/Analytics/AnalyticParameter.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"

namespace QX::Analytics {

using FirebaseParameter = Vantor::FirebaseFake::Parameter;

class FirebaseTrackerUtilities {
public:
    // By type; false for a type the service has no form for.
    static bool CreateFirebaseParameter(const AnalyticParameter& parameter, Vantor::FirebaseFake::Parameter& out);
};

}  // namespace QX::Analytics

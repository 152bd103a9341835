/*
 * Turns an AnalyticParameter into the service's own parameter, reading the one value field that
 * its type selects.
 */
#include "QX/Analytics/FirebaseTrackerUtilities.h"

namespace QX::Analytics {

using Parameter = Vantor::FirebaseFake::Parameter;

bool FirebaseTrackerUtilities::CreateFirebaseParameter(const AnalyticParameter& parameter, Parameter& out) {
    switch (parameter.Type) {
        case ParameterType::String: out = Parameter::Text(parameter.Name, parameter.StringValue); return true;
        case ParameterType::Long: out = Parameter::Integer(parameter.Name, parameter.LongValue); return true;
        case ParameterType::Double: out = Parameter::Double(parameter.Name, parameter.DoubleValue); return true;
    }
    // A type without a case above ends here with out unchanged, so out holds a result only after
    // true.
    return false;
}

}  // namespace QX::Analytics

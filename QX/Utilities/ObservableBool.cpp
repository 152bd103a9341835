/*
 * Stores the changed value before raising Changed, so subscribers read the new one.
 */
#include "QX/Utilities/ObservableBool.h"

namespace QX::Utilities {

void ObservableBool::SetValue(bool value) {
    if (value == value_) return;
    value_ = value;
    Changed.Raise();
}

}  // namespace QX::Utilities

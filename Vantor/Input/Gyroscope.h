#pragma once

#include "Vantor/Math/Quaternion.h"

namespace Vantor {

// The device's attitude sensor; it reports the attitude only while enabled.
class Gyroscope {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    Quaternion attitude() const { return enabled_ ? attitude_ : Quaternion::identity; }
    // The scripted source: the attitude the sensor measures.
    void SetAttitude(Quaternion value) { attitude_ = value; }

private:
    bool enabled_ = false;
    Quaternion attitude_ = Quaternion::identity;
};

}  // namespace Vantor

#pragma once

#include "Assets/Scripts/Flow/Kinds/FeatureType.h"

// The flow controller's feature gate as the notification schedules ask it (defined with the
// flow controller, which owns the gate).
class FeatureGate {
public:
    // A profile layer is up.
    static bool Present();
    // The feature is open for the player and available now.
    static bool IsOpenAndAvailable(FeatureType type);
};

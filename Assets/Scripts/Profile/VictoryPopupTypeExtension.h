#pragma once

#include <string>

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"

class VictoryPopupTypeExtension {
public:
    // The popup class opened after a victory.
    static std::string ExtTypeName(ProgressSettings::VictoryPopupType type);
};

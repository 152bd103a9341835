#pragma once

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"

// The victory popup the progress settings' victory setup names.
using VictoryPopupType = ProgressSettings::VictoryPopupType;

/*
 * An element record with a direction, on a base instantiated for it.
 */
#pragma once

#include "Assets/Editor/TileElementDataBase.h"

class StageDestinationTargetData : public TileElementDirectionData<StageDestinationTargetData> {};
